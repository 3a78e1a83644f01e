/*
 * Keeps a region block and the region handle made from it, both derived from the picture that the
 * subclass supplies through OutlinePicture. MakeRgnData turns the picture into the block, the
 * binary property saves and restores that block, and MakeRgnHandle combines the block with the
 * current size. A block must therefore exist before a handle is asked for, and SetBounds does not
 * rebuild the handle.
 */
#include "region/TRgnControl.h"

#include "platform/base/Exception.h"
#include "platform/base/TFiler.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"

TRgnControl::TRgnControl(TComponent* AOwner) : TGraphicControl(AOwner)
{}

void TRgnControl::DefineProperties(TFiler& Filer)
{
    TGraphicControl::DefineProperties(Filer);
    // Always written, also without a block: an empty value then stands for none.
    Filer.DefineBinaryProperty(
        "RgnData", [this](TStream& Stream) { ReadRgnData(Stream); }, [this](TStream& Stream) { WriteRgnData(Stream); },
        true);
}

void TRgnControl::ReadRgnData(TStream& Stream)
{
    ::ReadRgnData(Stream, FRgnData, FRgnDataSize);
}

void TRgnControl::WriteRgnData(TStream& Stream)
{
    ::WriteRgnData(Stream, FRgnData.get(), FRgnDataSize);
}

void TRgnControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    const TBitmap& picture = OutlinePicture();
    // A picture without pixels leaves the requested size alone, so AutoSize cannot shrink the
    // control to nothing.
    if (FAutoSize && picture.Width() > 0 && picture.Height() > 0) {
        AWidth = picture.Width();
        AHeight = picture.Height();
    }
    TGraphicControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TRgnControl::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    const TBitmap& picture = OutlinePicture();
    // While the form is loading only the flag is stored, and the control is not resized.
    if (Value && picture.Width() >= 1 && picture.Height() >= 1 && !ComponentState().Contains(csLoading))
        FitToPicture();
}

void TRgnControl::FitToPicture()
{
    const TBitmap& picture = OutlinePicture();
    SetBounds(Left(), Top(), picture.Width(), picture.Height());
    Invalidate();
}

bool TRgnControl::PictureValid() const
{
    const TBitmap& picture = OutlinePicture();
    return !picture.Empty() && picture.Width() > 0 && picture.Height() > 0;
}

void TRgnControl::MakeRgnData()
{
    TBitmap& picture = OutlinePicture();
    // The old handle and block go first, so a failure cannot leave them paired with the new
    // picture.
    ReleaseRgn();
    try {
        FRgnDataSize = BitmapToRgnData(&picture, FRgnData);
    } catch (...) {
        FRgnDataSize = 0;
        FRgnData.reset();
        picture.Assign(nullptr);
        Repaint();
        throw;
    }
}

void TRgnControl::MakeRgnHandle(int Dx, int Dy, const std::string& PictureName, const std::string& FailedMessage)
{
    if (!FRgnData)
        throw Exception(Name() + " のﾘｰｼﾞｮﾝ情報がありません");
    // This check also keeps the divisions below from dividing by zero.
    if (!PictureValid())
        throw Exception(Name() + ":" + PictureName + " のﾋﾞｯﾄﾏｯﾌﾟが正しくありません");
    FRgnHandle.reset();
    const TBitmap& picture = OutlinePicture();
    XFORM transform {};
    transform.eM11 = 1.0f;
    transform.eM22 = 1.0f;
    // A picture 40 wide on a control 100 wide gives eM11 = 2.5. The offset is added after scaling,
    // so Dx and Dy count control pixels.
    if (!FAutoSize) {
        transform.eM11 = float(static_cast<long double>(Width()) / picture.Width());
        transform.eM22 = float(static_cast<long double>(Height()) / picture.Height());
    }
    transform.eDx = float(Dx);
    transform.eDy = float(Dy);
    FRgnHandle = ExtCreateRegion(&transform, std::uint32_t(FRgnDataSize), FRgnData.get());
    if (!FRgnHandle)
        throw Exception(FailedMessage);
}

void TRgnControl::ReleaseRgn()
{
    FRgnHandle.reset();
    FRgnData.reset();
    FRgnDataSize = 0;
}

void TRgnControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_ERASEBKGND: WMEraseBkGnd(Message); break;
    default: TGraphicControl::Dispatch(Message); break;
    }
}

void TRgnControl::WMEraseBkGnd(TMessage& Message)
{
    // A nonzero result tells Windows that the background is already erased.
    Message.Result = 1;
}
