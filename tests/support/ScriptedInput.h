#pragma once
// The system's input as a test scripts it instead of the window system: the
// cursor, the keys and buttons held, the window under a point and the
// double-click limits. Install it with SetInputSource and take it out again.
#include "platform/controls/SystemInput.h"
#include "platform/controls/TWinControl.h"

#include <cstdint>
#include <set>

class TScriptedInput : public InputSource {
public:
    TPoint CursorPos() const override { return Cursor; }
    bool KeyDown(std::uint16_t VirtualKey) const override { return Held.count(VirtualKey) != 0; }
    // Window, where its client area covers the point.
    TWinControl* WindowAtPos(TPoint ScreenPos) const override
    {
        if (Window == nullptr)
            return nullptr;
        const TPoint local = Window->ScreenToClient(ScreenPos);
        return Window->ClientRect().Contains(local.X, local.Y) ? Window : nullptr;
    }
    int DoubleClickTime() const override { return DoubleClickMs; }
    int DoubleClickDistance() const override { return 4; }

    TPoint Cursor;
    std::set<std::uint16_t> Held;
    TWinControl* Window = nullptr;
    int DoubleClickMs = 500;
};
