#pragma once
// What the frame control and the region-shaped button share: a picture whose
// outline is the control's region. Assigning that picture computes the
// region block, which is stored with the form as "RgnData"; loading at run
// time only reads the block, and the region handle is made from it at the
// control's size. Under AutoSize the control keeps the picture's size.
//
// Not a class of stored descriptions: TRgn's and TRgnBtn's class information
// names TGraphicControl as their parent, as it always has.
#include "platform/controls/TGraphicControl.h"
#include "region/RgnData.h"

#include <string>

class TBitmap;

class TRgnControl : public TGraphicControl {
public:
    void DefineProperties(TFiler& Filer) override;
    // Under AutoSize the size stays the picture's whatever is asked for.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    bool AutoSize() const { return FAutoSize; }
    // Setting it on sizes the control to the picture again, also when it was on.
    void SetAutoSize(bool Value);

    // Read access for tests and tools.
    const std::uint8_t* RgnData() const { return FRgnData.get(); }
    std::int32_t RgnDataSize() const { return FRgnDataSize; }
    HRGN RgnHandle() const { return FRgnHandle.get(); }

protected:
    explicit TRgnControl(TComponent* AOwner);

    // The picture whose outline and size the control takes.
    virtual TBitmap& OutlinePicture() const = 0;
    // Replaces the block with the picture's outline and drops the handle.
    // When the outline cannot be made, the picture is cleared too and the
    // error goes on.
    void MakeRgnData();
    // Builds the handle from the block, scaled from the picture's size to the
    // control's unless AutoSize is on, then moved by the offset. PictureName
    // names the picture property in the error of a picture without pixels;
    // FailedMessage is the error when no region can be made.
    void MakeRgnHandle(int Dx, int Dy, const std::string& PictureName, const std::string& FailedMessage);
    UniqueRgn TakeRgnHandle() { return std::move(FRgnHandle); }
    // Deletes the region handle and releases the block.
    void ReleaseRgn();
    // The control takes the picture's size and is painted again.
    void FitToPicture();
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    bool PictureValid() const;

    void Dispatch(TMessage& Message) override;

private:
    void ReadRgnData(TStream& Stream);
    void WriteRgnData(TStream& Stream);
    void WMEraseBkGnd(TMessage& Message);

    bool FAutoSize = false;
    RgnDataPtr FRgnData;
    std::int32_t FRgnDataSize = 0;
    UniqueRgn FRgnHandle;
};
