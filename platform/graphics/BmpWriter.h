#pragma once
// Writes a bitmap as a BMP file: BITMAPFILEHEADER, BITMAPINFOHEADER, the
// palette of indexed formats (all 2, 16 or 256 entries, counted in biClrUsed),
// the 5-6-5 masks for pf16bit (BI_BITFIELDS), then the rows bottom-up.
// pf15bit is plain 16-bit BI_RGB; pfDevice and pfCustom are written as 32-bit.
class TBitmap;
class TStream;

void WriteBitmapToStream(const TBitmap& Bitmap, TStream& Stream);
