#pragma once
// A frame: a non-windowed picture control that carries its picture, the
// region block of the picture's outline, and a region handle made from the
// block where the control sits in its parent. It paints the picture either
// opaquely, stretched to its bounds, or (when Transparent is on, and always
// while designed) only the figure over what lies under it.
//
// At run time the block is only read from the stored description; assigning
// a picture recomputes it, which is what a designer does.
#include "platform/graphics/TStoredBitmap.h"
#include "region/TRgnControl.h"

#include <memory>

class TRgnList;

class TRgn : public TRgnControl {
public:
    explicit TRgn(TComponent* AOwner);
    ~TRgn() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    void Loaded() override;

    // Sizes the frame to its picture when switched on; setting it on again does nothing.
    void SetAutoSize(bool Value);
    TBitmap* RgnBitmap() const { return FRgnBitmap.get(); }
    void SetRgnBmp(const TBitmap* Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; }

    // Gives the region handle to the parent window, which owns it from then on.
    void SetWndRgn();
    // Builds the region handle from the block at the control's place and scale.
    void UpdateRgn();
    // Builds the mask and the blacked-out image from the picture.
    void MakeMask();
    // Deletes the region handle and releases the block.
    void DestoryRgn();

    // Read access for tests and tools.
    bool Shown() const { return FShown; }
    const TBitmap& MaskBmp() const { return *FMaskBmp; }
    const TBitmap& ImageBmp() const { return *FImageBmp; }

    // Drawn opaquely its picture is all it paints; drawn transparently it
    // mixes with what lies under it, and cannot tell.
    TPaintKnown AddPaintKey(std::vector<std::uint64_t>& Key) const override;

protected:
    void Paint() override;
    TBitmap& OutlinePicture() const override { return *FRgnBitmap; }

private:
    friend class TRgnList; // sets the shown flag

    void PaintTransparent();

    std::unique_ptr<TStoredBitmap> FRgnBitmap;
    std::unique_ptr<TBitmap> FWorkBmp;
    std::unique_ptr<TBitmap> FImageBmp;
    std::unique_ptr<TBitmap> FMaskBmp;
    bool FShown = true;
    bool FTransparent = false;
};
