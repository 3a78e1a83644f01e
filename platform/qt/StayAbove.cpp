#include "platform/qt/StayAbove.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_connection_t* X11Connection()
{
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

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

QWidget* StayOnTopWindow(xcb_window_t id)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && widget->windowHandle() != nullptr && xcb_window_t(widget->windowHandle()->winId()) == id)
            return widget;
    return nullptr;
}

class CoveredWindowRaiser : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        if (visibility->state == XCB_VISIBILITY_UNOBSCURED)
            return false;
        // Our own menus and dialogs belong above the window.
        if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)
            return false;
        QWidget* window = StayOnTopWindow(visibility->window);
        if (window != nullptr && !WindowManagerRuns(X11Connection()))
            raiseSoon(window);
        return false;
    }

private:
    // At most one raise per interval: two windows that both keep themselves
    // on top would otherwise raise each other as fast as the server goes.
    void raiseSoon(QWidget* window)
    {
        constexpr qint64 interval = 200;
        if (!FSinceRaise.isValid() || FSinceRaise.elapsed() >= interval) {
            raiseNow(*window);
            return;
        }
        if (FRaisePending)
            return;
        FRaisePending = true;
        QPointer<QWidget> target(window);
        QTimer::singleShot(interval - FSinceRaise.elapsed(), [this, target] {
            FRaisePending = false;
            if (target && target->isVisible())
                raiseNow(*target);
        });
    }

    // Outside Qt's handling of X events nothing sends the request at once.
    void raiseNow(QWidget& window)
    {
        window.raise();
        if (xcb_connection_t* connection = X11Connection())
            xcb_flush(connection);
        FSinceRaise.start();
    }

    QElapsedTimer FSinceRaise;
    bool FRaisePending = false;
};

} // namespace

void KeepAboveWithoutWindowManager(QWidget& Window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    static CoveredWindowRaiser* raiser = nullptr;
    if (raiser == nullptr) {
        raiser = new CoveredWindowRaiser; // lives as long as the process
        qApp->installNativeEventFilter(raiser);
    }
    // Qt does not ask for visibility changes: add them to the events it takes.
    // The window handle's id: the widget's own can name a native window that
    // was replaced when the window's flags changed.
    if (Window.windowHandle() == nullptr)
        return;
    const auto id = xcb_window_t(Window.windowHandle()->winId());
    const auto cookie = xcb_get_window_attributes(connection, id);
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, cookie, nullptr), &std::free);
    if (!attributes)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
}
