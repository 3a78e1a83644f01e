// The button's painting: the face, then the state glyph and the caption,
// then the frame, composed off screen and copied once (straight onto the
// parent's surface when Transparent, without the face).
#include "shinebutton/TShineSpeedButton.h"

#include "platform/graphics/DrawText.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TCanvas.h"
#include "shinebutton/ButtonLooks.h"
#include "shinebutton/CaptionPasses.h"
#include "platform/graphics/DibPixel.h"
#include "shinebutton/FrameLines.h"
#include "shinebutton/GlyphCaptionLayout.h"
#include "shinebutton/GradientRamp.h"
#include "shinebutton/StateGlyphBitmap.h"

#include <cstring>

namespace {

// D xor (S and (P xor D)): the brush where the source is 1, the destination where it is 0.
constexpr std::uint32_t StampWhereSourceIsSet = 0x00E20746;

TColor penColor(const TShineBtnColors& Colors, TFramePen Pen)
{
    switch (Pen) {
    case TFramePen::Highlight: return Colors.Highlight();
    case TFramePen::Shadow: return Colors.Shadow();
    case TFramePen::DarkShadow: return Colors.DarkShadow();
    }
    return Colors.DarkShadow();
}

// The ramp as a 256 x 1 (or 1 x 256) 32-bit picture, entry i at column (or row) i.
std::unique_ptr<TBitmap> rampBitmap(const TGradientRamp& Ramp, bool Vertical)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetHandleType(bmDIB);
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(Vertical ? 1 : 256, Vertical ? 256 : 1);
    if (Vertical)
        for (int i = 0; i < 256; ++i)
            std::memcpy(bitmap->ScanLine(i), &Ramp[static_cast<std::size_t>(i)], 4);
    else
        std::memcpy(bitmap->ScanLine(0), Ramp.data(), sizeof(Ramp));
    return bitmap;
}

// One pass of the caption in Color. The context's text colour is set as well
// as the font's: a stamp before may have changed it behind the font's back,
// and a font colour that does not change would not put it right.
void captionPass(TCanvas& Canvas, const std::string& Caption, TRect Rect, TColor Color)
{
    Canvas.Font().SetColor(Color);
    SetTextColor(Canvas.Handle(), ColorToRGB(Color));
    DrawTextA(Canvas.Handle(), Caption.data(), static_cast<int>(Caption.size()), &Rect, DT_CENTER | DT_VCENTER);
}

} // namespace

void TShineSpeedButton::Paint()
{
    if (!Enabled()) {
        FState = sbsDisabled;
        FDragging = false;
    }
    DrawLayers(*Canvas());
}

void TShineSpeedButton::PaintLook(TCanvas& Target, TShineButtonState Look)
{
    const TShineButtonState saved = FState;
    FState = Look;
    try {
        DrawLayers(Target);
    } catch (...) {
        FState = saved;
        throw;
    }
    FState = saved;
}

void TShineSpeedButton::DrawLayers(TCanvas& ControlCanvas)
{
    if (FTransparent) {
        BackDraw(&ControlCanvas);
        ImageDraw(&ControlCanvas);
        FrameDraw(&ControlCanvas);
        return;
    }
    TBitmap buffer;
    buffer.SetHandleType(bmDDB);
    buffer.SetSize(Width(), Height());
    TCanvas& target = buffer.Canvas();
    BackDraw(&target);
    ImageDraw(&target);
    FrameDraw(&target);
    // A plain copy: the buffer is not transparent and the copy mode stays SRCCOPY.
    ControlCanvas.Draw(0, 0, buffer);
}

void TShineSpeedButton::CalcDrawPosition(TCanvas* Canvas, TPoint& GlyphPos, TRect& TextRect)
{
    const TRect client = ClientRect();
    // No DT_SINGLELINE, DT_WORDBREAK or DT_NOPREFIX: lines break at line
    // breaks only and "&" is a prefix, as the caption is drawn.
    TRect measured {0, 0, client.Right - client.Left, 0};
    const std::string& caption = Caption();
    DrawTextA(Canvas->Handle(), caption.data(), static_cast<int>(caption.size()), &measured, DT_CALCRECT);

    TGlyphCaptionLayoutInput input;
    input.HasGlyph = !FGlyph->Empty();
    input.GlyphWidth = input.HasGlyph ? FGlyph->Width() : 0;
    input.GlyphHeight = input.HasGlyph ? FGlyph->Height() : 0;
    input.HasCaption = !caption.empty();
    input.CaptionWidth = measured.Right - measured.Left;
    input.CaptionHeight = measured.Bottom - measured.Top;
    input.Layout = FLayout;
    input.Margin = FMargin;
    input.Spacing = FSpacing;
    input.ClientWidth = ClientWidth();
    input.ClientHeight = ClientHeight();
    const TGlyphCaptionLayout layout = LayoutGlyphAndCaption(input);
    GlyphPos = layout.GlyphPos;
    TextRect = layout.TextRect;
}

std::unique_ptr<TBitmap> TShineSpeedButton::CreateStateGlyph()
{
    TStateGlyphSettings settings;
    settings.State = FState;
    settings.ActiveImage = FActiveImage;
    settings.DisabledImage = FDisabledImage;
    settings.ShinePixel = ColorToDibPixel(FShineColor);
    settings.FacePixel = ColorToDibPixel(FColors->Color());
    return MakeStateGlyphBitmap(*FGlyph, settings);
}

void TShineSpeedButton::BackDraw(TCanvas* Canvas)
{
    if (FTransparent)
        return;
    const TShineBtnColors& colors = FaceLookOf(FState) == TFaceLook::Pressed ? *FPressedColors : *FColors;
    if (!colors.Gradation()) {
        Canvas->Brush().SetStyle(bsSolid);
        Canvas->Brush().SetColor(colors.Color());
        Canvas->FillRect(ClientRect());
        return;
    }
    const TGradientRamp ramp = MakeGradientRamp(ColorToDibPixel(colors.Color()), ColorToDibPixel(colors.GradColor()));
    // Nearest-neighbour stretching: each column (or row) shows one entry, never a blend.
    Canvas->StretchDraw(ClientRect(), *rampBitmap(ramp, colors.GradVertical()));
}

void TShineSpeedButton::ImageDraw(TCanvas* Canvas)
{
    // The caption is measured in the font that draws it.
    Canvas->Font().Assign(UsesActiveFont(FState) ? FActiveFont.get() : FFont.get());
    const std::unique_ptr<TBitmap> glyph = CreateStateGlyph();
    TPoint glyphPos;
    TRect textRect;
    CalcDrawPosition(Canvas, glyphPos, textRect);
    const TPoint offset = ContentOffset(FState);

    if (glyph) {
        glyphPos = {glyphPos.X + offset.X, glyphPos.Y + offset.Y};
        if (FState == sbsDisabled && FDisabledImage == diDefault) {
            // The monochrome mask expands to all ones (white) and all zeros
            // (black), so its edge pixels take the brush and the rest stay.
            for (const TColorPass& stamp : EdgeMaskStamps(FDisabledHighlight, FDisabledShadow)) {
                Canvas->Brush().SetStyle(bsSolid);
                Canvas->Brush().SetColor(stamp.Color);
                SetTextColor(Canvas->Handle(), RGB(0, 0, 0));
                SetBkColor(Canvas->Handle(), RGB(255, 255, 255));
                BitBlt(Canvas->Handle(), glyphPos.X + stamp.Offset.X, glyphPos.Y + stamp.Offset.Y, glyph->Width(),
                       glyph->Height(), glyph->Canvas().Handle(), 0, 0, StampWhereSourceIsSet);
            }
        } else {
            Canvas->Brush().SetStyle(bsClear);
            Canvas->Draw(glyphPos.X, glyphPos.Y, *glyph);
        }
    }

    if (Caption().empty())
        return;
    OffsetRect(&textRect, offset.X, offset.Y);
    Canvas->Brush().SetStyle(bsClear);
    TCaptionColors colors;
    colors.FontColor = Canvas->Font().Color();
    colors.FontShadow = FFontShadow;
    colors.FontHighlight = FFontHighlight;
    colors.DisabledHighlight = FDisabledHighlight;
    colors.DisabledShadow = FDisabledShadow;
    for (const TColorPass& pass : CaptionPasses(FState, colors))
        captionPass(*Canvas, Caption(), textRect.Offset(pass.Offset.X, pass.Offset.Y), pass.Color);
}

void TShineSpeedButton::FrameDraw(TCanvas* Canvas)
{
    Canvas->Pen().SetStyle(psSolid);
    Canvas->Pen().SetWidth(1);
    Canvas->Pen().SetMode(pmCopy);
    if (!FrameShown(FState, {FActiveFrame, FUpFrame, FDownFrame}))
        return;
    const TFaceLook look = FaceLookOf(FState);
    const TShineBtnColors& colors = look == TFaceLook::Pressed ? *FPressedColors : *FColors;
    const TFrameDrawing drawing = FrameLines(FFrameType, look, Width(), Height());
    for (const TFrameLine& line : drawing.Lines) {
        Canvas->Pen().SetColor(penColor(colors, line.Pen));
        Canvas->MoveTo(line.From.X, line.From.Y);
        Canvas->LineTo(line.To.X, line.To.Y);
    }
    if (!drawing.EnclosingRectangle)
        return;
    // An outline only: filling it with whatever brush the layers left would
    // cover the face, the gradient or, after a disabled stamp, everything
    // in DisabledShadow.
    Canvas->Pen().SetColor(FColors->DarkShadow());
    Canvas->Brush().SetStyle(bsClear);
    Canvas->Rectangle(0, 0, Width(), Height());
}
