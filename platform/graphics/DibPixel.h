#pragma once
// One pixel of a 32-bit device-independent bitmap as a value, 0x00RRGGBB:
// blue, green, red and a spare byte in memory, so it is stored straight into
// a 32-bit scan line. Only the low 24 bits are its colour; the spare byte is
// kept as found but never compared. Every conversion between colours and
// 32-bit pixels is here.
#include "platform/graphics/TColor.h"

#include <cstdint>

constexpr std::uint32_t RgbMask = 0x00FFFFFFu;
constexpr std::uint32_t Rgb24(std::uint32_t Pixel)
{
    return Pixel & RgbMask;
}

constexpr std::uint32_t DibPixel(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    return (static_cast<std::uint32_t>(R) << 16) | (static_cast<std::uint32_t>(G) << 8) | B;
}
constexpr std::uint8_t DibRed(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel >> 16);
}
constexpr std::uint8_t DibGreen(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel >> 8);
}
constexpr std::uint8_t DibBlue(std::uint32_t Pixel)
{
    return static_cast<std::uint8_t>(Pixel);
}

// A resolved colour (0x00BBGGRR) as a pixel and back; the top byte of either is dropped.
constexpr std::uint32_t RgbToDibPixel(COLORREF Color)
{
    return DibPixel(GetRValue(Color), GetGValue(Color), GetBValue(Color));
}
constexpr COLORREF DibPixelToRgb(std::uint32_t Pixel)
{
    return RGB(DibRed(Pixel), DibGreen(Pixel), DibBlue(Pixel));
}

// System colours are resolved first (GetSysColor, so they follow the desktop's
// scheme); every other value passes unchanged apart from its top byte, which
// is dropped: clNone becomes white.
inline std::uint32_t ColorToDibPixel(TColor Color)
{
    return RgbToDibPixel(ColorToRGB(Color));
}

// The reverse order, for code that reads a pixel back as a colour.
constexpr TColor DibPixelToColor(std::uint32_t Pixel)
{
    return static_cast<TColor>(DibPixelToRgb(Pixel));
}
