#pragma once
// A control without a window of its own: its parent paints it, in z-order,
// on the parent's surface through a canvas offset and clipped to it.
#include "platform/controls/TControl.h"

class TCanvas;

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // The canvas of the paint in progress; null outside a paint.
    TCanvas* Canvas() const { return FCanvas; }

    // Called by the parent with a canvas whose origin is the control's top-left.
    void PaintOn(TCanvas& ControlCanvas);

protected:
    virtual void Paint() {}

private:
    TCanvas* FCanvas = nullptr;
};
