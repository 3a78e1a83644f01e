#pragma once
// A window's mouse router driven as the window system drives it: every
// press, release and move carries the buttons held once it is through, as
// this stand-in for the system keeps them. A test that loses a release on
// purpose changes Held (or an installed input source) behind the router's back.
#include "platform/controls/MouseRouter.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "tests/support/ScriptedInput.h"

#include <cstdint>

class TSystemMouse {
public:
    void Press(MouseRouter& Router, TMouseButton Button, TPoint At, std::int64_t Time = 0)
    {
        Held.Include(Button);
        Router.ButtonDown(Button, At, Time, Held);
    }
    void Release(MouseRouter& Router, TMouseButton Button, TPoint At)
    {
        Held.Exclude(Button);
        Router.ButtonUp(Button, At, Held);
    }
    void Move(MouseRouter& Router, TPoint At) { Router.Moved(At, Held); }
    // Window's router syncs with this system, whose cursor is at At in the
    // window's client coordinates.
    void Sync(TWinControl& Window, TPoint At) const
    {
        TScriptedInput input;
        input.Window = &Window;
        input.Cursor = Window.ClientToScreen(At);
        if (Held.Contains(mbLeft))
            input.Held.insert(VK_LBUTTON);
        if (Held.Contains(mbRight))
            input.Held.insert(VK_RBUTTON);
        if (Held.Contains(mbMiddle))
            input.Held.insert(VK_MBUTTON);
        const InputSource* before = CurrentInputSource();
        SetInputSource(&input);
        Window.MouseInput().SyncWithSystem();
        SetInputSource(before);
    }

    TMouseButtons Held;
};
