#pragma once
// A button of any shape: a non-windowed control that shows Glyph1 (normal),
// Glyph2 (pressed) or Glyph3 (disabled) and owns the region of Glyph1's
// outline, in its own client coordinates. Only a press inside that region
// shows the pressed picture; clicks still count over the whole rectangle.
//
// As with the frame control, assigning Glyph1 computes the region block,
// which is stored with the form as "RgnData"; loading at run time only reads
// the block and makes the region handle from it.
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TStoredBitmap.h"
#include "region/RgnData.h"

#include <array>
#include <memory>

// Glyph number n (1 to 3) is element n - 1.
using TBmpArray = std::array<std::unique_ptr<TStoredBitmap>, 3>;

class TRgnBtn : public TGraphicControl {
public:
    explicit TRgnBtn(TComponent* AOwner);
    ~TRgnBtn() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    void DefineProperties(TFiler& Filer) override;
    void Loaded() override;
    // Under AutoSize the size stays Glyph1's whatever is asked for.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    bool AutoSize() const { return FAutoSize; }
    // Setting it on sizes the button to Glyph1 again, also when it was on.
    void SetAutoSize(bool Value);
    // Index 1 to 3.
    TBitmap* GetGlyph(int Index) const;
    // Copies Value into the glyph; a new Glyph1 gives a new block (and,
    // while designed, the button its size) but no region handle.
    void SetGlyph(int Index, const TBitmap* Value);

    // Builds the region handle from the block, scaled to the button's size
    // unless AutoSize is on.
    void UpdateRgn();
    // Deletes the region handle and releases the block.
    void DestroyRgn();

    // Read access for tests and tools.
    const std::uint8_t* RgnData() const { return FRgnData.get(); }
    std::int32_t RgnDataSize() const { return FRgnDataSize; }
    HRGN RgnHandle() const { return FRgnHandle.get(); }
    bool Pressed() const { return FPressed; }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;

private:
    void ReadRgnData(TStream& Stream);
    void WriteRgnData(TStream& Stream);
    void WMEraseBkGnd(TMessage& Message);
    bool Designing() const { return ComponentState().Contains(csDesigning); }
    TStoredBitmap& Glyph(int Index) const;
    TBitmap& ChosenGlyph() const;

    bool FAutoSize = false;
    TBmpArray FGlyphs;
    // Transparent under tmAuto: drawing it leaves out its bottom-left pixel's colour.
    std::unique_ptr<TBitmap> FBuffer;
    bool FPressed = false; // a press that started inside the region is in progress
    RgnDataPtr FRgnData;
    std::int32_t FRgnDataSize = 0;
    UniqueRgn FRgnHandle;
};
