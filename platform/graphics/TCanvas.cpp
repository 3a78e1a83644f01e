/*
 * Turns drawing calls into raster operations on the device context, or into direct pixel writes
 * for lines and single pixels. The raster calls take canvas coordinates and find their colours in
 * the context, which the listeners set in Listen keep in step with the brush and font. Code that
 * touches the bitmap directly adds Origin first and tests the clip in bitmap coordinates. Changed
 * comes last in a drawing operation, so the bitmap's listener sees the finished result.
 */
#include "platform/graphics/TCanvas.h"

#include "platform/graphics/DrawText.h"
#include "platform/graphics/LineDrawing.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColorAccess.h"
#include "platform/graphics/TTextEngine.h"
#include "platform/graphics/TransparentBlt.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The outermost pixels of a rectangle, clockwise from its top-left corner, each once.
std::vector<TPoint> RingPixels(const TRect& R)
{
    std::vector<TPoint> ring;
    const int right = R.Right - 1, bottom = R.Bottom - 1;
    for (int x = R.Left; x <= right; ++x)
        ring.push_back({x, R.Top});
    for (int y = R.Top + 1; y <= bottom; ++y)
        ring.push_back({right, y});
    // A one-row rectangle was finished by the first loop, and this test keeps it from being listed
    // again; the next test does the same for one column. Repeats matter because Stroke filters
    // them only for wide pens. A 3 x 3 rectangle gives 3 + 2 + 2 + 1 = 8 points.
    if (bottom > R.Top)
        for (int x = right - 1; x >= R.Left; --x)
            ring.push_back({x, bottom});
    if (right > R.Left)
        for (int y = bottom - 1; y > R.Top; --y)
            ring.push_back({R.Left, y});
    return ring;
}

} // namespace

TCanvas::TCanvas(TBitmap& Target) : FDC(Target), FCopyMode(SRCCOPY)
{
    Listen();
}

TCanvas::TCanvas(TCanvas& Parent, const TRect& Area) : FDC(Parent.Bitmap()), FCopyMode(SRCCOPY)
{
    const TPoint parentOrigin = Parent.Origin();
    // The context's clip is in bitmap coordinates, so Area is moved by the parent's origin before
    // the two are intersected. With the parent at (10, 10), an Area starting at (5, 5) puts this
    // canvas's origin at (15, 15).
    const TRect placed = Area.Offset(parentOrigin.X, parentOrigin.Y);
    const std::optional<TRect> parentClip = Parent.FDC.Clip();
    FDC.SetOrigin(placed.TopLeft());
    FDC.SetClip(parentClip ? parentClip->Intersect(placed) : placed);
    Listen();
}

void TCanvas::Listen()
{
    // The canvas depends on these two handlers: replacing OnChange on its brush or font would
    // leave the context with old colours. They capture this, which holds because a canvas cannot
    // be copied.
    FBrush.OnChange = [this] {
        FDC.SetBkColor(ColorToRGB(FBrush.Color()));
        FDC.SetBrushColor(ColorToRGB(FBrush.Color()));
        FDC.SetBkMode(FBrush.Style() == bsClear ? TRANSPARENT : OPAQUE);
    };
    FFont.OnChange = [this] { FDC.SetTextColor(ColorToRGB(FFont.Color())); };
    FDC.SelectFont(&FFont);
    // Run by hand once, so the context starts with the colours of the new brush and font before
    // either has changed.
    FBrush.OnChange();
    FFont.OnChange();
}

void TCanvas::Changed()
{
    Bitmap().Changed();
}

TRect TCanvas::ClipRect() const
{
    const TPoint o = Origin();
    const TRect clip = FDC.ClipRect();
    return clip.IsEmpty() ? TRect {} : clip.Offset(-o.X, -o.Y);
}

bool TCanvas::Drawable(int X, int Y) const
{
    return FDC.ClipRect().Contains(X + Origin().X, Y + Origin().Y);
}

TColor TCanvas::Pixels(int X, int Y) const
{
    if (!Drawable(X, Y))
        return -1;
    return static_cast<TColor>(Bitmap().PixelColor(X + Origin().X, Y + Origin().Y));
}

void TCanvas::SetPixels(int X, int Y, TColor Color)
{
    if (Drawable(X, Y))
        Bitmap().SetPixelColor(X + Origin().X, Y + Origin().Y, ColorToRGB(Color));
    // SetPixelColor raises nothing itself, so the change is reported here, even for a pixel
    // outside the clip.
    Changed();
}

void TCanvas::FillRect(const TRect& Rect)
{
    if (FBrush.Style() == bsClear)
        return;
    PatBlt(Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), PATCOPY);
    Changed();
}

void TCanvas::Draw(int X, int Y, TBitmap& Graphic)
{
    if (Graphic.Empty())
        return;
    DrawGraphic(Bounds(X, Y, Graphic.Width(), Graphic.Height()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TBitmap& Graphic)
{
    if (Graphic.Empty())
        return;
    DrawGraphic(Rect, Graphic);
}

void TCanvas::DrawGraphic(const TRect& Rect, TBitmap& Graphic)
{
    // A monochrome picture is drawn black and white, not in the text and
    // background colours a raw transfer would give it.
    const COLORREF text = FDC.TextColor();
    const COLORREF background = FDC.BkColor();
    if (Graphic.Monochrome()) {
        FDC.SetTextColor(RGB(0, 0, 0));
        FDC.SetBkColor(RGB(255, 255, 255));
    }
    HDC source = Graphic.Canvas().Handle();
    // -1 is no colour: a transparent bitmap that had no pixels to take one from.
    if (Graphic.Transparent() && Graphic.TransparentColor() != -1)
        TransparentBlt(Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), source, 0, 0, Graphic.Width(),
                       Graphic.Height(), ColorToRGB(Graphic.TransparentColor()));
    else
        StretchBlt(Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), source, 0, 0, Graphic.Width(),
                   Graphic.Height(), FCopyMode);
    // Puts back the colours saved above; otherwise the context would disagree with the brush and
    // font until their next change.
    FDC.SetTextColor(text);
    FDC.SetBkColor(background);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect)
{
    StretchBlt(Handle(), Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source.Handle(), SourceRect.Left,
               SourceRect.Top, SourceRect.Width(), SourceRect.Height(), FCopyMode);
    Changed();
}

void TCanvas::MoveTo(int X, int Y)
{
    FPenPos = {X, Y};
    FPatternAt = 0;
}

void TCanvas::LineTo(int X, int Y)
{
    // The stroke starts from the old pen position, so it must come before the update. FPenPos is
    // set directly because MoveTo would restart the dash pattern.
    Stroke(LinePixels(FPenPos, {X, Y}));
    FPenPos = {X, Y};
    Changed();
}

void TCanvas::Stroke(const std::vector<TPoint>& Points)
{
    if (FPen.Style() == psClear) {
        // A clear pen still uses up pattern steps, so a later visible line continues as if this
        // one had been drawn.
        FPatternAt += static_cast<int>(Points.size());
        return;
    }
    const int width = std::max(1, FPen.Width());
    // Wide pens are solid, as they are on the window system's cosmetic pens.
    const TPenStyle style = width > 1 ? psSolid : FPen.Style();
    const bool paintGaps = FDC.BkMode() == OPAQUE;
    TColorAccess access(Bitmap());
    const COLORREF ink = access.Shown(ColorToRGB(FPen.Color()));
    const COLORREF gap = access.Shown(FDC.BkColor());
    const TRect clip = FDC.ClipRect();
    const TPoint origin = Origin();
    // Each pixel is combined once, even where the squares of a wide pen overlap.
    std::set<std::pair<int, int>> done;
    for (const TPoint& p : Points) {
        // The step is counted before any pixel is skipped, so clipping does not shift the dashes.
        const bool dash = PenDrawsAt(style, FPatternAt++);
        if (!dash && !paintGaps)
            continue;
        // The square has exactly width pixels a side, with the extra one right and below for even
        // widths: 3 gives -1 to 1, 4 gives -1 to 2.
        for (int dy = -(width - 1) / 2; dy <= width / 2; ++dy)
            for (int dx = -(width - 1) / 2; dx <= width / 2; ++dx) {
                const int x = p.X + dx + origin.X;
                const int y = p.Y + dy + origin.Y;
                if (!clip.Contains(x, y) || (width > 1 && !done.insert({x, y}).second))
                    continue;
                access.Write(x, y, ApplyPenMode(FPen.Mode(), dash ? ink : gap, access.Read(x, y)));
            }
    }
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const TRect r {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
    if (r.IsEmpty())
        return;
    const bool outlined = FPen.Style() != psClear;
    if (FBrush.Style() != bsClear) {
        // Fill and outline both combine by the pen mode, so the fill leaves out the ring; in an
        // inverting mode a second pass would undo the first. For corners 0 and 10 the ring lies on
        // 0 and 9 and the fill covers 1 to 8, or 0 to 8 with a clear pen.
        const TRect inside = outlined ? TRect {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}
                                      : TRect {r.Left, r.Top, r.Right - 1, r.Bottom - 1};
        if (!inside.IsEmpty())
            PatBlt(Handle(), inside.Left, inside.Top, inside.Width(), inside.Height(), PenModeRop(FPen.Mode()));
    }
    if (outlined) {
        // An inside-frame pen keeps its whole width within the rectangle.
        const int width = std::max(1, FPen.Width());
        const bool inside = FPen.Style() == psInsideFrame;
        // Shrinks the path by the reach of the pen's square. Width 4 in a rectangle from 0 to 20
        // gives a ring from 1 to 17, whose squares cover 0 to 19.
        const TRect path = inside ? TRect {r.Left + (width - 1) / 2, r.Top + (width - 1) / 2, r.Right - width / 2,
                                           r.Bottom - width / 2}
                                  : r;
        FPatternAt = 0;
        if (!path.IsEmpty())
            Stroke(RingPixels(path));
    }
    Changed();
}

void TCanvas::TextOut(int X, int Y, const std::string& Text)
{
    // An empty rectangle is enough, as DT_NOCLIP lets the text run beyond it.
    TRect at {X, Y, X, Y};
    DrawTextA(Handle(), Text.data(), static_cast<int>(Text.size()), &at, DT_NOPREFIX | DT_SINGLELINE | DT_NOCLIP);
    // TextWidth measures in FFont, the font Listen selected into the context, so the pen lands
    // where the text ends. MoveTo also restarts the dash pattern.
    MoveTo(X + TextWidth(Text), Y);
    Changed();
}

int TCanvas::TextWidth(const std::string& Text) const
{
    return TextEngine().LineWidth(FFont, Text);
}

int TCanvas::TextHeight(const std::string&) const
{
    return TextEngine().Metrics(FFont).Height();
}
