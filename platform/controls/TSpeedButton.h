#pragma once
// The class library's speed button, drawn plainly: a face, a raised or sunken
// edge and the caption. Buttons with the same GroupIndex on one parent act as
// a radio group through CM_BUTTONPRESSED, whose LParam is the sending
// TSpeedButton; any kind of button can take part by sending one.
#include "platform/controls/TGroupButton.h"

#include <cstdint>

// bsExclusive: latched down; bsDown: pressed by the mouse, not latched.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGroupButton {
public:
    explicit TSpeedButton(TComponent* AOwner);

    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override;

    // Changes announce themselves to the group, apart from Down going up.
    void SetGroupIndex(std::int32_t Value);
    void SetAllowAllUp(bool Value);
    void SetDown(bool Value);

    TButtonState State() const { return FState; }

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // Tells the group this button's index, AllowAllUp and Down.
    void UpdateExclusive();
    void CMButtonPressed(TMessage& Message);
    void CMDialogChar(TMessage& Message);

    bool FDragging = false;
    TButtonState FState = bsUp;
};
