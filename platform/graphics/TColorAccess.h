#pragma once
// Pixels of a bitmap read and written as colours in the bitmap's own format,
// for drawing that goes pixel by pixel (lines, text, transparent copies).
// Indexed formats store the nearest palette entry, remembered between pixels.
// Coordinates are the bitmap's and are not checked.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPaletteMatcher.h"

#include <optional>

class TBitmap;

class TColorAccess {
public:
    explicit TColorAccess(TBitmap& Bitmap);

    COLORREF Read(int X, int Y) const;
    void Write(int X, int Y, COLORREF Color);
    // The colour the bitmap shows when asked to store Color.
    COLORREF Shown(COLORREF Color);

private:
    std::uint32_t ValueOf(COLORREF Color);

    TBitmap& FBitmap;
    int FBits;
    std::optional<TPaletteMatcher> FMatcher;
};
