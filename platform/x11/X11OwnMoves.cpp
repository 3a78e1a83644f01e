#include "platform/x11/X11OwnMoves.h"

#include <QRect>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>

namespace {

// Notifications come in the order of the requests; one that never comes (a
// window manager that placed the window elsewhere) must not pile up.
constexpr std::size_t kMostPending = 16;

} // namespace

X11OwnMoves::X11OwnMoves(NativeEventFilters& Filters, xcb_connection_t* Server)
    : FServer(Server), FRegistration(Filters.Add(XCB_CONFIGURE_NOTIFY, [this](const xcb_generic_event_t& event) {
          return Notified(reinterpret_cast<const xcb_configure_notify_event_t&>(event));
      }))
{}

void X11OwnMoves::Move(xcb_window_t Window, QWindow& Handle, int X, int Y)
{
    const std::uint32_t position[] = {std::uint32_t(X), std::uint32_t(Y)};
    xcb_configure_window(FServer, Window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, position);
    if (FWindow != Window)
        FPlaces.clear();
    FWindow = Window;
    FHandle = &Handle;
    if (FPlaces.size() >= kMostPending)
        FPlaces.pop_front();
    // X keeps positions in 16 bits, and so does the notification.
    const QPoint place {std::int16_t(X), std::int16_t(Y)};
    FPlaces.push_back(place);
    // Qt records at once what its own handling of the notification would.
    if (QPlatformWindow* platform = Handle.handle()) {
        const QRect moved(place, platform->geometry().size());
        platform->QPlatformWindow::setGeometry(moved);
        QWindowSystemInterface::handleGeometryChange(&Handle, moved);
    }
}

bool X11OwnMoves::Notified(const xcb_configure_notify_event_t& Configure)
{
    if (Configure.event != Configure.window || Configure.window != FWindow || !FHandle || FHandle->handle() == nullptr)
        return false;
    const QPoint place(Configure.x, Configure.y);
    const auto sent = std::find(FPlaces.begin(), FPlaces.end(), place);
    const QRect before = FHandle->handle()->geometry();
    if (sent == FPlaces.end() || before.size() != QSize(Configure.width, Configure.height)) {
        // Someone else's change, or one Qt asked for: what Qt hears from
        // now on is newer than any place of ours still waiting.
        FPlaces.clear();
        return false;
    }
    // Qt was told when the move was sent.
    FPlaces.erase(FPlaces.begin(), sent + 1);
    return true;
}
