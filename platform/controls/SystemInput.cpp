/*
 * Answers the controls' questions about the cursor, key state, capture and drag target. With an
 * input source installed, most answers are passed on from it; otherwise they come from one shared
 * record that the InputTrack functions fill as mouse input arrives. The capture is the exception:
 * it is read from that record even while a source is installed, so capture changes have to be
 * reported through InputTrack in both cases.
 */
#include "platform/controls/SystemInput.h"

#include "platform/controls/TWinControl.h"
#include "platform/controls/VirtualKeyCodes.h"

namespace {

const InputSource* installedSource = nullptr;

// What the controls' input has seen; the answers when no source is installed.
struct SeenInput {
    TPoint cursor;
    TWinControl* windowUnderCursor = nullptr;
    bool left = false, right = false, middle = false;
    TWinControl* captureWindow = nullptr;
    TControl* captureControl = nullptr;
};

SeenInput& seen()
{
    // Built on the first call, so code that runs during static initialization can use it too.
    // There is one record for the whole process, with no lock around it.
    static SeenInput state;
    return state;
}

} // namespace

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
    // As a signed 16-bit value this is -32768, which is why callers test for a result below zero.
    constexpr std::int16_t down = static_cast<std::int16_t>(0x8000);
    const auto key = static_cast<std::uint16_t>(VirtualKey);
    if (installedSource != nullptr)
        return installedSource->KeyDown(key) ? down : 0;
    switch (key) {
    case VK_LBUTTON: return seen().left ? down : 0;
    case VK_RBUTTON: return seen().right ? down : 0;
    case VK_MBUTTON: return seen().middle ? down : 0;
    // Without a source only the three mouse buttons are known, so Shift, Ctrl and Alt read as up.
    default: return 0;
    }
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
    return installedSource != nullptr ? installedSource->DoubleClickDistance() : 2;
}

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled)
{
    TWinControl* window = nullptr;
    if (installedSource != nullptr) {
        window = installedSource->WindowAtPos(Pos);
    } else if (seen().windowUnderCursor != nullptr) {
        TWinControl* candidate = seen().windowUnderCursor;
        // Pos need not be the recorded cursor position, so the remembered window counts only if
        // its client area really holds the point.
        const TPoint local = candidate->ScreenToClient(Pos);
        if (candidate->ClientRect().Contains(local.X, local.Y))
            window = candidate;
    }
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
    // A window may report the mouse leaving after another has reported it arriving. The comparison
    // keeps such a late report from erasing the newer window.
    if (seen().windowUnderCursor == Window)
        seen().windowUnderCursor = nullptr;
}

void ButtonsDown(std::uint16_t VirtualKey, bool Down)
{
    switch (VirtualKey) {
    case VK_LBUTTON: seen().left = Down; break;
    case VK_RBUTTON: seen().right = Down; break;
    case VK_MBUTTON: seen().middle = Down; break;
    default: break;
    }
}

void CaptureChanged(TWinControl* Window, TControl* Control)
{
    // A new holder replaces the old one whatever window it is in, but a release (null Control)
    // counts only from the window on record.
    if (Control != nullptr) {
        seen().captureWindow = Window;
        seen().captureControl = Control;
    } else if (seen().captureWindow == Window) {
        seen().captureWindow = nullptr;
        seen().captureControl = nullptr;
    }
}

void WindowGone(TWinControl* Window)
{
    // The record holds plain pointers, so both are dropped here if they refer to this window; the
    // null control selects the release branch of CaptureChanged.
    MouseLeft(Window);
    CaptureChanged(Window, nullptr);
}

} // namespace InputTrack
