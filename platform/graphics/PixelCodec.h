#pragma once
// Stored pixel values of each format and their colours. A stored value is the
// palette index, the 16-bit word, or 0xXXRRGGBB as the B,G,R(,X) bytes read
// little-endian. Colours are COLORREFs (0x00BBGGRR).
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPixelFormat.h"

#include <cstdint>

namespace PixelCodec {

int BitsPerPixel(TPixelFormat Format);
bool IsIndexed(TPixelFormat Format);
// How many palette entries pixels of this format can name (0 for true colour).
int IndexRange(TPixelFormat Format);
// Bytes in one row of Width pixels, padded to a multiple of four.
std::int64_t BytesPerRow(TPixelFormat Format, std::int64_t Width);

// Reads and writes the value of pixel X of a row.
std::uint32_t ReadValue(const std::uint8_t* Row, int X, int BitsPerPixel);
void WriteValue(std::uint8_t* Row, int X, int BitsPerPixel, std::uint32_t Value);

// True-colour formats only: the colour of a value and the value of a colour.
// Channels narrow by dropping low bits and widen by repeating the high bits,
// so a narrow value survives a trip through a wider format unchanged.
COLORREF DecodeColor(TPixelFormat Format, std::uint32_t Value);
std::uint32_t EncodeColor(TPixelFormat Format, COLORREF Color);

} // namespace PixelCodec
