#include "platform/x11/X11Input.h"

#include "platform/x11/NativeEventFilters.h"
#include "platform/x11/SelectionOwnerWatch.h"

#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

#include <cstdlib>
#include <memory>

namespace {

template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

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
    const ReplyOf<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(server, xcb_query_pointer(server, xcb_window_t(handle->winId())), nullptr), &std::free);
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
