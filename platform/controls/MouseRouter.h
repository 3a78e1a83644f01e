#pragma once
// The mouse input rules of one window, owned by its windowed control. The
// window layer reports what the mouse did, in the window's client
// coordinates, each time with the buttons the system says are held once the
// event is through; the router decides which control gets which message:
//
// - the buttons held are the system's, never a count of the presses and
//   releases seen: a release that never came (a popup menu, a modal loop or
//   another client's grab took it) shows as a button no longer held, in the
//   next event or when the window layer asks the router to settle; the
//   message flags (MK_LBUTTON ...) are these buttons;
// - a control under the cursor gets the mouse messages: the front-most
//   visible, enabled one, else the window itself; disabled and hidden
//   controls get nothing;
// - a left press that a control takes as a capture (csCaptureMouse) sends it
//   every mouse message until every button is up, also while it is disabled
//   or hidden meanwhile, so that its releases reach it; the last release
//   reaches it with the capture already given up, as its click does; a
//   control that leaves the window loses the capture at once;
// - a release that never came is handed to the control its press went to,
//   at the cursor's place as the router learns of it, and clicks nothing:
//   no one knows where the button really came up;
// - a click is the left button going down and up on the same control, which
//   is still enabled and visible at the release and sees it inside itself;
// - a second press of the same button within the double-click time and
//   distance is a double-click message (the control's dispatch turns it into
//   a plain press unless it has csDoubleClicks);
// - CM_MOUSEENTER and CM_MOUSELEAVE go out when the control under the cursor
//   changes, disabled ones included, also while a control holds the capture:
//   dragging a pressed control out leaves it at once and coming back enters
//   it again. A press or release where the cursor already is changes nothing.
//   When a capture ends over another control, that control gets a move.
#include "platform/base/TEvent.h"
#include "platform/controls/SystemInput.h"
#include "platform/graphics/TPoint.h"

#include <array>
#include <cstdint>

class TControl;
class TWinControl;

class MouseRouter {
public:
    explicit MouseRouter(TWinControl& Window);
    ~MouseRouter();
    MouseRouter(const MouseRouter&) = delete;
    MouseRouter& operator=(const MouseRouter&) = delete;

    // Held: the buttons down once the event is through, as the system has
    // them. Time is in milliseconds on any steady clock: only differences count.
    void ButtonDown(TMouseButton Button, TPoint Pos, std::int64_t Time, TMouseButtons Held);
    void ButtonUp(TMouseButton Button, TPoint Pos, TMouseButtons Held);
    void Moved(TPoint Pos, TMouseButtons Held);
    // The cursor left the window, or another window came over it.
    void LeftWindow();
    // Events may have gone elsewhere (a popup menu or a modal loop ran, the
    // window lost the pointer grab or the focus): asks the system where the
    // cursor is and which buttons are held, hands each release that never
    // came to its control, ends a capture whose buttons are all up, and
    // sends enter and leave for where the cursor really is.
    void SyncWithSystem();
    // Every window's router does so: for the end of a popup menu or a modal
    // loop, which may have taken releases that were its windows' own.
    static void SyncAllWithSystem();

    TControl* CaptureControl() const { return FCapture; }
    // A control takes or drops the capture (TControl::SetMouseCapture).
    void SetCaptureControl(TControl* Control);
    // The control under the cursor as enter and leave last told it.
    TControl* MouseControl() const { return FMouseControl; }
    // A control left the window (removed or destroyed): it keeps no capture,
    // hears of no release, and the control under the cursor is looked for again.
    void ControlGone(TControl* Control);
    // A control was hidden, disabled, moved or brought to the front.
    void ControlChanged(TControl* Control);

private:
    struct LastPress {
        TMouseButton button = mbLeft;
        TPoint pos;
        std::int64_t time = 0;
        bool valid = false;
    };

    TControl* TargetAt(TPoint Pos, bool AllowDisabled) const;
    TControl* Receiver(TPoint Pos) const;
    void Deliver(TControl* Target, unsigned Msg, TPoint Pos);
    bool IsDoubleClick(TMouseButton Button, TPoint Pos, std::int64_t Time) const;
    std::uintptr_t KeyFlags() const;
    void CursorAt(TPoint Pos);
    void ReleaseWhatIsNoLongerHeld(TMouseButtons StillHeld);
    void SetHeld(TMouseButtons Held);
    void EndCaptureOnceAllAreUp();
    void MoveToWhatIsUnder(const TControl* Released);
    void UpdateMouseControl();
    TControl*& PressedOn(TMouseButton Button) { return FPressedOn[static_cast<std::size_t>(Button)]; }

    TWinControl& FWindow;
    TControl* FCapture = nullptr;
    TControl* FMouseControl = nullptr;
    // The control each held button's press went to, which its release is owed.
    std::array<TControl*, 3> FPressedOn {};
    LastPress FLastPress;
    TPoint FPos;
    bool FInside = false;
    TMouseButtons FHeld;
};
