#pragma once
// A control without a window of its own: its parent paints it, in z-order,
// on the parent's surface through a canvas offset and clipped to it.
#include "platform/controls/TControl.h"

#include <cstdint>
#include <vector>

class TCanvas;

// What a control's key says of its painting.
enum class TPaintKnown {
    Unknown, // it cannot tell: its painting must be done
    Nothing, // it paints nothing
    WholeBounds, // it paints every pixel of its bounds, whatever lay under it
};

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;
    const TGraphicControl* AsGraphicControl() const final { return this; }

    // The canvas of the paint in progress; null outside a paint.
    TCanvas* Canvas() const { return FCanvas; }

    // Called by the parent with a canvas whose origin is the control's top-left.
    void PaintOn(TCanvas& ControlCanvas);

    // Appends what alone decides the pixels Paint puts on its bounds, so that
    // equal keys paint equal pixels.
    virtual TPaintKnown AddPaintKey(std::vector<std::uint64_t>& Key) const
    {
        (void)Key;
        return TPaintKnown::Unknown;
    }

protected:
    virtual void Paint() {}

private:
    TCanvas* FCanvas = nullptr;
};
