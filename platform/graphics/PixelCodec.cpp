#include "platform/graphics/PixelCodec.h"

namespace PixelCodec {

namespace {

std::uint8_t Widen5(std::uint32_t v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); }
std::uint8_t Widen6(std::uint32_t v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); }

} // namespace

int BitsPerPixel(TPixelFormat Format)
{
    switch (Format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    case pfDevice:
    case pf32bit:
    case pfCustom: return 32;
    }
    return 32;
}

bool IsIndexed(TPixelFormat Format)
{
    return Format == pf1bit || Format == pf4bit || Format == pf8bit;
}

int IndexRange(TPixelFormat Format)
{
    return IsIndexed(Format) ? 1 << BitsPerPixel(Format) : 0;
}

std::int64_t BytesPerRow(TPixelFormat Format, std::int64_t Width)
{
    return (Width * BitsPerPixel(Format) + 31) / 32 * 4;
}

std::uint32_t ReadValue(const std::uint8_t* Row, int X, int BitsPerPixel)
{
    switch (BitsPerPixel) {
    case 1: return (Row[X >> 3] >> (7 - (X & 7))) & 1u;
    case 4: return (X & 1) ? Row[X >> 1] & 0x0Fu : Row[X >> 1] >> 4;
    case 8: return Row[X];
    case 16: return Row[2 * X] | (Row[2 * X + 1] << 8);
    case 24: {
        const std::uint8_t* p = Row + 3 * X;
        return p[0] | (p[1] << 8) | (p[2] << 16);
    }
    default: {
        const std::uint8_t* p = Row + 4 * X;
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    }
}

void WriteValue(std::uint8_t* Row, int X, int BitsPerPixel, std::uint32_t Value)
{
    switch (BitsPerPixel) {
    case 1: {
        const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (X & 7));
        Row[X >> 3] = static_cast<std::uint8_t>((Value & 1) ? Row[X >> 3] | bit : Row[X >> 3] & ~bit);
        break;
    }
    case 4: {
        std::uint8_t& b = Row[X >> 1];
        b = (X & 1) ? static_cast<std::uint8_t>((b & 0xF0) | (Value & 0x0F))
                    : static_cast<std::uint8_t>((b & 0x0F) | ((Value & 0x0F) << 4));
        break;
    }
    case 8: Row[X] = static_cast<std::uint8_t>(Value); break;
    case 16:
        Row[2 * X] = static_cast<std::uint8_t>(Value);
        Row[2 * X + 1] = static_cast<std::uint8_t>(Value >> 8);
        break;
    case 24:
        for (int i = 0; i < 3; ++i)
            Row[3 * X + i] = static_cast<std::uint8_t>(Value >> (8 * i));
        break;
    default:
        for (int i = 0; i < 4; ++i)
            Row[4 * X + i] = static_cast<std::uint8_t>(Value >> (8 * i));
        break;
    }
}

COLORREF DecodeColor(TPixelFormat Format, std::uint32_t Value)
{
    switch (Format) {
    case pf15bit:
        return RGB(Widen5((Value >> 10) & 31), Widen5((Value >> 5) & 31), Widen5(Value & 31));
    case pf16bit:
        return RGB(Widen5((Value >> 11) & 31), Widen6((Value >> 5) & 63), Widen5(Value & 31));
    default:
        return RGB(static_cast<std::uint8_t>(Value >> 16), static_cast<std::uint8_t>(Value >> 8),
                   static_cast<std::uint8_t>(Value));
    }
}

std::uint32_t EncodeColor(TPixelFormat Format, COLORREF Color)
{
    const std::uint32_t r = GetRValue(Color), g = GetGValue(Color), b = GetBValue(Color);
    switch (Format) {
    case pf15bit: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
    case pf16bit: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
    default: return (r << 16) | (g << 8) | b;
    }
}

} // namespace PixelCodec
