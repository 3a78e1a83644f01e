#pragma once
// Whether a manager of the application's screen runs, by the selection it
// owns for as long as it runs: a window manager that follows the desktop
// conventions owns WM_Sn, a compositing manager _NET_WM_CM_Sn. The server
// tells of each change of the owner (XFixes), so a manager that dies or
// starts later is known at once, and the question costs no round trip.
// Properties a manager writes on the root window say less: one that was
// killed leaves them behind.
#include "platform/x11/NativeEventFilters.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct xcb_xfixes_selection_notify_event_t;

class SelectionOwnerWatch {
public:
    enum class Manager { Window, Compositing };
    // Told whenever the manager comes or goes.
    using Listener = std::function<void(bool Runs)>;
    // A listener is told as long as its subscription lives.
    using Subscription = std::shared_ptr<const Listener>;

    // The running application's watch of that manager, made on first use and
    // gone with the application; null off X11.
    static SelectionOwnerWatch* ForApplication(Manager Watched);

    // Watches the selection of this name on this screen's root.
    SelectionOwnerWatch(xcb_connection_t* Server, NativeEventFilters& Filters, const std::string& Selection,
                        int Screen);

    bool Runs() const { return FRuns; }
    [[nodiscard]] Subscription Listen(Listener Hear);

private:
    bool OwnerChanged(const xcb_xfixes_selection_notify_event_t& Notify);

    xcb_atom_t FSelection = XCB_ATOM_NONE;
    bool FRuns = false;
    std::vector<std::weak_ptr<const Listener>> FListeners;
    NativeEventFilters::Registration FRegistration;
};
