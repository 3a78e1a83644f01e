// The button's painting. For now a plain face in the colour set of the
// state, the caption centred in the state's font, and a one-pixel edge.
#include "shinebutton/TShineSpeedButton.h"

#include "platform/graphics/DrawText.h"
#include "platform/graphics/TCanvas.h"

namespace {

bool pressedLook(TShineButtonState State)
{
    return State == sbsActiveDown || State == sbsDown;
}

bool activeLook(TShineButtonState State)
{
    return State == sbsActiveDown || State == sbsActive;
}

} // namespace

void TShineSpeedButton::Paint()
{
    TCanvas* canvas = Canvas();
    if (!Enabled()) {
        FState = sbsDisabled;
        FDragging = false;
    }
    if (!FTransparent)
        BackDraw(canvas);
    ImageDraw(canvas);
    FrameDraw(canvas);
}

void TShineSpeedButton::CalcDrawPosition(TCanvas*, TPoint& GlyphPos, TRect& TextRect)
{
    GlyphPos = {0, 0};
    TextRect = ClientRect();
}

std::unique_ptr<TBitmap> TShineSpeedButton::CreateStateGlyph()
{
    return nullptr;
}

void TShineSpeedButton::BackDraw(TCanvas* Canvas)
{
    const TShineBtnColors& colors = pressedLook(FState) ? *FPressedColors : *FColors;
    Canvas->Brush().SetStyle(bsSolid);
    Canvas->Brush().SetColor(colors.Color());
    Canvas->FillRect(ClientRect());
}

void TShineSpeedButton::ImageDraw(TCanvas* Canvas)
{
    TPoint glyphPos;
    TRect textRect;
    CalcDrawPosition(Canvas, glyphPos, textRect);
    Canvas->Font().Assign(activeLook(FState) ? FActiveFont.get() : FFont.get());
    if (FState == sbsDisabled)
        Canvas->Font().SetColor(FDisabledShadow);
    Canvas->Brush().SetStyle(bsClear);
    if (pressedLook(FState))
        OffsetRect(&textRect, 1, 1);
    DrawTextA(Canvas->Handle(), Caption().c_str(), -1, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void TShineSpeedButton::FrameDraw(TCanvas* Canvas)
{
    const TShineBtnColors& colors = pressedLook(FState) ? *FPressedColors : *FColors;
    const int right = Width() - 1;
    const int bottom = Height() - 1;
    Canvas->Pen().SetColor(pressedLook(FState) ? colors.Shadow() : colors.Highlight());
    Canvas->MoveTo(0, bottom);
    Canvas->LineTo(0, 0);
    Canvas->LineTo(right, 0);
    Canvas->Pen().SetColor(pressedLook(FState) ? colors.Highlight() : colors.DarkShadow());
    Canvas->LineTo(right, bottom);
    Canvas->LineTo(0, bottom);
}
