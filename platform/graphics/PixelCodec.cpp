/*
 * Gives each pixel format's depth, index range and padded row size, with unlisted formats counted
 * as 32 bits.
 */
#include "platform/graphics/PixelCodec.h"

namespace PixelCodec {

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
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, so 3 words or 12 bytes.
    return (Width * BitsPerPixel(Format) + 31) / 32 * 4;
}

} // namespace PixelCodec
