#pragma once
// Reads BMP data of every common kind (1, 4, 8, 16, 24 and 32 bits, RLE4 and
// RLE8, OS/2 headers, top-down rows) through Qt's image reader. The resulting
// pixel format follows the file's own bit count; 1-, 4- and 8-bit files keep
// their palette and pixel indices. Bad data raises EInvalidGraphic.
#include <string>

class TBitmap;
class TStream;

// Reads one BMP from the stream's position; afterwards the position is just
// past it (the file header's size when that is believable, else the rest).
void LoadBitmapFromStream(TBitmap& Bitmap, TStream& Stream);
void LoadBitmapFromFile(TBitmap& Bitmap, const std::string& FileName);
