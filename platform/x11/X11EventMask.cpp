/*
 * Merges the event wishes of several parts into the one mask the server keeps for a window. Of
 * finds or makes the window's entry in a static map; Set records a part's wish, recomputes the
 * whole and sends it if it differs from the last one sent.
 */
#include "platform/x11/X11EventMask.h"

#include "platform/x11/NativeEventFilters.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The windows of the application's connection, each kept until the server
// tells that it was destroyed.
struct KeptMasks {
    xcb_connection_t* Server = nullptr;
    std::map<xcb_window_t, std::unique_ptr<X11EventMask>> Masks;
    NativeEventFilters::Registration Destroyed;
};

KeptMasks& kept(xcb_connection_t* server)
{
    static KeptMasks masks;
    // Window ids mean nothing on another connection, so the entries go with the old one; assigning
    // the new registration removes the earlier handler.
    if (masks.Server != server) {
        masks.Masks.clear();
        masks.Server = server;
        if (NativeEventFilters* filters = NativeEventFilters::ForApplication())
            masks.Destroyed = filters->Add(XCB_DESTROY_NOTIFY, [](const xcb_generic_event_t& event) {
                masks.Masks.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
                // False lets Qt see the event too.
                return false;
            });
    }
    return masks;
}

} // namespace

// The pointer holds until the window's destroy event is handled or the connection changes.
X11EventMask* X11EventMask::Of(xcb_window_t Window)
{
    xcb_connection_t* server = ApplicationX11Connection();
    if (server == nullptr || Window == XCB_NONE)
        return nullptr;
    auto& masks = kept(server).Masks;
    const auto found = masks.find(Window);
    if (found != masks.end())
        return found->second.get();
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(server, xcb_get_window_attributes(server, Window), nullptr), &std::free);
    if (!attributes)
        return nullptr;
    auto& mask = masks[Window];
    mask = std::make_unique<X11EventMask>(server, Window, attributes->your_event_mask);
    return mask.get();
}

X11EventMask::X11EventMask(xcb_connection_t* Server, xcb_window_t Window, std::uint32_t QtMask)
    : FServer(Server), FWindow(Window), FQtMask(QtMask), FSent(QtMask)
{}

std::uint32_t X11EventMask::Mask() const
{
    std::uint32_t mask = FQtMask;
    for (const Change& part : FParts)
        mask |= part.Add;
    // Removal runs after all additions, so it wins whatever the order of the parts: with Qt's 0x1,
    // one part adding 0x4 and another removing 0x4, the result is 0x1.
    for (const Change& part : FParts)
        mask &= ~part.Remove;
    return mask;
}

void X11EventMask::Set(Part Changer, std::uint32_t Add, std::uint32_t Remove)
{
    FParts[Changer] = {Add, Remove};
    const std::uint32_t mask = Mask();
    if (mask == FSent)
        return;
    FSent = mask;
    // The request replaces this client's whole mask on the window, so the merged value is sent,
    // not the difference.
    xcb_change_window_attributes(FServer, FWindow, XCB_CW_EVENT_MASK, &mask);
}
