#include "platform/controls/MouseRouter.h"

#include "platform/controls/Messages.h"
#include "platform/controls/SystemInput.h"
#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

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

std::vector<MouseRouter*>& liveRouters()
{
    static std::vector<MouseRouter*> routers;
    return routers;
}

} // namespace

MouseRouter::MouseRouter(TWinControl& Window) : FWindow(Window)
{
    liveRouters().push_back(this);
}

MouseRouter::~MouseRouter()
{
    std::erase(liveRouters(), this);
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

std::uintptr_t MouseRouter::KeyFlags() const
{
    std::uintptr_t flags = 0;
    if (FHeld.Contains(mbLeft))
        flags |= MK_LBUTTON;
    if (FHeld.Contains(mbRight))
        flags |= MK_RBUTTON;
    if (FHeld.Contains(mbMiddle))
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

void MouseRouter::CursorAt(TPoint Pos)
{
    FPos = Pos;
    FInside = true;
    InputTrack::MouseAt(&FWindow, FWindow.ClientToScreen(Pos));
}

void MouseRouter::SetHeld(TMouseButtons Held)
{
    FHeld = Held;
    InputTrack::ButtonsHeld(Held);
}

void MouseRouter::EndCaptureOnceAllAreUp()
{
    if (FHeld.Empty() && FCapture != nullptr) {
        FCapture = nullptr;
        InputTrack::CaptureChanged(&FWindow, nullptr);
    }
}

// Each button the router took as held that the system no longer holds came
// up where the router could not see it: its control still hears of it.
void MouseRouter::ReleaseWhatIsNoLongerHeld(TMouseButtons StillHeld)
{
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        if (!FHeld.Contains(button) || StillHeld.Contains(button))
            continue;
        SetHeld(TMouseButtons(FHeld).Exclude(button));
        TControl* target = std::exchange(PressedOn(button), nullptr);
        if (target != nullptr && button == mbLeft)
            target->FClicked = false;
        EndCaptureOnceAllAreUp();
        if (target != nullptr)
            Deliver(target, upMessage(button), FPos);
    }
}

void MouseRouter::ButtonDown(TMouseButton Button, TPoint Pos, std::int64_t Time, TMouseButtons Held)
{
    CursorAt(Pos);
    // Held down already, it must have come up unseen before this press.
    ReleaseWhatIsNoLongerHeld(TMouseButtons(Held).Exclude(Button));
    SetHeld(Held);
    // The press after a double click starts a new pair.
    const bool isDouble = IsDoubleClick(Button, Pos, Time);
    FLastPress = {Button, Pos, Time, !isDouble};
    TControl* target = Receiver(Pos);
    TControl*& pressedOn = PressedOn(Button);
    // Only the control the left button went down on can count a click.
    if (Button == mbLeft && pressedOn != nullptr && pressedOn != target)
        pressedOn->FClicked = false;
    pressedOn = target;
    if (target == nullptr)
        return;
    Deliver(target, downMessage(Button, isDouble), Pos);
    UpdateMouseControl();
}

void MouseRouter::ButtonUp(TMouseButton Button, TPoint Pos, TMouseButtons Held)
{
    FPos = Pos;
    ReleaseWhatIsNoLongerHeld(TMouseButtons(Held).Include(Button));
    TControl* target = Receiver(Pos);
    TControl* pressedOn = std::exchange(PressedOn(Button), nullptr);
    if (Button == mbLeft && pressedOn != nullptr
        && (pressedOn != target || !pressedOn->Enabled() || !pressedOn->Visible()))
        pressedOn->FClicked = false;
    SetHeld(Held);
    // The last release still goes to the capturing control, which no longer
    // holds the capture while it handles it (and its click).
    TControl* const captured = FCapture;
    EndCaptureOnceAllAreUp();
    if (target != nullptr)
        Deliver(target, upMessage(Button), Pos);
    UpdateMouseControl();
    if (captured != nullptr && FCapture == nullptr)
        MoveToWhatIsUnder(captured);
}

// The capture gone, the control under the cursor hears of the mouse, as the
// system tells the window under it: a control entered while another held
// the capture takes its hover look now, not at the next move.
void MouseRouter::MoveToWhatIsUnder(const TControl* Released)
{
    if (!FInside)
        return;
    TControl* under = Receiver(FPos);
    if (under != nullptr && under != Released)
        Deliver(under, WM_MOUSEMOVE, FPos);
}

void MouseRouter::Moved(TPoint Pos, TMouseButtons Held)
{
    CursorAt(Pos);
    ReleaseWhatIsNoLongerHeld(Held);
    SetHeld(Held);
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

void MouseRouter::SyncWithSystem()
{
    const TPointerState now = QueryPointer();
    FPos = FWindow.ScreenToClient(now.Cursor);
    FInside = WindowFromPoint(now.Cursor) == &FWindow;
    TControl* const captured = FCapture;
    ReleaseWhatIsNoLongerHeld(now.Buttons);
    SetHeld(now.Buttons);
    EndCaptureOnceAllAreUp();
    UpdateMouseControl();
    if (captured != nullptr && FCapture == nullptr)
        MoveToWhatIsUnder(captured);
}

void MouseRouter::SyncAllWithSystem()
{
    // What a router sends may run handlers that close other windows.
    const std::vector<MouseRouter*> routers = liveRouters();
    for (MouseRouter* router : routers)
        if (std::find(liveRouters().begin(), liveRouters().end(), router) != liveRouters().end())
            router->SyncWithSystem();
}

void MouseRouter::SetCaptureControl(TControl* Control)
{
    if (Control == FCapture)
        return;
    FCapture = Control;
    InputTrack::CaptureChanged(&FWindow, Control);
}

void MouseRouter::ControlGone(TControl* Control)
{
    for (TControl*& pressedOn : FPressedOn)
        if (pressedOn == Control)
            pressedOn = nullptr;
    // A control going away hears no leave.
    if (FMouseControl == Control)
        FMouseControl = nullptr;
    if (FCapture == Control)
        SetCaptureControl(nullptr);
    UpdateMouseControl();
}

// A capturing control that is disabled or hidden keeps the capture: its
// releases must reach it, or it would still look pressed when it comes back.
void MouseRouter::ControlChanged(TControl*)
{
    UpdateMouseControl();
}

void MouseRouter::UpdateMouseControl()
{
    const bool overClient = FInside && FWindow.ClientRect().Contains(FPos.X, FPos.Y);
    TControl* next = overClient ? TargetAt(FPos, true) : nullptr;
    if (next == FMouseControl)
        return;
    TControl* previous = FMouseControl;
    FMouseControl = next;
    if (previous != nullptr)
        previous->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave's handler may have moved on already.
    if (next != nullptr && FMouseControl == next)
        next->Perform(CM_MOUSEENTER, 0, 0);
}
