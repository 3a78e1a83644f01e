#pragma once
// A colour as one pixel of a 32-bit device-independent bitmap: 0x00RRGGBB,
// which is blue, green, red, 0 in memory, so it can be stored straight into a
// 32-bit scan line.
#include "platform/graphics/TColor.h"

#include <cstdint>

// System colours are resolved first (GetSysColor, so they follow the desktop's
// scheme); every other value passes unchanged apart from its top byte, which
// is dropped: clNone becomes white.
std::uint32_t ColorToDibPixel(TColor Color);

// The reverse order, for code that reads a pixel back as a colour.
constexpr TColor DibPixelToColor(std::uint32_t Pixel)
{
    return static_cast<TColor>(((Pixel & 0xFFu) << 16) | (Pixel & 0xFF00u) | ((Pixel >> 16) & 0xFFu));
}
