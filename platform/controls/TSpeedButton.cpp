/*
 * Turns mouse, accelerator and group messages into a button's latch and look. FDown is the latch
 * and FState is what Paint draws, so code that changes one has to bring the other along. A left
 * press starts a drag, moves update the look, and the release settles the latch through SetDown
 * before calling Click. A button that latches broadcasts through its parent, and its siblings
 * raise themselves in CMButtonPressed.
 */
#include "platform/controls/TSpeedButton.h"

#include "platform/base/TClassInfo.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TCanvas.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGroupButton(AOwner)
{
    SetControlStyle({csCaptureMouse, csDoubleClicks});
    SetBounds(0, 0, 23, 22);
}

// GroupIndex before Down, so a stored latched button comes back latched.
const TClassInfo& TSpeedButton::StaticClassInfo()
{
    static const TClassInfo info(
        "TSpeedButton", &TGraphicControl::StaticClassInfo(),
        {
            BooleanProperty<TSpeedButton>("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp,
                                          Defaults::AllowAllUp),
            IntegerProperty<TSpeedButton>("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex,
                                          Defaults::GroupIndex),
            BooleanProperty<TSpeedButton>("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, Defaults::Down),
            TControl::CaptionProperty(),
            TControl::FontProperty(),
            TControl::ParentFontProperty(),
        });
    return info;
}

const TClassInfo& TSpeedButton::ClassInfo() const
{
    return StaticClassInfo();
}

void TSpeedButton::SetGroupIndex(std::int32_t Value)
{
    if (Value == FGroupIndex)
        return;
    FGroupIndex = Value;
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool Value)
{
    // Outside a group nothing latches, so a request to go down becomes one to go up, which changes
    // nothing on a raised button.
    if (FGroupIndex == 0)
        Value = false;
    if (!LatchAllows(Value))
        return;
    FDown = Value;
    if (Value) {
        if (FState == bsUp)
            Invalidate();
        FState = bsExclusive;
    } else {
        FState = bsUp;
        Repaint();
    }
    // Announced last, because the listeners read Down() and AllowAllUp() from this button itself.
    // Going up is not announced, since it raises nobody.
    if (Value)
        UpdateExclusive();
}

void TSpeedButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || Parent() == nullptr)
        return;
    // LParam has to hold the address of a TSpeedButton: HearButtonPressed casts it straight back
    // to that type without a check.
    TMessage message {CM_BUTTONPRESSED, static_cast<std::uintptr_t>(FGroupIndex), reinterpret_cast<std::intptr_t>(this),
                      0};
    Parent()->Broadcast(message);
}

void TSpeedButton::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_BUTTONPRESSED: CMButtonPressed(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(Message); break;
    case WM_LBUTTONDBLCLK:
        TGroupButton::Dispatch(Message);
        if (FDown)
            DblClick();
        break;
    case CM_ENABLEDCHANGED:
        // Rebuilt from FDown, which disabling leaves alone, so a latched button looks latched
        // again once it is enabled.
        FState = Enabled() ? (FDown ? bsExclusive : bsUp) : bsDisabled;
        Invalidate();
        break;
    default: TGroupButton::Dispatch(Message); break;
    }
}

void TSpeedButton::CMButtonPressed(TMessage& Message)
{
    if (!HearButtonPressed(Message, this))
        return;
    // HearButtonPressed has already cleared FDown, so only the look is left to change.
    // SetDown(false) would not do here: LatchAllows refuses it in a group without AllowAllUp.
    FState = bsUp;
    Invalidate();
}

void TSpeedButton::CMDialogChar(TMessage& Message)
{
    if (IsAccel(static_cast<std::uint32_t>(Message.WParam), Caption()) && Enabled() && Visible() && Parent() != nullptr
        && Parent()->Showing()) {
        Click();
        // A non-zero result ends the parent's Broadcast, so no later sibling with the same
        // accelerator is clicked as well.
        Message.Result = 1;
        return;
    }
    TGroupButton::Dispatch(Message);
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled())
        return;
    if (!FDown) {
        FState = bsDown;
        Invalidate();
    }
    // Set for a latched button too, so that the release can raise it when AllowAllUp permits.
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    // A latched button keeps its look wherever the pointer goes; an unlatched one looks pressed
    // only while the pointer is inside.
    TButtonState state = FDown ? bsExclusive : bsUp;
    if (ClientRect().Contains(X, Y))
        state = FDown ? bsExclusive : bsDown;
    if (state != FState) {
        FState = state;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TGroupButton::MouseUp(Button, Shift, X, Y);
    if (!FDragging)
        return;
    FDragging = false;
    const bool doClick = ClientRect().Contains(X, Y);
    if (FGroupIndex == 0) {
        FState = bsUp;
        if (doClick)
            Invalidate();
    } else if (doClick) {
        // Without AllowAllUp, clicking the latched button asks for false, which SetDown refuses,
        // so it stays down. The click is still reported below.
        SetDown(!FDown);
        // SetDown invalidates only from bsUp, but here the press has already made the state
        // bsDown, so the change to the latched look needs its own repaint.
        if (FDown)
            Repaint();
    } else {
        if (FDown)
            FState = bsExclusive;
        Repaint();
    }
    // Comes last so that a click handler sees the new Down value.
    if (doClick)
        Click();
}

void TSpeedButton::Paint()
{
    // PaintOn sets the canvas for the length of the paint only, so Paint must be reached through
    // it.
    TCanvas& canvas = *Canvas();
    const bool sunken = FState == bsDown || FState == bsExclusive;
    const TRect face = ClientRect();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(FState == bsExclusive ? clBtnHighlight : clBtnFace);
    canvas.FillRect(face);
    // The right and bottom edges lie outside the rectangle: at the default 23 by 22 the border
    // runs along column 22 and row 21.
    const int right = face.Right - 1;
    const int bottom = face.Bottom - 1;
    canvas.Pen().SetColor(sunken ? clBtnShadow : clBtnHighlight);
    canvas.MoveTo(0, bottom);
    canvas.LineTo(0, 0);
    canvas.LineTo(right, 0);
    canvas.Pen().SetColor(sunken ? clBtnHighlight : clBtnShadow);
    canvas.LineTo(right, bottom);
    canvas.LineTo(0, bottom);
    canvas.Font().Assign(Font());
    if (!Enabled())
        canvas.Font().SetColor(clGrayText);
    canvas.Brush().SetStyle(bsClear);
    TRect text = face;
    // Shifts the caption one pixel right and down without resizing its box, so it appears to move
    // with the pressed face.
    if (sunken)
        text = Rect(text.Left + 1, text.Top + 1, text.Right + 1, text.Bottom + 1);
    DrawTextA(canvas.Handle(), Caption().c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
