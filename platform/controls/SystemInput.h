#pragma once
// The system's input calls the controls are written against: the cursor, the
// state of keys and mouse buttons, the capture and the window under a point.
//
// The window layer installs the real answers (an InputSource); without one,
// the answers come from what the controls' own mouse input has seen, which
// is what tests on plain data drive.
#include "platform/base/TEvent.h"
#include "platform/graphics/TPoint.h"

#include <cstdint>

class TControl;
class TWinControl;

// The mouse buttons held down.
using TMouseButtons = TSet<TMouseButton>;

// Where the cursor is (in screen coordinates) and which buttons are held, now.
struct TPointerState {
    TPoint Cursor;
    TMouseButtons Buttons;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    // In screen coordinates.
    virtual TPoint CursorPos() const = 0;
    // For the mouse buttons and Shift, Ctrl and Alt (VK_LBUTTON ... VK_MENU).
    virtual bool KeyDown(std::uint16_t VirtualKey) const = 0;
    // The top-level windowed control whose window shows at the screen point, or null.
    virtual TWinControl* WindowAtPos(TPoint ScreenPos) const = 0;
    virtual int DoubleClickTime() const = 0; // milliseconds
    virtual int DoubleClickDistance() const = 0; // pixels either way
    // The pointer as the system has it at this moment, whatever events were
    // delivered or lost; by default from CursorPos and KeyDown.
    virtual TPointerState QueryPointer() const;
};

// Null goes back to the answers from the controls' own input. The caller keeps Source alive.
void SetInputSource(const InputSource* Source);
const InputSource* CurrentInputSource();

TPoint GetCursorPos();
// The pointer now, asked of the system; without a source, as last seen.
TPointerState QueryPointer();
// The top-level windowed control whose window shows at the screen point, or null.
TWinControl* WindowFromPoint(TPoint ScreenPos);
// The high bit (the value is negative) while the key or button is down.
std::int16_t GetKeyState(int VirtualKey);
// The windowed control whose mouse input is captured, or null.
TWinControl* GetCapture();
// The control that holds that capture (a child of it, or the window itself).
TControl* GetCaptureControl();
int GetDoubleClickTime();
int GetDoubleClickDistance();

// The control under the screen point: the front-most child at the point of the
// window there, disabled ones too when asked, else that window; null off our windows.
TControl* FindDragTarget(TPoint Pos, bool AllowDisabled);

// What the controls' own input reports, for the answers above without a source.
namespace InputTrack {
void MouseAt(TWinControl* Window, TPoint ScreenPos);
void MouseLeft(TWinControl* Window);
void ButtonsHeld(TMouseButtons Buttons);
void CaptureChanged(TWinControl* Window, TControl* Control);
void WindowGone(TWinControl* Window);
} // namespace InputTrack
