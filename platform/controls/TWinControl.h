#pragma once
// A control that holds other controls. It keeps its children in z-order,
// paints its non-windowed children on its own surface and routes mouse
// input to them by hit test, with capture from press to release.
#include "platform/controls/TControl.h"

#include <vector>

class TCanvas;
class TGraphicControl;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Children bottom first; the last one is in front.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<std::size_t>(Index)); }

    // Controls read inside this one's description become its children.
    void AcceptChild(TComponent* Child) override;
    void AdoptRootChild(TComponent* Child) override;

    // Paints the visible non-windowed children in z-order onto Surface, whose
    // origin is this control's client origin, each through a canvas offset
    // to the child and clipped to it.
    void PaintControls(TCanvas& Surface, const TRect& Dirty);

    // The front-most visible, enabled non-windowed child at the point, or null.
    TControl* ControlAtPos(int X, int Y) const;

    // Mouse input in this control's client coordinates, routed to children.
    void RouteMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void RouteMouseMove(TShiftState Shift, int X, int Y);
    void RouteMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    TControl* MouseCapture() const { return FCaptureControl; }

    // The area of a child that needs painting; a window redraws it, a control
    // without a window of its own passes it to its parent.
    virtual void InvalidateArea(const TRect& Area);
    // Paints at once what was asked for.
    virtual void UpdateNow();

private:
    friend class TControl;
    void InsertControl(TControl* Control);
    void RemoveControl(TControl* Control);
    // True when the child moved in the z-order.
    bool MoveControlToFront(TControl* Control);

    std::vector<TControl*> FControls;
    TControl* FCaptureControl = nullptr;
};
