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
#include <string>
#include <vector>

class TBitmap;

// The copy mode of a canvas by the class library's name: the plain copy.
constexpr std::uint32_t cmSrcCopy = 0x00CC0020;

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
    // colour changes its text colour, as selecting them into a context does;
    // a clear brush makes the background mode TRANSPARENT, a solid one OPAQUE.
    // Text drawn on the handle is drawn in this canvas's font.
    TBrush& Brush() { return FBrush; }
    TPen& Pen() { return FPen; }
    TFont& Font() { return FFont; }

    // The raster operation of Draw, StretchDraw and CopyRect.
    std::uint32_t CopyMode() const { return FCopyMode; }
    void SetCopyMode(std::uint32_t Value) { FCopyMode = Value; }

    // -1 outside the clip, as the window system answers.
    TColor Pixels(int X, int Y) const;
    void SetPixels(int X, int Y, TColor Color);

    // Every drawing operation below raises the target bitmap's OnChange.

    // Fills with the brush; a clear brush leaves the canvas alone.
    void FillRect(const TRect& Rect);
    // Draw and StretchDraw read the bitmap through its own canvas, so its
    // brush colour is the background colour for colour-to-monochrome copies.
    // A transparent bitmap leaves out the pixels of its TransparentColor and
    // ignores the copy mode; a monochrome one shows black and white.
    void Draw(int X, int Y, TBitmap& Graphic);
    void StretchDraw(const TRect& Rect, TBitmap& Graphic);
    void CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect);

    // Where the next LineTo starts. Moving also restarts the pen's dash pattern.
    TPoint PenPos() const { return FPenPos; }
    void MoveTo(int X, int Y);
    // A line in the pen from the pen position to (X, Y), which becomes the pen
    // position; the end pixel is not drawn. The dash pattern runs on from the
    // previous LineTo; in OPAQUE background mode its gaps take the background
    // colour. A pen wider than one pixel draws a solid square around each point.
    void LineTo(int X, int Y);
    // The outline in the pen along the outermost pixels, (X1, Y1) to
    // (X2 - 1, Y2 - 1), and the inside filled with the brush, both combined by
    // the pen mode. With a clear pen the fill covers (X1, Y1) to (X2 - 2, Y2 - 2).
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& Rect) { Rectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }

    // One line of text in the font's colour with its top-left at (X, Y), as
    // written ("&" and line breaks are characters here); the pen moves to its end.
    void TextOut(int X, int Y, const std::string& Text);
    int TextWidth(const std::string& Text) const;
    // The height of a line in the font, whatever the text.
    int TextHeight(const std::string& Text) const;

    HDC Handle() { return &FDC; }

private:
    void Listen();
    bool Drawable(int X, int Y) const;
    void DrawGraphic(const TRect& Rect, TBitmap& Graphic);
    // Pen pixels in canvas coordinates, each the next step of the dash pattern.
    void Stroke(const std::vector<TPoint>& Points);
    void Changed();

    TDeviceContext FDC;
    TBrush FBrush;
    TPen FPen;
    TFont FFont;
    std::uint32_t FCopyMode;
    TPoint FPenPos;
    int FPatternAt = 0;
};
