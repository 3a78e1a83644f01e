#pragma once
// Drawing on a bitmap. A canvas may be a view onto part of its bitmap: its
// (0, 0) offset into the bitmap and its drawing clipped to that part, so a
// parent can paint a child through a canvas placed and clipped to the child.
#include "platform/graphics/TBrush.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TDeviceContext.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TPen.h"
#include "platform/graphics/TRect.h"

#include <cstdint>

class TBitmap;

class TCanvas {
public:
    explicit TCanvas(TBitmap& Target);
    // A view onto Area of Parent (in Parent's coordinates), clipped to it and
    // to Parent's own clip, with fresh drawing settings.
    TCanvas(TCanvas& Parent, const TRect& Area);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBitmap& Bitmap() const { return FDC.Bitmap(); }
    // Where this canvas's (0, 0) lies in the bitmap.
    TPoint Origin() const { return FDC.Origin(); }
    // The drawable part, in this canvas's coordinates.
    TRect ClipRect() const;

    // Brush colour changes set the context's background colour and font
    // colour changes its text colour, as selecting them into a context does.
    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    TFont& Font() { return FFont; }

    // The raster operation of Draw, StretchDraw and CopyRect.
    std::uint32_t CopyMode() const { return FCopyMode; }
    void SetCopyMode(std::uint32_t Value) { FCopyMode = Value; }

    // -1 outside the clip, as the window system answers.
    TColor Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, TColor Color);

    // Fills with the brush; a clear brush leaves the canvas alone.
    void FillRect(const TRect& Rect);
    // Draw and StretchDraw read the bitmap through its own canvas, so its
    // brush colour is the background colour for colour-to-monochrome copies.
    void Draw(int X, int Y, TBitmap& Graphic);
    void StretchDraw(const TRect& Rect, TBitmap& Graphic);
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);

    HDC Handle() { return &FDC; }

private:
    void Listen();
    bool Drawable(int X, int Y) const;

    TDeviceContext FDC;
    TBrush FBrush;
    TPen FPen;
    TFont FFont;
    std::uint32_t FCopyMode;
};
