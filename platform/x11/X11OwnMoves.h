#pragma once
// A move of ours, sent as one configure of the position alone (Qt's own
// call also rewrites the window manager's size hints), and told to Qt when
// it is sent. The server tells of each such move with a ConfigureNotify;
// Qt, taking it, asks the server four times where the window and its frame
// are, a round trip each: forty waits a second for news we sent ourselves.
// So a notification of a place we moved the window to, at its known size,
// goes no further; any other (a window manager's move, a resize) goes to Qt
// as before.
#include "platform/x11/NativeEventFilters.h"

#include <QPoint>
#include <QPointer>

#include <deque>

class QWindow;

class X11OwnMoves {
public:
    X11OwnMoves(NativeEventFilters& Filters, xcb_connection_t* Server);

    // Moves the window's top-left corner here, in device pixels.
    void Move(xcb_window_t Window, QWindow& Handle, int X, int Y);

private:
    bool Notified(const xcb_configure_notify_event_t& Configure);

    xcb_connection_t* FServer;
    xcb_window_t FWindow = XCB_NONE;
    QPointer<QWindow> FHandle;
    // The places sent and not yet notified, oldest first.
    std::deque<QPoint> FPlaces;
    NativeEventFilters::Registration FRegistration;
};
