/*
 * Copies a scaled block between two contexts, leaving out one colour. The destination is clipped
 * first; each remaining pixel is then mapped back to a source pixel, read, compared with the key,
 * converted if just one side is monochrome, and written.
 */
#include "platform/graphics/TransparentBlt.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColorAccess.h"

#include <cstdint>
#include <optional>

namespace {

constexpr COLORREF White = 0x00FFFFFF;
constexpr COLORREF Black = 0x00000000;

// The source offset sampled for destination offset I, as StretchBlt samples.
int SampleOffset(int I, int DestLength, int SourceLength)
{
    // Multiplying before dividing keeps the fraction, in 64 bits to avoid overflow: 3 source
    // pixels over 6 are sampled at 0, 0, 1, 1, 2, 2. DestLength must not be zero, which the extent
    // check in TransparentBlt ensures.
    return static_cast<int>(static_cast<std::int64_t>(I) * SourceLength / DestLength);
}

} // namespace

bool TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Source, int SourceX, int SourceY,
                    int SourceWidth, int SourceHeight, COLORREF Transparent)
{
    if (Dest == nullptr || Source == nullptr)
        return false;
    if (Width <= 0 || Height <= 0 || SourceWidth <= 0 || SourceHeight <= 0)
        return true;
    TBitmap& target = Dest->Bitmap();
    const TPoint origin = Dest->Origin();
    const TRect area = Dest->ClipRect().Intersect(Bounds(X + origin.X, Y + origin.Y, Width, Height));
    if (area.IsEmpty())
        return true;

    // Copying within one bitmap must read the pixels as they were before.
    std::optional<TBitmap> snapshot;
    TBitmap* pixels = &Source->Bitmap();
    // Comparing bitmaps rather than contexts also catches two contexts that draw on the same
    // bitmap.
    if (pixels == &target) {
        snapshot.emplace();
        snapshot->Assign(pixels);
        pixels = &*snapshot;
    }
    TColorAccess from(*pixels);
    TColorAccess to(target);
    // Read yields only colours the source can store, so the key is put through the same
    // conversion; an exact comparison could otherwise miss it.
    const COLORREF key = from.Shown(Transparent & White);
    const bool sourceMono = pixels->Monochrome();
    const bool destMono = target.Monochrome();
    const COLORREF sourceBk = from.Shown(Source->BkColor());
    const TPoint sourceOrigin = Source->Origin();

    for (int py = area.Top; py < area.Bottom; ++py) {
        // The offset counts from the unclipped top edge, so clipping does not shift the picture:
        // with 4 rows cut off, sampling starts at offset 4.
        const int sy = SourceY + SampleOffset(py - origin.Y - Y, Height, SourceHeight) + sourceOrigin.Y;
        // Where the source rectangle reaches outside its bitmap, the destination keeps its pixels.
        if (sy < 0 || sy >= pixels->Height())
            continue;
        for (int px = area.Left; px < area.Right; ++px) {
            const int sx = SourceX + SampleOffset(px - origin.X - X, Width, SourceWidth) + sourceOrigin.X;
            if (sx < 0 || sx >= pixels->Width())
                continue;
            COLORREF colour = from.Read(sx, sy);
            if (colour == key)
                continue;
            // From monochrome, white becomes the destination's background colour and black its
            // text colour. To monochrome, the source's background colour becomes white and the
            // rest black.
            if (sourceMono && !destMono)
                colour = colour == White ? Dest->BkColor() : Dest->TextColor();
            else if (!sourceMono && destMono)
                colour = colour == sourceBk ? White : Black;
            to.Write(px, py, colour);
        }
    }
    return true;
}
