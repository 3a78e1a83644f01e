/*
 * Turns a glyph into the bitmap for one state. GlyphPixels lifts it into a plain buffer,
 * MakeStateGlyph applies the effect there, and MakeStateGlyphBitmap copies the outcome into a new
 * bitmap and sets its format and transparency. The source glyph is only read.
 */
#include "shinebutton/StateGlyphBitmap.h"

#include <cstring>

TPixelBuffer GlyphPixels(const TBitmap& Glyph)
{
    TPixelBuffer pixels(Glyph.Width(), Glyph.Height());
    // A zero-wide picture has rows without bytes, so nothing to copy.
    const bool rawRows = Glyph.BitsPerPixel() == 32 && Glyph.Width() > 0;
    for (int y = 0; y < Glyph.Height(); ++y) {
        if (rawRows) {
            std::memcpy(pixels.Row(y), Glyph.ScanLine(y), static_cast<std::size_t>(Glyph.Width()) * 4);
            continue;
        }
        for (int x = 0; x < Glyph.Width(); ++x)
            pixels.At(x, y) = RgbToDibPixel(Glyph.PixelColor(x, y));
    }
    return pixels;
}

std::unique_ptr<TBitmap> MakeStateGlyphBitmap(const TBitmap& Glyph, const TStateGlyphSettings& Settings)
{
    if (Glyph.Empty())
        return nullptr;
    const TStateGlyph stateGlyph = MakeStateGlyph(GlyphPixels(Glyph), Settings);
    const TPixelBuffer& pixels = stateGlyph.Pixels;

    auto result = std::make_unique<TBitmap>();
    result->SetPixelFormat(pf32bit);
    result->SetSize(pixels.Width(), pixels.Height());
    for (int y = 0; y < pixels.Height() && pixels.Width() > 0; ++y)
        std::memcpy(result->ScanLine(y), pixels.Row(y), static_cast<std::size_t>(pixels.Width()) * 4);
    const bool edgeMask = stateGlyph.Kind == TStateGlyphKind::EdgeMask;
    if (edgeMask)
        result->SetMonochrome(true);

    // The conversion waits until the rows are written, since a device-dependent bitmap gives no
    // direct access to its pixel memory. It comes before the transparent colour is read, because
    // the device format may round colours and the two must match exactly.
    result->SetHandleType(bmDDB);
    // Read back from the finished bitmap, not from the glyph: the effect may
    // have painted the bottom-left pixel.
    const TColor transparent =
        edgeMask || !pixels.HasPixels() ? clBlack : static_cast<TColor>(result->PixelColor(0, result->Height() - 1));
    result->SetTransparent(true);
    result->SetTransparentColor(transparent);
    return result;
}
