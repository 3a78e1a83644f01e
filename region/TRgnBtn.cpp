#include "region/TRgnBtn.h"

#include "platform/base/TClassInfo.h"
#include "platform/graphics/TCanvas.h"

#include <stdexcept>

namespace {

template <int Index>
TPropertyInfo glyphProperty(const char* name)
{
    return ObjectProperty<TRgnBtn>(name, [](const TRgnBtn& button) { return button.GetGlyph(Index); });
}

} // namespace

TRgnBtn::TRgnBtn(TComponent* AOwner) : TRgnControl(AOwner), FBuffer(std::make_unique<TBitmap>())
{
    // Without csDoubleClicks the second press of a double click is a plain press.
    SetControlStyle(TControlStyle {csCaptureMouse, csClickEvents});
    FWidth = 25;
    FHeight = 25;
    for (auto& glyph : FGlyphs)
        glyph = std::make_unique<TStoredBitmap>();
    FBuffer->SetTransparent(true);
    FBuffer->SetTransparentMode(tmAuto);
}

TRgnBtn::~TRgnBtn()
{
    for (auto& glyph : FGlyphs)
        glyph.reset();
    FBuffer.reset();
    DestroyRgn();
}

const TClassInfo& TRgnBtn::StaticClassInfo()
{
    static const TClassInfo info(
        "TRgnBtn", &TGraphicControl::StaticClassInfo(),
        {
            BooleanProperty<TRgnBtn>("AutoSize", &TRgnBtn::AutoSize, &TRgnBtn::SetAutoSize, false),
            glyphProperty<1>("Glyph1"),
            glyphProperty<2>("Glyph2"),
            glyphProperty<3>("Glyph3"),
        });
    return info;
}

const TClassInfo& TRgnBtn::ClassInfo() const
{
    return StaticClassInfo();
}

void TRgnBtn::Loaded()
{
    TRgnControl::Loaded();
    if (!Designing())
        UpdateRgn();
}

TStoredBitmap& TRgnBtn::Glyph(int Index) const
{
    if (Index < 1 || Index > int(FGlyphs.size()))
        throw std::out_of_range("glyph number " + std::to_string(Index));
    return *FGlyphs[std::size_t(Index - 1)];
}

TBitmap* TRgnBtn::GetGlyph(int Index) const
{
    return &Glyph(Index);
}

void TRgnBtn::SetGlyph(int Index, const TBitmap* Value)
{
    TStoredBitmap& glyph = Glyph(Index);
    if (Value == &glyph)
        return;
    glyph.Assign(Value);
    // The region follows the normal picture only.
    if (Index != 1)
        return;
    MakeRgnData();
    if (Designing())
        FitToPicture();
}

void TRgnBtn::UpdateRgn()
{
    // No offset: the region lies where the button's own mouse events do.
    MakeRgnHandle(0, 0, "Glyph1", "ﾘｰｼﾞｮﾝが作成できません");
}

void TRgnBtn::DestroyRgn()
{
    ReleaseRgn();
}

void TRgnBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // Any button counts; a press outside the outline is only a click.
    if (!Designing() && PtInRegion(RgnHandle(), X, Y)) {
        FPressed = true;
        Invalidate();
    }
}

void TRgnBtn::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    // The left release always arrives here, wherever it happens, through the capture.
    if (!Designing() && FPressed) {
        FPressed = false;
        Invalidate();
    }
}

TBitmap& TRgnBtn::ChosenGlyph() const
{
    if (!Enabled() && !Glyph(3).Empty())
        return Glyph(3);
    if (Enabled() && FPressed)
        return Glyph(2);
    return Glyph(1);
}

void TRgnBtn::Paint()
{
    TBitmap& glyph = ChosenGlyph();
    // A picture without pixels (a row of width 0) has none to draw, nor a key.
    if (glyph.Empty() || glyph.Width() == 0 || glyph.Height() == 0)
        return;
    // The buffer takes the button's size, so that a picture scaled to the
    // button is kept whole. Its own bottom-left pixel may come from another
    // row of the picture (shrunk, the bottom row can fall between samples),
    // so the key colour the transparent draw leaves out is fixed to the
    // picture's own bottom-left pixel.
    FBuffer->SetSize(Width(), Height());
    FBuffer->SetTransparentColor(static_cast<TColor>(glyph.PixelColor(0, glyph.Height() - 1)));
    FBuffer->Canvas().SetCopyMode(cmSrcCopy);
    FBuffer->Canvas().CopyRect(Rect(0, 0, Width(), Height()), glyph.Canvas(),
                               Rect(0, 0, glyph.Width(), glyph.Height()));
    Canvas()->Draw(0, 0, *FBuffer);
}
