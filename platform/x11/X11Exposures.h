#pragma once
// Exposures of a window that shows a picture kept in the server, answered
// by a copy of the exposed part from the picture: passing them on would make
// Qt send its whole back buffer again. An exposure after the window was
// unmapped still reaches Qt too, which needs it to count the window as shown.
#include "platform/x11/NativeEventFilters.h"

#include <QPointer>
#include <QRect>

class QWindow;

class X11Exposures {
public:
    X11Exposures(NativeEventFilters& Filters, xcb_connection_t* Server);

    // From now on the window's exposures are copied from this picture.
    void AnswerFrom(xcb_window_t Window, QWindow* Handle, xcb_pixmap_t Picture, xcb_gcontext_t Context);
    void Stop() { FPicture = XCB_NONE; }

private:
    bool Exposed(const xcb_expose_event_t& Expose);

    xcb_connection_t* FServer;
    xcb_window_t FWindow = XCB_NONE;
    QPointer<QWindow> FHandle;
    xcb_pixmap_t FPicture = XCB_NONE;
    xcb_gcontext_t FContext = XCB_NONE;
    // The bounding box of a series of exposures so far.
    QRect FExposed;
    NativeEventFilters::Registration FRegistration;
};
