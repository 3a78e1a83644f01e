#pragma once
// Block transfers between device contexts, evaluating any ternary raster
// operation. Bits 16-23 of an operation code are its truth table: bit
// (P*4 + S*2 + D) holds the result for pattern bit P, source bit S and
// destination bit D, so pattern 0xF0, source 0xCC and destination 0xAA
// combine to the table itself. The pattern is the destination's brush colour.
//
// Colour rules: into a monochrome bitmap, a colour source pixel equal to the
// source context's background colour becomes 1 (white), any other 0; out of
// a monochrome bitmap into colour, 0 becomes the destination context's text
// colour and 1 its background colour. The operation works on 0x00BBGGRR
// colours and the result is stored in the destination's format.
#include "platform/graphics/TDeviceContext.h"

#include <cstdint>
#include <memory>

class TBitmap;

constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
constexpr std::uint32_t SRCERASE = 0x00440328;
constexpr std::uint32_t DSTINVERT = 0x00550009;
constexpr std::uint32_t PATINVERT = 0x005A0049;
constexpr std::uint32_t SRCINVERT = 0x00660046;
constexpr std::uint32_t SRCAND = 0x008800C6;
constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
constexpr std::uint32_t MERGECOPY = 0x00C000CA;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;
constexpr std::uint32_t PATCOPY = 0x00F00021;
constexpr std::uint32_t PATPAINT = 0x00FB0A09;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

// The truth table of an operation code.
constexpr std::uint8_t RopIndex(std::uint32_t Rop)
{
    return static_cast<std::uint8_t>(Rop >> 16);
}

// Applies truth table Index to every bit of P, S and D.
std::uint32_t ApplyRop3(std::uint8_t Index, std::uint32_t P, std::uint32_t S, std::uint32_t D);
bool RopUsesSource(std::uint8_t Index);

COLORREF SetBkColor(HDC DC, COLORREF Color);
COLORREF SetTextColor(HDC DC, COLORREF Color);
COLORREF GetBkColor(HDC DC);
COLORREF GetTextColor(HDC DC);

// A bitmap of Planes * BitsPerPixel bits; one bit makes a monochrome bitmap.
// Pixels start 0 (black), as the window system's new bitmaps do.
std::unique_ptr<TBitmap> CreateBitmap(int Width, int Height, unsigned Planes = 1, unsigned BitsPerPixel = 1);

// Coordinates are the contexts' own; only the destination's clip applies and
// source pixels outside the source bitmap leave the destination alone.
// False when a context is missing (Source may be null for operations that do
// not read it).
bool BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY, std::uint32_t Rop);
// Nearest-neighbour scaling; a negative extent on one side mirrors the picture.
bool StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY, int SourceWidth,
                int SourceHeight, std::uint32_t Rop);
bool PatBlt(HDC Dest, int X, int Y, int Width, int Height, std::uint32_t Rop);
