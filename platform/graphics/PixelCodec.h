#pragma once
// Stored pixel values of each format and their colours. A stored value is the
// palette index, the 16-bit word, or 0xXXRRGGBB as the B,G,R(,X) bytes read
// little-endian. Colours are COLORREFs (0x00BBGGRR).
#include "platform/graphics/DibPixel.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPixelFormat.h"

#include <cstddef>
#include <cstdint>

namespace PixelCodec {

int BitsPerPixel(TPixelFormat Format);
bool IsIndexed(TPixelFormat Format);
// How many palette entries pixels of this format can name (0 for true colour).
int IndexRange(TPixelFormat Format);
// Bytes in one row of Width pixels, padded to a multiple of four.
std::int64_t BytesPerRow(TPixelFormat Format, std::int64_t Width);

// Reads and writes the value of pixel X of a row. Inline: the raster
// routines call these for every pixel.
inline std::uint32_t ReadValue(const std::uint8_t* Row, int X, int BitsPerPixel)
{
    switch (BitsPerPixel) {
    case 1: return (Row[X >> 3] >> (7 - (X & 7))) & 1u;
    case 4: return (X & 1) ? Row[X >> 1] & 0x0Fu : Row[X >> 1] >> 4u;
    case 8: return Row[X];
    case 16: return Row[2 * std::size_t(X)] | (Row[2 * std::size_t(X) + 1] << 8u);
    case 24: {
        const std::uint8_t* p = Row + 3 * std::size_t(X);
        return p[0] | (p[1] << 8u) | (p[2] << 16u);
    }
    default: {
        const std::uint8_t* p = Row + 4 * std::size_t(X);
        return p[0] | (p[1] << 8u) | (p[2] << 16u) | (static_cast<std::uint32_t>(p[3]) << 24u);
    }
    }
}

inline void WriteValue(std::uint8_t* Row, int X, int BitsPerPixel, std::uint32_t Value)
{
    switch (BitsPerPixel) {
    case 1: {
        const auto bit = static_cast<std::uint8_t>(0x80u >> (X & 7));
        Row[X >> 3] = static_cast<std::uint8_t>((Value & 1) ? Row[X >> 3] | bit : Row[X >> 3] & ~bit);
        break;
    }
    case 4: {
        std::uint8_t& b = Row[X >> 1];
        b = (X & 1) ? static_cast<std::uint8_t>((b & 0xF0u) | (Value & 0x0Fu))
                    : static_cast<std::uint8_t>((b & 0x0Fu) | ((Value & 0x0Fu) << 4));
        break;
    }
    case 8: Row[X] = static_cast<std::uint8_t>(Value); break;
    case 16:
        Row[2 * std::size_t(X)] = static_cast<std::uint8_t>(Value);
        Row[2 * std::size_t(X) + 1] = static_cast<std::uint8_t>(Value >> 8);
        break;
    case 24:
        Row[3 * std::size_t(X)] = static_cast<std::uint8_t>(Value);
        Row[3 * std::size_t(X) + 1] = static_cast<std::uint8_t>(Value >> 8);
        Row[3 * std::size_t(X) + 2] = static_cast<std::uint8_t>(Value >> 16);
        break;
    default:
        Row[4 * std::size_t(X)] = static_cast<std::uint8_t>(Value);
        Row[4 * std::size_t(X) + 1] = static_cast<std::uint8_t>(Value >> 8);
        Row[4 * std::size_t(X) + 2] = static_cast<std::uint8_t>(Value >> 16);
        Row[4 * std::size_t(X) + 3] = static_cast<std::uint8_t>(Value >> 24);
        break;
    }
}

// True-colour formats only: the colour of a value and the value of a colour.
// Channels narrow by dropping low bits and widen by repeating the high bits,
// so a narrow value survives a trip through a wider format unchanged.
inline COLORREF DecodeColor(TPixelFormat Format, std::uint32_t Value)
{
    const auto widen5 = [](std::uint32_t v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); };
    const auto widen6 = [](std::uint32_t v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); };
    switch (Format) {
    case pf15bit: return RGB(widen5((Value >> 10) & 31), widen5((Value >> 5) & 31), widen5(Value & 31));
    case pf16bit: return RGB(widen5((Value >> 11) & 31), widen6((Value >> 5) & 63), widen5(Value & 31));
    default: return DibPixelToRgb(Value);
    }
}

inline std::uint32_t EncodeColor(TPixelFormat Format, COLORREF Color)
{
    const std::uint32_t r = GetRValue(Color), g = GetGValue(Color), b = GetBValue(Color);
    switch (Format) {
    case pf15bit: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    case pf16bit: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
    default: return RgbToDibPixel(Color);
    }
}

} // namespace PixelCodec
