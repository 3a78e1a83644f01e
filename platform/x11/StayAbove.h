#pragma once
// Staying above other windows on an X display with no window manager, where
// nothing honours the "stay above" state: the window raises itself whenever
// another window comes to cover it.
#include "platform/x11/NativeEventFilters.h"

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
    bool Covered(const xcb_visibility_notify_event_t& Visibility);
    void RaiseSoon();
    void RaiseNow();

    QWidget& FWindow;
    NativeEventFilters::Registration FRegistration;
    bool FRegistered = false;
    QElapsedTimer FSinceRaise;
    QTimer FPendingRaise;
};
