#pragma once
// Staying above other windows on an X display with no window manager, where
// nothing honours the "stay above" state: the window raises itself whenever
// another window comes to cover it, and when the window manager goes (which
// leaves the windows it managed stacked as it had them). While a window
// manager runs the window does not hear of being covered at all.
#include "platform/x11/NativeEventFilters.h"
#include "platform/x11/SelectionOwnerWatch.h"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

class StayAbove {
public:
    explicit StayAbove(QWidget& Window);

    // Watches the window from now on; does nothing off X11. Call again after
    // the native window has been made anew.
    void Watch();

private:
    // Adds visibility changes to the window's events, or takes them out.
    void HearVisibility(bool Hear);
    bool Covered(const xcb_visibility_notify_event_t& Visibility);
    // Whether nothing else keeps the window above: no window manager runs
    // and none of our menus and dialogs is to be above it.
    bool KeepsItselfAbove() const;
    void RaiseSoon();
    void RaiseNow();

    QWidget& FWindow;
    NativeEventFilters::Registration FRegistration;
    SelectionOwnerWatch::Subscription FWindowManagerChanges;
    bool FRegistered = false;
    QElapsedTimer FSinceRaise;
    QTimer FPendingRaise;
};
