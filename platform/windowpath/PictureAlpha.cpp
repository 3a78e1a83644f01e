/*
 * Builds the alpha picture by zeroing the output, then copying the shape's rectangles, clipped to
 * the picture, with the top byte set to 0xFF.
 */
#include "platform/windowpath/PictureAlpha.h"

#include "platform/graphics/TBitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Reads both pictures as four-byte pixels; the half-open bounds must already lie inside both.
void CopyOpaque(const TBitmap& Picture, TBitmap& Out, int Left, int Top, int Right, int Bottom)
{
    for (int y = Top; y < Bottom; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(Picture.ScanLine(y));
        auto* out = reinterpret_cast<std::uint32_t*>(Out.ScanLine(y));
        for (int x = Left; x < Right; ++x)
            out[x] = in[x] | kOpaque;
    }
}

} // namespace

void PictureWithShapeAlpha(const TBitmap& Picture, HRGN Shape, TBitmap& Out)
{
    const int width = Picture.Width(), height = Picture.Height();
    Out.SetPixelFormat(pf32bit);
    Out.SetSize(width, height);
    if (Shape == nullptr) {
        CopyOpaque(Picture, Out, 0, 0, width, height);
        return;
    }
    // The copies below write only covered pixels, so the rest must be zeroed first.
    for (int y = 0; y < height; ++y)
        std::memset(Out.ScanLine(y), 0, std::size_t(width) * 4);
    // The shape may reach outside the picture.
    for (const RgnRect& r : RegionRects(Shape)) {
        // At width 100, a rectangle from 120 to 150 clamps to 100 and 100, so its loop copies
        // nothing.
        const int left = std::clamp(r.Left, 0, width), right = std::clamp(r.Right, 0, width);
        const int top = std::clamp(r.Top, 0, height), bottom = std::clamp(r.Bottom, 0, height);
        CopyOpaque(Picture, Out, left, top, right, bottom);
    }
}
