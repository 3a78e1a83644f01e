/*
 * Asks the X server which of the left, middle and right buttons are down, at the cost of one
 * blocking round trip.
 */
#include "platform/x11/X11Pointer.h"

#include "platform/x11/NativeEventFilters.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

std::optional<Qt::MouseButtons> X11PointerButtons()
{
    xcb_connection_t* server = ApplicationX11Connection();
    if (server == nullptr)
        return std::nullopt;
    // The button mask is the same whichever screen's root is asked.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
        xcb_query_pointer_reply(server, xcb_query_pointer(server, root), nullptr), &std::free);
    // A failed query gives no value, which a caller can tell from an empty set, no button held.
    if (reply == nullptr)
        return std::nullopt;
    Qt::MouseButtons buttons;
    // X numbers the middle button 2 and the right one 3.
    if (reply->mask & XCB_BUTTON_MASK_1)
        buttons |= Qt::LeftButton;
    if (reply->mask & XCB_BUTTON_MASK_2)
        buttons |= Qt::MiddleButton;
    if (reply->mask & XCB_BUTTON_MASK_3)
        buttons |= Qt::RightButton;
    return buttons;
}
