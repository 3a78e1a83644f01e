/*
 * Lets a group member react to another button's announcement by taking over its AllowAllUp and
 * giving up its own latch when both are down.
 */
#include "platform/controls/TGroupButton.h"

#include "platform/controls/TSpeedButton.h"

bool TGroupButton::HearButtonPressed(const TMessage& Message, const TControl* Own)
{
    const auto* sender = reinterpret_cast<const TSpeedButton*>(Message.LParam);
    if (Message.WParam != static_cast<std::uintptr_t>(FGroupIndex) || sender == nullptr || sender == Own)
        return false;
    const bool raised = sender->Down() && FDown;
    if (raised)
        FDown = false;
    // Copied even when nothing was raised, so the group agrees on it.
    FAllowAllUp = sender->AllowAllUp();
    return raised;
}
