/*
 * Answers where the cursor is, what is held down and which window or control is concerned. An
 * installed InputSource is asked first; without one the answers come from what InputTrack recorded
 * or from fixed defaults. The capture is always answered from the record. That record is shared by
 * all windows and holds plain pointers, so WindowGone has to run before a window goes away.
 */
#include "platform/controls/SystemInput.h"

#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"

namespace {

// Not owned: it must outlive its use here or be replaced, and null brings back the recorded
// answers.
const InputSource* installedSource = nullptr;

// What the controls' input has seen; the answers when no source is installed.
struct SeenInput {
    // In screen coordinates, unlike the client positions MouseRouter works with.
    TPoint cursor;
    TWinControl* windowUnderCursor = nullptr;
    TMouseButtons buttons;
    TWinControl* captureWindow = nullptr;
    TControl* captureControl = nullptr;
};

SeenInput& seen()
{
    static SeenInput state;
    return state;
}

std::uint16_t virtualKeyOf(TMouseButton Button)
{
    switch (Button) {
    case mbRight: return VK_RBUTTON;
    case mbMiddle: return VK_MBUTTON;
    default: return VK_LBUTTON;
    }
}

} // namespace

TPointerState InputSource::QueryPointer() const
{
    TPointerState state {CursorPos(), {}};
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle})
        if (KeyDown(virtualKeyOf(button)))
            state.Buttons.Include(button);
    return state;
}

void SetInputSource(const InputSource* Source)
{
    installedSource = Source;
}

const InputSource* CurrentInputSource()
{
    return installedSource;
}

TPoint GetCursorPos()
{
    return installedSource != nullptr ? installedSource->CursorPos() : seen().cursor;
}

std::int16_t GetKeyState(int VirtualKey)
{
    // The top bit makes the value negative, which is why callers such as MouseRouter::KeyFlags
    // test for less than 0.
    constexpr std::int16_t down = static_cast<std::int16_t>(0x8000);
    const auto key = static_cast<std::uint16_t>(VirtualKey);
    if (installedSource != nullptr)
        return installedSource->KeyDown(key) ? down : 0;
    // Only mouse buttons are recorded, so without a source every other key, Shift included, reads
    // as up.
    for (const TMouseButton button : {mbLeft, mbRight, mbMiddle})
        if (key == virtualKeyOf(button))
            return seen().buttons.Contains(button) ? down : 0;
    return 0;
}

TPointerState QueryPointer()
{
    return installedSource != nullptr ? installedSource->QueryPointer() : TPointerState {seen().cursor, seen().buttons};
}

TWinControl* WindowFromPoint(TPoint ScreenPos)
{
    if (installedSource != nullptr)
        return installedSource->WindowAtPos(ScreenPos);
    TWinControl* candidate = seen().windowUnderCursor;
    if (candidate == nullptr)
        return nullptr;
    // ScreenPos need not be the recorded cursor, so the one remembered window is checked to really
    // contain it.
    const TPoint local = candidate->ScreenToClient(ScreenPos);
    return candidate->ClientRect().Contains(local.X, local.Y) ? candidate : nullptr;
}

TWinControl* GetCapture()
{
    return seen().captureWindow;
}

TControl* GetCaptureControl()
{
    return seen().captureControl;
}

int GetDoubleClickTime()
{
    return installedSource != nullptr ? installedSource->DoubleClickTime() : 500;
}

int GetDoubleClickDistance()
{
    // Applied to each axis separately: after a press at x 10, one at 12 still pairs, one at 13
    // does not.
    return installedSource != nullptr ? installedSource->DoubleClickDistance() : 2;
}

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled)
{
    TWinControl* window = WindowFromPoint(Pos);
    if (window == nullptr)
        return nullptr;
    TControl* control = window->ControlAtPos(window->ScreenToClient(Pos), AllowDisabled, true);
    return control != nullptr ? control : window;
}

namespace InputTrack {

void MouseAt(TWinControl* Window, TPoint ScreenPos)
{
    seen().windowUnderCursor = Window;
    seen().cursor = ScreenPos;
}

void MouseLeft(TWinControl* Window)
{
    // A leave reported after the cursor has entered another window must not erase that newer
    // window.
    if (seen().windowUnderCursor == Window)
        seen().windowUnderCursor = nullptr;
}

void ButtonsHeld(TMouseButtons Buttons)
{
    seen().buttons = Buttons;
}

void CaptureChanged(TWinControl* Window, TControl* Control)
{
    if (Control != nullptr) {
        seen().captureWindow = Window;
        // Window and control are set and cleared together, and a release counts only from the
        // window on record, so one window cannot end another's capture.
        seen().captureControl = Control;
    } else if (seen().captureWindow == Window) {
        seen().captureWindow = nullptr;
        seen().captureControl = nullptr;
    }
}

void WindowGone(TWinControl* Window)
{
    MouseLeft(Window);
    CaptureChanged(Window, nullptr);
}

} // namespace InputTrack
