#pragma once
// The mouse input rules of one window, owned by its windowed control. The
// window layer reports what the mouse did, in the window's client
// coordinates; the router decides which control gets which message:
//
// - a control under the cursor gets the mouse messages: the front-most
//   visible, enabled one, else the window itself; disabled and hidden
//   controls get nothing;
// - a left press that a control takes as a capture (csCaptureMouse) sends it
//   every mouse message until every button is up; the last release reaches
//   it with the capture already given up, as its click does;
// - a second press of the same button within the double-click time and
//   distance is a double-click message (the control's dispatch turns it into
//   a plain press unless it has csDoubleClicks);
// - a click is the left button going down and up on the same control;
// - CM_MOUSEENTER and CM_MOUSELEAVE go out when the control under the cursor
//   changes, disabled ones included; while captured, the capturing control
//   stays the one under the cursor.
#include "platform/base/TEvent.h"
#include "platform/graphics/TPoint.h"

#include <cstdint>

class TControl;
class TWinControl;

class MouseRouter {
public:
    explicit MouseRouter(TWinControl& Window);
    ~MouseRouter();
    MouseRouter(const MouseRouter&) = delete;
    MouseRouter& operator=(const MouseRouter&) = delete;

    // Time is in milliseconds on any steady clock: only differences count.
    void ButtonDown(TMouseButton Button, TPoint Pos, std::int64_t Time);
    void ButtonUp(TMouseButton Button, TPoint Pos);
    void Moved(TPoint Pos);
    // The cursor left the window, or another window came over it.
    void LeftWindow();

    TControl* CaptureControl() const { return FCapture; }
    // A control takes or drops the capture (TControl::SetMouseCapture).
    void SetCaptureControl(TControl* Control);
    // The control under the cursor as enter and leave last told it.
    TControl* MouseControl() const { return FMouseControl; }
    // A control went away, or was hidden or disabled: it keeps no capture,
    // and the control under the cursor is looked for again.
    void ControlGone(TControl* Control);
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
    void UpdateMouseControl();
    void TrackButton(TMouseButton Button, bool Down);
    bool AnyButtonDown() const { return FLeft || FRight || FMiddle; }

    TWinControl& FWindow;
    TControl* FCapture = nullptr;
    TControl* FMouseControl = nullptr;
    TControl* FLeftPressed = nullptr;
    LastPress FLastPress;
    TPoint FPos;
    bool FInside = false;
    bool FLeft = false, FRight = false, FMiddle = false;
};
