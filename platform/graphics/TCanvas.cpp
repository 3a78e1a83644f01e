#include "platform/graphics/TCanvas.h"

#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TBitmap.h"

TCanvas::TCanvas(TBitmap& Target)
    : FDC(Target), FCopyMode(SRCCOPY)
{
    Listen();
}

TCanvas::TCanvas(TCanvas& Parent, const TRect& Area)
    : FDC(Parent.Bitmap()), FCopyMode(SRCCOPY)
{
    const TPoint parentOrigin = Parent.Origin();
    const TRect placed = Area.Offset(parentOrigin.X, parentOrigin.Y);
    const std::optional<TRect> parentClip = Parent.FDC.Clip();
    FDC.SetOrigin(placed.TopLeft());
    FDC.SetClip(parentClip ? parentClip->Intersect(placed) : placed);
    Listen();
}

void TCanvas::Listen()
{
    FBrush.OnChange = [this] {
        FDC.SetBkColor(ColorToRGB(FBrush.Color()));
        FDC.SetBrushColor(ColorToRGB(FBrush.Color()));
    };
    FFont.OnChange = [this] { FDC.SetTextColor(ColorToRGB(FFont.Color())); };
    FBrush.OnChange();
    FFont.OnChange();
}

TRect TCanvas::ClipRect() const
{
    const TPoint o = Origin();
    const TRect clip = FDC.ClipRect();
    return clip.IsEmpty() ? TRect{} : clip.Offset(-o.X, -o.Y);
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
}

void TCanvas::FillRect(const TRect& Rect)
{
    if (FBrush.Style() == bsClear)
        return;
    PatBlt(Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), PATCOPY);
}

void TCanvas::Draw(int X, int Y, TBitmap& Graphic)
{
    if (Graphic.Empty())
        return;
    BitBlt(Handle(), X, Y, Graphic.Width(), Graphic.Height(), Graphic.Canvas().Handle(), 0, 0, FCopyMode);
}

void TCanvas::StretchDraw(const TRect& Rect, TBitmap& Graphic)
{
    if (Graphic.Empty())
        return;
    StretchBlt(Handle(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), Graphic.Canvas().Handle(), 0, 0,
               Graphic.Width(), Graphic.Height(), FCopyMode);
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas& Source, const TRect& SourceRect)
{
    StretchBlt(Handle(), Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source.Handle(), SourceRect.Left,
               SourceRect.Top, SourceRect.Width(), SourceRect.Height(), FCopyMode);
}
