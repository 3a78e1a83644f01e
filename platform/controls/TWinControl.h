#pragma once
// A control that holds other controls. It keeps its children in z-order,
// paints its non-windowed children on its own surface, and owns the mouse
// router that applies the input rules for everything inside it.
#include "platform/controls/MouseRouter.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/controls/TControl.h"
#include "platform/rgnhandles/RgnHandles.h"

#include <cstdint>
#include <exception>
#include <vector>

class TCanvas;
class TGraphicControl;

using TKeyPressEvent = TEvent<void(TObject* Sender, std::uint32_t& Key)>;

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Children bottom first; the last one is in front.
    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int Index) const { return FControls.at(static_cast<std::size_t>(Index)); }
    // Makes Control a child, in front; a control may add a sibling for a moment this way.
    void InsertControl(TControl* Control);
    // Takes Control out of the children; it has no parent afterwards.
    void RemoveControl(TControl* Control);

    // Controls read inside this one's description become its children.
    void AcceptChild(TComponent* Child) override;
    void AdoptRootChild(TComponent* Child) override;

    // Paints the visible non-windowed children in z-order onto Surface, whose
    // origin is this control's client origin, each through a canvas offset
    // to the child and clipped to it. A child whose Paint throws is drawn as
    // nothing from then on, and the others paint all the same: what each
    // threw is returned, the one time it threw, to be told.
    [[nodiscard]] std::vector<std::exception_ptr> PaintControls(TCanvas& Surface, const TRect& Dirty);
    // What PaintControls would paint inside Area, as a key: equal keys paint
    // equal pixels there. WholeBounds when one child paints all of Area,
    // Nothing when what lay there before shows through somewhere, Unknown
    // when a child cannot tell.
    TPaintKnown AddControlsPaintKey(const TRect& Area, std::vector<std::uint64_t>& Key) const;

    // The front-most visible child at the point (client coordinates), or
    // null: enabled ones only unless AllowDisabled, non-windowed ones only
    // unless AllowWinControls.
    TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false) const;
    // The front-most visible, enabled non-windowed child at the point, or null.
    TControl* ControlAtPos(int X, int Y) const { return ControlAtPos({X, Y}, false); }

    // Sends Message to each child in z-order from the bottom until one sets a result.
    void Broadcast(TMessage& Message);
    void NotifyControls(unsigned Msg);

    MouseRouter& MouseInput() { return FMouseInput; }
    const MouseRouter& MouseInput() const { return FMouseInput; }

    // A typed character: offered to the controls as CM_DIALOGCHAR, then,
    // when none took it, to KeyPress and OnKeyPress.
    void KeyChar(std::uint32_t Key);

    // The window-shape hook. A control whose window can take a shape (a
    // form) makes the window ready for one: no border, no erasing. Without a
    // window of its own there is nothing to shape and the region is dropped.
    virtual void PrepareWindowShape() {}
    // The window takes Region as its shape and owns it; null removes the shape.
    virtual void SetWindowRgn(UniqueRgn Region, bool Redraw);

    // The area of a child that needs painting; a window redraws it, a control
    // without a window of its own passes it to its parent.
    virtual void InvalidateArea(const TRect& Area);
    // Paints at once what was asked for.
    virtual void UpdateNow();

    TKeyPressEvent OnKeyPress;

protected:
    void Dispatch(TMessage& Message) override;
    virtual void KeyPress(std::uint32_t& Key);

private:
    friend class TControl;
    // True when the child moved in the z-order.
    bool MoveControlToFront(TControl* Control);

    std::vector<TControl*> FControls;
    // Children whose Paint threw: drawn as nothing, and their failure told once.
    std::vector<const TControl*> FUnpaintable;
    MouseRouter FMouseInput {*this};
};
