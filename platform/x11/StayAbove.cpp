#include "platform/x11/StayAbove.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 1, xcb_atom_t(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window manager that follows the desktop conventions announces itself on
// the root window. One may start or stop meanwhile, so the answer is kept a
// second, no longer; asked for each visibility change it would cost two
// round trips a step, as a window manager that shapes its frame after ours
// leaves the walking window partly covered for a moment at every step.
bool WindowManagerRuns(xcb_connection_t* connection)
{
    static xcb_atom_t check = XCB_ATOM_NONE; // an atom, once it exists, never changes
    static QElapsedTimer asked;
    static bool runs = false;
    if (asked.isValid() && asked.elapsed() < 1000)
        return runs;
    asked.start();
    if (check == XCB_ATOM_NONE)
        check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    runs = false;
    if (check == XCB_ATOM_NONE)
        return runs;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    runs = reply && xcb_get_property_value_length(reply.get()) >= 4;
    return runs;
}

// At most one raise per interval: two windows that both keep themselves on
// top would otherwise raise each other as fast as the server goes.
constexpr qint64 kRaiseInterval = 200;

} // namespace

StayAbove::StayAbove(QWidget& Window) : FWindow(Window)
{
    FPendingRaise.setSingleShot(true);
    QObject::connect(&FPendingRaise, &QTimer::timeout, [this] {
        if (FWindow.isVisible())
            RaiseNow();
    });
}

void StayAbove::Watch()
{
    xcb_connection_t* connection = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    if (connection == nullptr || filters == nullptr)
        return;
    if (!FRegistered) {
        FRegistered = true;
        FRegistration = filters->Add(XCB_VISIBILITY_NOTIFY, [this](const xcb_generic_event_t& event) {
            return Covered(reinterpret_cast<const xcb_visibility_notify_event_t&>(event));
        });
    }
    // Qt does not ask for visibility changes: add them to the events it takes.
    // The window handle's id: the widget's own can name a native window that
    // was replaced when the window's flags changed.
    if (FWindow.windowHandle() == nullptr)
        return;
    const auto id = xcb_window_t(FWindow.windowHandle()->winId());
    const auto cookie = xcb_get_window_attributes(connection, id);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, cookie, nullptr), &std::free);
    if (!attributes)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}

bool StayAbove::Covered(const xcb_visibility_notify_event_t& Visibility)
{
    if (Visibility.state == XCB_VISIBILITY_UNOBSCURED)
        return false;
    const QWindow* handle = FWindow.windowHandle();
    if (handle == nullptr || Visibility.window != xcb_window_t(handle->winId()) || !FWindow.isVisible()
        || !FWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return false;
    // Our own menus and dialogs belong above the window.
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
        return false;
    if (!WindowManagerRuns(ApplicationX11Connection()))
        RaiseSoon();
    return false;
}

void StayAbove::RaiseSoon()
{
    if (!FSinceRaise.isValid() || FSinceRaise.elapsed() >= kRaiseInterval) {
        RaiseNow();
        return;
    }
    if (!FPendingRaise.isActive())
        FPendingRaise.start(int(kRaiseInterval - FSinceRaise.elapsed()));
}

// Outside Qt's handling of X events nothing sends the request at once.
void StayAbove::RaiseNow()
{
    FWindow.raise();
    if (xcb_connection_t* connection = ApplicationX11Connection())
        xcb_flush(connection);
    FSinceRaise.start();
}
