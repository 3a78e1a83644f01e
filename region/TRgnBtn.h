#pragma once
// A button of any shape: a non-windowed control that shows Glyph1 (normal),
// Glyph2 (pressed) or Glyph3 (disabled) and owns the region of Glyph1's
// outline, in its own client coordinates. Only a press inside that region
// shows the pressed picture; clicks still count over the whole rectangle.
//
// As with the frame control, assigning Glyph1 computes the region block,
// which is stored with the form as "RgnData"; loading at run time only reads
// the block and makes the region handle from it.
#include "platform/graphics/TStoredBitmap.h"
#include "region/TRgnControl.h"

#include <array>
#include <memory>

// Glyph number n (1 to 3) is element n - 1.
using TBmpArray = std::array<std::unique_ptr<TStoredBitmap>, 3>;

class TRgnBtn : public TRgnControl {
public:
    explicit TRgnBtn(TComponent* AOwner);
    ~TRgnBtn() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    void Loaded() override;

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
    bool Pressed() const { return FPressed; }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Paint() override;
    // Glyph1.
    TBitmap& OutlinePicture() const override { return Glyph(1); }

private:
    TStoredBitmap& Glyph(int Index) const;
    TBitmap& ChosenGlyph() const;

    TBmpArray FGlyphs;
    // Transparent under tmAuto: drawing it leaves out its bottom-left pixel's colour.
    std::unique_ptr<TBitmap> FBuffer;
    bool FPressed = false; // a press that started inside the region is in progress
};
