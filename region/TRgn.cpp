/*
 * Paints a picture, leaving out the colour of its bottom-left pixel when transparent, and turns
 * its outline into a region for the parent window. MakeMask prepares the mask and the blacked-out
 * image that PaintTransparent later combines with the canvas; the opaque path draws the picture
 * directly. Assigning a picture drops the region handle, so UpdateRgn has to run before SetWndRgn
 * can hand one over. Paint and AddPaintKey both test the shown flag first.
 */
#include "region/TRgn.h"

#include "platform/base/Exception.h"
#include "platform/base/TClassInfo.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TCanvas.h"
#include "platform/controls/TWinControl.h"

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
    : TRgnControl(AOwner), FRgnBitmap(std::make_unique<TStoredBitmap>()), FWorkBmp(std::make_unique<TBitmap>()),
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

void TRgn::Loaded()
{
    TRgnControl::Loaded();
    // The opaque path of Paint uses neither mask nor image, so loading builds them only where
    // PaintTransparent is needed.
    if (FTransparent || Designing())
        MakeMask();
    if (!Designing())
        UpdateRgn();
}

void TRgn::UpdateRgn()
{
    // With the frame's place as offset, the region lies in the parent's coordinates and can be
    // united with those of other frames.
    MakeRgnHandle(Left(), Top(), "RgnBitmap", "ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません");
}

void TRgn::SetWndRgn()
{
    if (Parent() == nullptr)
        throw Exception("Parentが設定されていません");
    Parent()->PrepareWindowShape();
    FShown = true;
    FTransparent = false;
    // The handle moves out of the frame, which has none until UpdateRgn builds another.
    Parent()->SetWindowRgn(TakeRgnHandle(), false);
}

void TRgn::SetRgnBmp(const TBitmap* Value)
{
    if (Value == FRgnBitmap.get())
        return;
    FRgnBitmap->Assign(Value);
    MakeRgnData();
    if (FTransparent || Designing())
        MakeMask();
    if (Designing())
        FitToPicture();
}

void TRgn::SetAutoSize(bool Value)
{
    // The base setter sizes the control again even when the value is already on; this test
    // prevents that.
    if (Value != AutoSize())
        TRgnControl::SetAutoSize(Value);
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
    // A colour to monochrome blit gives 1 (white) for pixels equal to the source's background
    // colour and 0 for the rest, so the figure comes out black in the mask.
    SetBkColor(picture.Canvas().Handle(), COLORREF(key));
    BitBlt(FMaskBmp->Canvas().Handle(), 0, 0, width, height, picture.Canvas().Handle(), 0, 0, SRCCOPY);

    FImageBmp->Assign(&picture);
    useBlackAndWhiteForMonochrome(FImageBmp->Canvas().Handle());
    BitBlt(FImageBmp->Canvas().Handle(), 0, 0, width, height, FMaskBmp->Canvas().Handle(), 0, 0, DstAndNotSrc);
}

void TRgn::DestoryRgn()
{
    ReleaseRgn();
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

TPaintKnown TRgn::AddPaintKey(std::vector<std::uint64_t>& Key) const
{
    if (!FShown || FRgnBitmap->Empty()) {
        Key.push_back(0);
        return TPaintKnown::Nothing;
    }
    // A picture that is itself transparent can let the background through StretchDraw, so it does
    // not count as covering the bounds.
    if (FTransparent || Designing() || FRgnBitmap->Transparent())
        return TPaintKnown::Unknown;
    Key.push_back(FRgnBitmap->Generation());
    return TPaintKnown::WholeBounds;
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
        // The AND clears the figure's place and the XOR fills it. Over 0x00FF00, a figure pixel
        // 0xFF0000 gives 0, then 0xFF0000; outside the figure the white mask keeps 0x00FF00 and
        // the black image leaves it unchanged.
        StretchBlt(work, 0, 0, width, height, FMaskBmp->Canvas().Handle(), 0, 0, FMaskBmp->Width(), FMaskBmp->Height(),
                   SRCAND);
        StretchBlt(work, 0, 0, width, height, FImageBmp->Canvas().Handle(), 0, 0, FImageBmp->Width(),
                   FImageBmp->Height(), SRCINVERT);
    }
    Canvas()->Draw(0, 0, *FWorkBmp);
}
