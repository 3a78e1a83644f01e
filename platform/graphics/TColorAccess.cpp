/*
 * Converts between colours and stored pixel values for one bitmap. Write and Shown share ValueOf,
 * so Shown gives the colour that a written pixel will really have.
 */
#include "platform/graphics/TColorAccess.h"

#include "platform/graphics/PixelCodec.h"
#include "platform/graphics/TBitmap.h"

TColorAccess::TColorAccess(TBitmap& Bitmap) : FBitmap(Bitmap), FBits(Bitmap.BitsPerPixel())
{
    // The matcher copies the palette at this moment; palette changes made later are not seen by
    // this object.
    if (PixelCodec::IsIndexed(Bitmap.PixelFormat()))
        FMatcher.emplace(Bitmap.Palette().data(), PixelCodec::IndexRange(Bitmap.PixelFormat()));
}

COLORREF TColorAccess::Read(int X, int Y) const
{
    return FBitmap.ValueColor(PixelCodec::ReadValue(FBitmap.ScanLine(Y), X, FBits));
}

void TColorAccess::Write(int X, int Y, COLORREF Color)
{
    PixelCodec::WriteValue(FBitmap.ScanLine(Y), X, FBits, ValueOf(Color));
}

COLORREF TColorAccess::Shown(COLORREF Color)
{
    return FBitmap.ValueColor(ValueOf(Color));
}

std::uint32_t TColorAccess::ValueOf(COLORREF Color)
{
    if (FMatcher)
        return FMatcher->Nearest(Color);
    return PixelCodec::EncodeColor(FBitmap.PixelFormat(), Color);
}
