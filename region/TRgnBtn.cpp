#include "region/TRgnBtn.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TFiler.h"
#include "platform/graphics/TCanvas.h"
#include "region/BitmapToRgnData.h"

#include <stdexcept>

namespace {

bool HasSize(const TBitmap& Picture)
{
    return !Picture.Empty() && Picture.Width() > 0 && Picture.Height() > 0;
}

template <int Index>
TPropertyInfo GlyphProperty(const char* Name)
{
    return ObjectProperty<TRgnBtn>(Name, [](const TRgnBtn& Button) { return Button.GetGlyph(Index); });
}

} // namespace

TRgnBtn::TRgnBtn(TComponent* AOwner) : TGraphicControl(AOwner), FBuffer(std::make_unique<TBitmap>())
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
            GlyphProperty<1>("Glyph1"),
            GlyphProperty<2>("Glyph2"),
            GlyphProperty<3>("Glyph3"),
        });
    return info;
}

const TClassInfo& TRgnBtn::ClassInfo() const
{
    return StaticClassInfo();
}

void TRgnBtn::DefineProperties(TFiler& Filer)
{
    TGraphicControl::DefineProperties(Filer);
    // Always written, also without a block: an empty value then stands for none.
    Filer.DefineBinaryProperty(
        "RgnData", [this](TStream& Stream) { ReadRgnData(Stream); }, [this](TStream& Stream) { WriteRgnData(Stream); },
        true);
}

void TRgnBtn::ReadRgnData(TStream& Stream)
{
    ::ReadRgnData(Stream, FRgnData, FRgnDataSize);
}

void TRgnBtn::WriteRgnData(TStream& Stream)
{
    ::WriteRgnData(Stream, FRgnData.get(), FRgnDataSize);
}

void TRgnBtn::Loaded()
{
    TGraphicControl::Loaded();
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
    DestroyRgn();
    try {
        FRgnDataSize = BitmapToRgnData(&glyph, FRgnData);
    } catch (...) {
        FRgnDataSize = 0;
        FRgnData.reset();
        glyph.Assign(nullptr);
        Repaint();
        throw;
    }
    if (Designing()) {
        SetBounds(Left(), Top(), glyph.Width(), glyph.Height());
        Invalidate();
    }
}

void TRgnBtn::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    const TBitmap& glyph = Glyph(1);
    if (Value && glyph.Width() >= 1 && glyph.Height() >= 1 && !ComponentState().Contains(csLoading)) {
        SetBounds(Left(), Top(), glyph.Width(), glyph.Height());
        Invalidate();
    }
}

void TRgnBtn::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const TBitmap& glyph = Glyph(1);
    if (FAutoSize && glyph.Width() > 0 && glyph.Height() > 0) {
        AWidth = glyph.Width();
        AHeight = glyph.Height();
    }
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TRgnBtn::UpdateRgn()
{
    if (!FRgnData)
        throw Exception(Name() + " のﾘｰｼﾞｮﾝ情報がありません");
    const TBitmap& glyph = Glyph(1);
    if (!HasSize(glyph))
        throw Exception(Name() + ":Glyph1 のﾋﾞｯﾄﾏｯﾌﾟが正しくありません");
    FRgnHandle.reset();
    // No offset: the region lies where the button's own mouse events do.
    XFORM transform {};
    transform.eM11 = 1.0f;
    transform.eM22 = 1.0f;
    if (!FAutoSize) {
        transform.eM11 = float(static_cast<long double>(Width()) / glyph.Width());
        transform.eM22 = float(static_cast<long double>(Height()) / glyph.Height());
    }
    transform.eDx = 0.0f;
    transform.eDy = 0.0f;
    FRgnHandle = ExtCreateRegion(&transform, std::uint32_t(FRgnDataSize), FRgnData.get());
    if (!FRgnHandle)
        throw Exception("ﾘｰｼﾞｮﾝが作成できません");
}

void TRgnBtn::DestroyRgn()
{
    FRgnHandle.reset();
    FRgnData.reset();
    FRgnDataSize = 0;
}

void TRgnBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // Any button counts; a press outside the outline is only a click.
    if (!Designing() && PtInRegion(FRgnHandle.get(), X, Y)) {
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
    if (glyph.Empty())
        return;
    // The buffer takes the button's size, so that a picture scaled to the
    // button is kept whole and its bottom-left pixel, the key colour that the
    // transparent draw leaves out, is the picture's own.
    FBuffer->SetSize(Width(), Height());
    FBuffer->Canvas().SetCopyMode(cmSrcCopy);
    FBuffer->Canvas().CopyRect(Rect(0, 0, Width(), Height()), glyph.Canvas(),
                               Rect(0, 0, glyph.Width(), glyph.Height()));
    Canvas()->Draw(0, 0, *FBuffer);
}

void TRgnBtn::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_ERASEBKGND: WMEraseBkGnd(Message); break;
    default: TGraphicControl::Dispatch(Message); break;
    }
}

void TRgnBtn::WMEraseBkGnd(TMessage& Message)
{
    Message.Result = 1;
}
