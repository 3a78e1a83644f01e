/*
 * Gathers one window's expose events into a rectangle and, when a series ends, copies that
 * rectangle from the picture last given to AnswerFrom.
 */
#include "platform/x11/X11Exposures.h"

#include <QWindow>

X11Exposures::X11Exposures(NativeEventFilters& Filters, xcb_connection_t* Server)
    : FServer(Server), FRegistration(Filters.Add(XCB_EXPOSE, [this](const xcb_generic_event_t& event) {
          return Exposed(reinterpret_cast<const xcb_expose_event_t&>(event));
      }))
{}

void X11Exposures::AnswerFrom(xcb_window_t Window, QWindow* Handle, xcb_pixmap_t Picture, xcb_gcontext_t Context)
{
    // A box gathered for another window is void; a new picture for the same window keeps it, so a
    // series under way is still copied whole.
    if (Window != FWindow)
        FExposed = QRect();
    FWindow = Window;
    FHandle = Handle;
    FPicture = Picture;
    FContext = Context;
}

bool X11Exposures::Exposed(const xcb_expose_event_t& Expose)
{
    if (Expose.window != FWindow || !FHandle || FPicture == XCB_NONE)
        return false;
    // One copy for each series of exposures: their bounding box.
    FExposed = FExposed.united(QRect(Expose.x, Expose.y, Expose.width, Expose.height));
    // The count says how many exposures still follow: with 2, 1, 0 only the third event copies.
    if (Expose.count == 0) {
        const QRect r = FExposed;
        xcb_copy_area(FServer, FPicture, FWindow, FContext, std::int16_t(r.x()), std::int16_t(r.y()),
                      std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height()));
        xcb_flush(FServer);
        FExposed = QRect();
    }
    return FHandle->isExposed();
}
