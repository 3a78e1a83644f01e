#include "region/TRgn.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/base/TFiler.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/controls/TWinControl.h"
#include "region/BitmapToRgnData.h"

namespace {

// Destination AND NOT source: blacks out the image where the mask is white.
constexpr std::uint32_t DstAndNotSrc = 0x00220326;

// Monochrome sources turn into colour by the destination's text colour (0
// bits) and background colour (1 bits); the mask recipes need black and white.
void useBlackAndWhiteForMonochrome(HDC dc)
{
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
}

} // namespace

TRgn::TRgn(TComponent* AOwner)
    : TGraphicControl(AOwner), FRgnBitmap(std::make_unique<TStoredBitmap>()), FWorkBmp(std::make_unique<TBitmap>()),
      FImageBmp(std::make_unique<TBitmap>()), FMaskBmp(std::make_unique<TBitmap>())
{
    FWidth = 105;
    FHeight = 105;
}

TRgn::~TRgn()
{
    FRgnBitmap.reset();
    FWorkBmp.reset();
    FImageBmp.reset();
    FMaskBmp.reset();
    DestoryRgn();
}

const TClassInfo& TRgn::StaticClassInfo()
{
    static const TClassInfo info(
        "TRgn", &TGraphicControl::StaticClassInfo(),
        {
            BooleanProperty<TRgn>("AutoSize", &TRgn::AutoSize, &TRgn::SetAutoSize, false),
            ObjectProperty<TRgn>("RgnBitmap", &TRgn::RgnBitmap),
            BooleanProperty<TRgn>("Transparent", &TRgn::Transparent, &TRgn::SetTransparent, false),
        });
    return info;
}

const TClassInfo& TRgn::ClassInfo() const
{
    return StaticClassInfo();
}

void TRgn::DefineProperties(TFiler& Filer)
{
    TGraphicControl::DefineProperties(Filer);
    // Always written, also without a block: an empty value then stands for none.
    Filer.DefineBinaryProperty(
        "RgnData", [this](TStream& Stream) { ReadRgnData(Stream); }, [this](TStream& Stream) { WriteRgnData(Stream); },
        true);
}

void TRgn::ReadRgnData(TStream& Stream)
{
    ::ReadRgnData(Stream, FRgnData, FRgnDataSize);
}

void TRgn::WriteRgnData(TStream& Stream)
{
    ::WriteRgnData(Stream, FRgnData.get(), FRgnDataSize);
}

void TRgn::Loaded()
{
    TGraphicControl::Loaded();
    if (FTransparent || Designing())
        MakeMask();
    if (!Designing())
        UpdateRgn();
}

bool TRgn::PictureValid() const
{
    return !FRgnBitmap->Empty() && FRgnBitmap->Width() > 0 && FRgnBitmap->Height() > 0;
}

void TRgn::UpdateRgn()
{
    if (!FRgnData)
        throw Exception(Name() + " のﾘｰｼﾞｮﾝ情報がありません");
    if (!PictureValid())
        throw Exception(Name() + ":RgnBitmap のﾋﾞｯﾄﾏｯﾌﾟが正しくありません");
    FRgnHandle.reset();
    XFORM transform {};
    transform.eM11 = 1.0f;
    transform.eM22 = 1.0f;
    if (!FAutoSize) {
        transform.eM11 = float(static_cast<long double>(Width()) / FRgnBitmap->Width());
        transform.eM22 = float(static_cast<long double>(Height()) / FRgnBitmap->Height());
    }
    transform.eDx = float(Left());
    transform.eDy = float(Top());
    FRgnHandle = ExtCreateRegion(&transform, std::uint32_t(FRgnDataSize), FRgnData.get());
    if (!FRgnHandle)
        throw Exception("ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません");
}

void TRgn::SetWndRgn()
{
    if (Parent() == nullptr)
        throw Exception("Parentが設定されていません");
    Parent()->PrepareWindowShape();
    FShown = true;
    FTransparent = false;
    Parent()->SetWindowRgn(std::move(FRgnHandle), false);
    FRgnHandle.reset();
}

void TRgn::SetRgnBmp(const TBitmap* Value)
{
    if (Value == FRgnBitmap.get())
        return;
    FRgnBitmap->Assign(Value);
    DestoryRgn();
    try {
        FRgnDataSize = BitmapToRgnData(FRgnBitmap.get(), FRgnData);
    } catch (...) {
        FRgnDataSize = 0;
        FRgnData.reset();
        FRgnBitmap->Assign(nullptr);
        Repaint();
        throw;
    }
    if (FTransparent || Designing())
        MakeMask();
    if (Designing()) {
        SetBounds(Left(), Top(), FRgnBitmap->Width(), FRgnBitmap->Height());
        Invalidate();
    }
}

void TRgn::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (FAutoSize && FRgnBitmap->Width() > 0 && FRgnBitmap->Height() > 0) {
        AWidth = FRgnBitmap->Width();
        AHeight = FRgnBitmap->Height();
    }
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TRgn::SetAutoSize(bool Value)
{
    if (Value == FAutoSize)
        return;
    FAutoSize = Value;
    if (Value && FRgnBitmap->Width() >= 1 && FRgnBitmap->Height() >= 1 && !ComponentState().Contains(csLoading)) {
        SetBounds(Left(), Top(), FRgnBitmap->Width(), FRgnBitmap->Height());
        Invalidate();
    }
}

void TRgn::MakeMask()
{
    if (FRgnBitmap->Empty())
        return;
    const int width = FRgnBitmap->Width();
    const int height = FRgnBitmap->Height();
    TBitmap picture;
    picture.SetPixelFormat(pf32bit);
    picture.SetSize(width, height);
    picture.Canvas().Draw(0, 0, *FRgnBitmap);
    const TColor key = picture.Canvas().Pixels(0, height - 1);

    FMaskBmp = CreateBitmap(width, height, 1, 1);
    SetBkColor(picture.Canvas().Handle(), COLORREF(key));
    BitBlt(FMaskBmp->Canvas().Handle(), 0, 0, width, height, picture.Canvas().Handle(), 0, 0, SRCCOPY);

    FImageBmp->Assign(&picture);
    useBlackAndWhiteForMonochrome(FImageBmp->Canvas().Handle());
    BitBlt(FImageBmp->Canvas().Handle(), 0, 0, width, height, FMaskBmp->Canvas().Handle(), 0, 0, DstAndNotSrc);
}

void TRgn::DestoryRgn()
{
    FRgnHandle.reset();
    FRgnData.reset();
    FRgnDataSize = 0;
}

void TRgn::Paint()
{
    if (!FShown || FRgnBitmap->Empty())
        return;
    if (!FTransparent && !Designing()) {
        Canvas()->StretchDraw(Rect(0, 0, Width(), Height()), *FRgnBitmap);
        return;
    }
    PaintTransparent();
}

void TRgn::PaintTransparent()
{
    const int width = Width();
    const int height = Height();
    if (FWorkBmp->Empty())
        FWorkBmp->SetPixelFormat(pf32bit);
    FWorkBmp->SetSize(width, height);
    HDC work = FWorkBmp->Canvas().Handle();
    BitBlt(work, 0, 0, width, height, Canvas()->Handle(), 0, 0, SRCCOPY);
    if (!FMaskBmp->Empty() && !FImageBmp->Empty()) {
        useBlackAndWhiteForMonochrome(work);
        StretchBlt(work, 0, 0, width, height, FMaskBmp->Canvas().Handle(), 0, 0, FMaskBmp->Width(), FMaskBmp->Height(),
                   SRCAND);
        StretchBlt(work, 0, 0, width, height, FImageBmp->Canvas().Handle(), 0, 0, FImageBmp->Width(),
                   FImageBmp->Height(), SRCINVERT);
    }
    Canvas()->Draw(0, 0, *FWorkBmp);
}

void TRgn::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_ERASEBKGND: WMEraseBkGnd(Message); break;
    default: TGraphicControl::Dispatch(Message); break;
    }
}

void TRgn::WMEraseBkGnd(TMessage& Message)
{
    Message.Result = 1;
}
