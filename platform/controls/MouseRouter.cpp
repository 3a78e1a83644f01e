/*
 * Turns raw mouse reports for one window into messages for its controls. Each report first updates
 * the stored position or button state, then picks a receiver by capture or hit test, delivers to
 * it, and finally works out which control the cursor is on. Handlers may call back into the router
 * to take the capture or report a control gone, so state is changed before messages go out.
 * InputTrack is told of position, button and capture changes along the way.
 */
#include "platform/controls/MouseRouter.h"

#include "platform/controls/Messages.h"
#include "platform/controls/SystemInput.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"

#include <cstdlib>

namespace {

unsigned downMessage(TMouseButton Button, bool Double)
{
    switch (Button) {
    case mbRight: return Double ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN;
    case mbMiddle: return Double ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN;
    default: return Double ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
    }
}

unsigned upMessage(TMouseButton Button)
{
    switch (Button) {
    case mbRight: return WM_RBUTTONUP;
    case mbMiddle: return WM_MBUTTONUP;
    default: return WM_LBUTTONUP;
    }
}

} // namespace

MouseRouter::MouseRouter(TWinControl& Window) : FWindow(Window)
{}

MouseRouter::~MouseRouter()
{
    InputTrack::WindowGone(&FWindow);
}

TControl* MouseRouter::TargetAt(TPoint Pos, bool AllowDisabled) const
{
    // Starts from the window itself, so the result is never null. Each step shifts the point into
    // the child's coordinates: (50,40) over a child at (30,10) is searched inside it as (20,30).
    TControl* found = &FWindow;
    TWinControl* container = &FWindow;
    TPoint local = Pos;
    // Down through windowless containers to the front-most control at the point.
    while (container != nullptr) {
        TControl* child = container->ControlAtPos(local, AllowDisabled, true);
        if (child == nullptr)
            break;
        found = child;
        local = {local.X - child->Left(), local.Y - child->Top()};
        container = dynamic_cast<TWinControl*>(child);
    }
    return found;
}

TControl* MouseRouter::Receiver(TPoint Pos) const
{
    // Capture overrides position. Otherwise the result is null only if the control found, possibly
    // the window itself, is disabled or hidden.
    if (FCapture != nullptr)
        return FCapture;
    TControl* target = TargetAt(Pos, false);
    return target->Enabled() && target->Visible() ? target : nullptr;
}

void MouseRouter::Deliver(TControl* Target, unsigned Msg, TPoint Pos)
{
    // During capture the point may lie outside Target: an x of -3 is packed as 0xFFFD and
    // MousePosX reads it back as -3.
    const TPoint origin = Target->OriginIn(FWindow);
    Target->Perform(Msg, KeyFlags(), MakeMousePos(Pos.X - origin.X, Pos.Y - origin.Y));
}

// Button flags come from the router's own state, so TrackButton has to run before Deliver: a left
// press then carries MK_LBUTTON and its release does not. GetKeyState is negative while a key is
// held.
std::uintptr_t MouseRouter::KeyFlags() const
{
    std::uintptr_t flags = 0;
    if (FLeft)
        flags |= MK_LBUTTON;
    if (FRight)
        flags |= MK_RBUTTON;
    if (FMiddle)
        flags |= MK_MBUTTON;
    if (GetKeyState(VK_SHIFT) < 0)
        flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        flags |= MK_CONTROL;
    return flags;
}

bool MouseRouter::IsDoubleClick(TMouseButton Button, TPoint Pos, std::int64_t Time) const
{
    const int distance = GetDoubleClickDistance();
    // A time earlier than the last press never pairs. The distance limit applies to each axis
    // separately.
    return FLastPress.valid && FLastPress.button == Button && Time >= FLastPress.time
           && Time - FLastPress.time <= GetDoubleClickTime() && std::abs(Pos.X - FLastPress.pos.X) <= distance
           && std::abs(Pos.Y - FLastPress.pos.Y) <= distance;
}

void MouseRouter::TrackButton(TMouseButton Button, bool Down)
{
    switch (Button) {
    case mbLeft:
        FLeft = Down;
        InputTrack::ButtonsDown(VK_LBUTTON, Down);
        break;
    case mbRight:
        FRight = Down;
        InputTrack::ButtonsDown(VK_RBUTTON, Down);
        break;
    case mbMiddle:
        FMiddle = Down;
        InputTrack::ButtonsDown(VK_MBUTTON, Down);
        break;
    }
}

void MouseRouter::ButtonDown(TMouseButton Button, TPoint Pos, std::int64_t Time)
{
    FPos = Pos;
    FInside = true;
    InputTrack::MouseAt(&FWindow, FWindow.ClientToScreen(Pos));
    // The press after a double click starts a new pair.
    const bool isDouble = IsDoubleClick(Button, Pos, Time);
    // Four quick presses on one spot go plain, double, plain, double, because a double is stored
    // as not valid for pairing.
    FLastPress = {Button, Pos, Time, !isDouble};
    TrackButton(Button, true);
    // Press history and button state are already recorded, so they stay right even when nobody
    // receives the message.
    TControl* target = Receiver(Pos);
    if (target == nullptr)
        return;
    if (Button == mbLeft) {
        // A left press on another control cancels a click still pending on the earlier one.
        // FLeftPressed is set before delivery so that a ControlGone from the handler can still
        // clear it.
        if (FLeftPressed != nullptr && FLeftPressed != target)
            FLeftPressed->FClicked = false;
        FLeftPressed = target;
    }
    Deliver(target, downMessage(Button, isDouble), Pos);
    // Runs after delivery because the press may have captured the mouse.
    UpdateMouseControl();
}

void MouseRouter::ButtonUp(TMouseButton Button, TPoint Pos)
{
    FPos = Pos;
    TrackButton(Button, false);
    // Chosen before the capture is dropped below; afterwards Receiver would go by position alone.
    TControl* target = Receiver(Pos);
    if (Button == mbLeft) {
        // Only the control the left button went down on can count a click.
        if (FLeftPressed != nullptr && FLeftPressed != target)
            FLeftPressed->FClicked = false;
        FLeftPressed = nullptr;
    }
    // The last release still goes to the capturing control, which no longer
    // holds the capture while it handles it (and its click).
    if (!AnyButtonDown() && FCapture != nullptr) {
        FCapture = nullptr;
        InputTrack::CaptureChanged(&FWindow, nullptr);
    }
    if (target != nullptr)
        Deliver(target, upMessage(Button), Pos);
    UpdateMouseControl();
}

void MouseRouter::Moved(TPoint Pos)
{
    FPos = Pos;
    FInside = true;
    InputTrack::MouseAt(&FWindow, FWindow.ClientToScreen(Pos));
    if (TControl* target = Receiver(Pos))
        Deliver(target, WM_MOUSEMOVE, Pos);
    UpdateMouseControl();
}

void MouseRouter::LeftWindow()
{
    // A capturing control remains the mouse control even now; without capture the current one gets
    // its leave.
    FInside = false;
    InputTrack::MouseLeft(&FWindow);
    UpdateMouseControl();
}

void MouseRouter::SetCaptureControl(TControl* Control)
{
    if (Control == FCapture)
        return;
    FCapture = Control;
    InputTrack::CaptureChanged(&FWindow, Control);
    // Only a dropped capture triggers a new look-up here. After taking one, the mouse control is
    // brought up to date by the next report or at the end of the press being handled.
    if (Control == nullptr)
        UpdateMouseControl();
}

void MouseRouter::ControlGone(TControl* Control)
{
    // The pointers are cleared before the new look-up so that no message goes to Control through
    // them. The look-up hit-tests again, so ControlAtPos must no longer find Control by then.
    if (FLeftPressed == Control)
        FLeftPressed = nullptr;
    // A control going away hears no leave.
    if (FMouseControl == Control)
        FMouseControl = nullptr;
    if (FCapture == Control)
        SetCaptureControl(nullptr);
    else
        UpdateMouseControl();
}

void MouseRouter::ControlChanged(TControl* Control)
{
    // Losing visibility or enablement ends a capture; any other change only repeats the look-up,
    // as when a hidden control uncovers the one behind it.
    if (FCapture == Control && (!Control->Visible() || !Control->Enabled()))
        SetCaptureControl(nullptr);
    else
        UpdateMouseControl();
}

void MouseRouter::UpdateMouseControl()
{
    // Capture comes first, then the hit test while the cursor is inside, else none. Disabled
    // controls are allowed, so they get enter and leave though no mouse messages.
    TControl* next = FCapture != nullptr ? FCapture : FInside ? TargetAt(FPos, true) : nullptr;
    if (next == FMouseControl)
        return;
    TControl* previous = FMouseControl;
    // Stored before the leave goes out, so a nested call from its handler compares against the new
    // control and does not send the leave twice.
    FMouseControl = next;
    if (previous != nullptr)
        previous->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave's handler may have moved on already.
    if (next != nullptr && FMouseControl == next)
        next->Perform(CM_MOUSEENTER, 0, 0);
}
