#pragma once
// A window with three shine buttons in a row, driven through its mouse
// router as the window layer drives it, and a log of every event the buttons
// fire with the button's Down and state at that moment:
//
//      10   35 40   65 70   95            B1 (10,10)-(35,35)
//   10 +----+  +----+  +----+             B2 (40,10)-(65,35)
//      | B1 |  | B2 |  | B3 |             B3 (70,10)-(95,35)
//   35 +----+  +----+  +----+             Outside (150,80): the window itself
//
// The pure test window writes down repaint requests (Invalidate) and counts
// immediate repaints (Repaint) separately.
#include "platform/controls/SystemInput.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/controls/TWinControl.h"
#include "shinebutton/ShineSpdBtn.h"
#include "tests/support/ButtonEvents.h"
#include "tests/support/ManualTimerDriver.h"
#include "tests/support/SystemMouse.h"
#include "tests/support/TTestWindow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

inline constexpr TPoint InB1 {20, 20}, InB2 {50, 20}, InB3 {80, 20}, Outside {150, 80};

struct ButtonScene {
    ManualTimerDriver timers;
    EventLog log;
    std::unique_ptr<TTestWindow> window = std::make_unique<TTestWindow>(nullptr);
    std::unique_ptr<TShineSpeedButton> b1 = MakeButton("B1", 10);
    std::unique_ptr<TShineSpeedButton> b2 = MakeButton("B2", 40);
    std::unique_ptr<TShineSpeedButton> b3 = MakeButton("B3", 70);
    std::int64_t clock = 0;
    TSystemMouse system;

    ButtonScene()
    {
        window->SetBounds(0, 0, 200, 100);
        for (TShineSpeedButton* button : {b1.get(), b2.get(), b3.get()})
            button->SetParent(window.get());
    }
    ~ButtonScene()
    {
        SetInputSource(nullptr);
        b1.reset();
        b2.reset();
        b3.reset();
    }

    std::unique_ptr<TShineSpeedButton> MakeButton(const std::string& Name, int Left)
    {
        auto button = std::make_unique<TShineSpeedButton>(nullptr);
        button->SetName(Name);
        button->SetBounds(Left, 10, 25, 25);
        WatchEvents(*button, log);
        return button;
    }
    // The buttons of one group.
    void Group(std::int32_t Index, bool AllowAllUp = false)
    {
        for (TShineSpeedButton* button : {b1.get(), b2.get(), b3.get()}) {
            button->SetGroupIndex(Index);
            button->SetAllowAllUp(AllowAllUp);
        }
    }
    MouseRouter& mouse() { return window->MouseInput(); }
    void Press(TPoint At, TMouseButton Button = mbLeft, int Delay = 1000)
    {
        clock += Delay;
        system.Press(mouse(), Button, At, clock);
    }
    void Release(TPoint At, TMouseButton Button = mbLeft) { system.Release(mouse(), Button, At); }
    void Click(TPoint At, int Delay = 1000)
    {
        Press(At, mbLeft, Delay);
        Release(At);
    }
    void Move(TPoint At) { system.Move(mouse(), At); }
    void ResetCounts()
    {
        window->Invalidated.clear();
        window->Repaints = 0;
    }
};
