#include "platform/x11/X11Input.h"

#include "platform/x11/NativeEventFilters.h"
#include "platform/x11/SelectionOwnerWatch.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cstdlib>
#include <memory>

// Last: Xlib's macros (None, Bool) would break Qt's headers.
#include <X11/Xlib.h>

namespace {

template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A second connection to the display Qt opened; none where Qt's Xlib side
// cannot name it or the server refuses.
Connection OpenToQtsDisplay()
{
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    Connection own(display != nullptr ? xcb_connect(XDisplayString(display), nullptr) : nullptr, &xcb_disconnect);
    if (own && xcb_connection_has_error(own.get()) != 0)
        own.reset();
    return own;
}

// The pointer is asked on a connection of its own, opened when first asked.
// On the application's, Qt's event reader thread takes each reply and hands
// it to the waiting thread: two wake-ups for each tick of mouse control.
// The window is asked about by its id, which names the same window on
// every connection to its server: a question the second connection cannot
// answer falls back to the application's, for good.
class PointerQuestions {
public:
    // Null when the second connection cannot answer.
    ReplyOf<xcb_query_pointer_reply_t> Ask(xcb_window_t Window)
    {
        if (!FOpened) {
            FOwn = OpenToQtsDisplay();
            FOpened = true;
        }
        ReplyOf<xcb_query_pointer_reply_t> reply(nullptr, &std::free);
        if (FOwn)
            reply.reset(xcb_query_pointer_reply(FOwn.get(), xcb_query_pointer(FOwn.get(), Window), nullptr));
        if (!reply)
            FOwn.reset();
        return reply;
    }

private:
    Connection FOwn {nullptr, &xcb_disconnect};
    bool FOpened = false;
};

} // namespace

std::optional<bool> X11KeyDown(std::uint32_t Keycode)
{
    xcb_connection_t* server = ApplicationX11Connection();
    if (server == nullptr || Keycode > 255)
        return std::nullopt;
    const ReplyOf<xcb_query_keymap_reply_t> keymap(xcb_query_keymap_reply(server, xcb_query_keymap(server), nullptr),
                                                   &std::free);
    if (!keymap)
        return std::nullopt;
    // One bit a keycode, the lowest bit of the first byte for keycode 0.
    return (keymap->keys[Keycode / 8] >> (Keycode % 8) & 1) != 0;
}

std::optional<X11PointerPlace> X11PointerOf(const QWidget& Window)
{
    xcb_connection_t* server = ApplicationX11Connection();
    const QWindow* handle = Window.windowHandle();
    if (server == nullptr || handle == nullptr)
        return std::nullopt;
    static PointerQuestions questions;
    const auto window = xcb_window_t(handle->winId());
    ReplyOf<xcb_query_pointer_reply_t> pointer = questions.Ask(window);
    if (!pointer)
        pointer.reset(xcb_query_pointer_reply(server, xcb_query_pointer(server, window), nullptr));
    if (!pointer)
        return std::nullopt;
    if (pointer->same_screen == 0)
        return X11PointerPlace {};
    // The server counts device pixels; Qt's screens may hold more than one
    // each (a scale factor), and the screen under the pointer decides.
    const QPoint place = QHighDpi::fromNativeGlobalPosition(QPoint(pointer->root_x, pointer->root_y), handle);
    return X11PointerPlace {true, place.x(), place.y()};
}

void GiveKeyboardFocus(QWidget& Window)
{
    xcb_connection_t* server = ApplicationX11Connection();
    const SelectionOwnerWatch* watch = SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Window);
    const QWindow* handle = Window.windowHandle();
    if (server == nullptr || watch == nullptr || watch->Runs() || handle == nullptr || !Window.isVisible()) {
        Window.activateWindow();
        return;
    }
    xcb_set_input_focus(server, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(handle->winId()), XCB_CURRENT_TIME);
    xcb_flush(server);
}
