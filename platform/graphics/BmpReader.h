#pragma once
// Reads BMP data of every common kind: 1, 4, 8, 16, 24 and 32 bits, RLE4 and
// RLE8, bit-field masks, OS/2 and Windows headers up to version 5, top-down
// rows. The pixel format follows the file's own bit count; 1-, 4- and 8-bit
// files keep their palette and pixel indices.
//
// Strict: every pixel comes from the file. Pixel data cut short or starting
// inside the headers or the colour table, RLE data that ends before its
// end-of-bitmap code, runs past the end of a row, jumps past the picture, and
// headers or palettes outside the file raise EInvalidGraphic.
// A picture beyond TBitmap's size limits raises EOutOfMemory.
#include <cstdint>
#include <string>
#include <vector>

class TBitmap;
class TStream;

// Reads one BMP from the stream's position; afterwards the position is just
// past it (the file header's size when that is believable, else the rest).
void LoadBitmapFromStream(TBitmap& Bitmap, TStream& Stream);
void LoadBitmapFromFile(TBitmap& Bitmap, const std::string& FileName);
// A whole file's bytes.
void LoadBitmapFromBytes(TBitmap& Bitmap, const std::vector<std::uint8_t>& Bytes);
