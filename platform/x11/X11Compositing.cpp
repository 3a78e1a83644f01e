/*
 * Decides whether the screen is composited from two sources, asked in a fixed order. The XWayland
 * test comes first: it waits for replies from the server, so its answer is kept per connection,
 * and a yes settles the matter. Otherwise the watch on the compositing manager's selection
 * answers, and its subscription carries later changes.
 */
#include "platform/x11/X11Compositing.h"

#include <xcb/randr.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// XWayland names its outputs XWAYLAND0, XWAYLAND1...; newer ones also have
// an extension of that name.
bool ServerIsXWayland(xcb_connection_t* server)
{
    // The name goes out with its length, 8 bytes. A failed request gives a null reply, and the
    // test moves on to the output names.
    const ReplyOf<xcb_query_extension_reply_t> named(
        xcb_query_extension_reply(server, xcb_query_extension(server, 8, "XWAYLAND"), nullptr), &std::free);
    if (named && named->present)
        return true;
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(server, &xcb_randr_id);
    if (randr == nullptr || !randr->present)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const ReplyOf<xcb_randr_get_screen_resources_current_reply_t> resources(
        xcb_randr_get_screen_resources_current_reply(server, xcb_randr_get_screen_resources_current(server, root),
                                                     nullptr),
        &std::free);
    if (!resources)
        return false;
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const ReplyOf<xcb_randr_get_output_info_reply_t> output(
            xcb_randr_get_output_info_reply(
                server, xcb_randr_get_output_info(server, outputs[i], resources->config_timestamp), nullptr),
            &std::free);
        if (!output)
            continue;
        // The name in the reply has no terminating zero, hence the explicit length. The view
        // points into the reply and holds only while output lives.
        const std::string_view name(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get())),
                                    std::size_t(xcb_randr_get_output_info_name_length(output.get())));
        // Only the prefix counts: XWAYLAND0 and XWAYLAND12 match, HDMI-1 does not.
        if (name.starts_with("XWAYLAND"))
            return true;
    }
    return false;
}

// Asked once per connection: a server does not turn into XWayland.
bool XWayland()
{
    static xcb_connection_t* askedOf = nullptr;
    static bool answer = false;
    xcb_connection_t* server = ApplicationX11Connection();
    // Off X11 both pointers start null, so nothing is asked and the answer stays false.
    if (server != askedOf) {
        askedOf = server;
        answer = server != nullptr && ServerIsXWayland(server);
    }
    return answer;
}

SelectionOwnerWatch* CompositingManager()
{
    return SelectionOwnerWatch::ForApplication(SelectionOwnerWatch::Manager::Compositing);
}

} // namespace

bool X11ScreenComposited()
{
    if (ApplicationX11Connection() == nullptr)
        return false;
    if (XWayland())
        return true;
    const SelectionOwnerWatch* watch = CompositingManager();
    return watch != nullptr && watch->Runs();
}

SelectionOwnerWatch::Subscription ListenToCompositing(std::function<void(bool Composited)> Hear)
{
    // Null also stands for a screen that stays composited, so the present state has to come from
    // X11ScreenComposited, not from a missing subscription.
    if (ApplicationX11Connection() == nullptr || XWayland())
        return nullptr;
    SelectionOwnerWatch* watch = CompositingManager();
    return watch != nullptr ? watch->Listen(std::move(Hear)) : nullptr;
}
