/*
 * Turns the events of a button into lines of text that a test can compare. WatchEvents puts
 * handlers on the control, and they all go through one lambda that reads the name, Down and the
 * state at the moment the event fires. The lines therefore show what a handler sees, not what
 * holds afterwards.
 */
#pragma once
// What buttons fire, written into an event log as tests read it back.
#include "platform/controls/TSpeedButton.h"
#include "shinebutton/ShineSpdBtn.h"
#include "tests/support/EventLog.h"

#include <string>

inline std::string StateName(TShineButtonState State)
{
    return *ShineButtonStateIdents().IdentOf(State);
}

// Writes "<Name>.<Event> Down=<True|False>[ <state>]" for every event of a button.
inline void WatchEvents(TControl& Control, EventLog& Log)
{
    // Both are held by reference, so the control and the log must outlive the handlers.
    auto line = [&Control, &Log](const char* Event) {
        std::string text = Control.Name() + "." + Event;
        if (auto* shine = dynamic_cast<TShineSpeedButton*>(&Control))
            text += std::string(" Down=") + (shine->Down() ? "True " : "False ") + StateName(shine->State());
        else if (auto* speed = dynamic_cast<TSpeedButton*>(&Control))
            text += std::string(" Down=") + (speed->Down() ? "True" : "False");
        Log.push_back(text);
    };
    Control.OnClick = [line](TObject*) { line("OnClick"); };
    Control.OnDblClick = [line](TObject*) { line("OnDblClick"); };
    Control.OnMouseDown = [line](TObject*, TMouseButton, TShiftState, int, int) { line("OnMouseDown"); };
    Control.OnMouseUp = [line](TObject*, TMouseButton, TShiftState, int, int) { line("OnMouseUp"); };
    // Entering and leaving are logged for shine buttons only.
    if (auto* shine = dynamic_cast<TShineSpeedButton*>(&Control)) {
        shine->OnMouseEnter = [line](TObject*, TShiftState, int, int) { line("OnMouseEnter"); };
        shine->OnMouseLeave = [line](TObject*, TShiftState, int, int) { line("OnMouseLeave"); };
    }
}
