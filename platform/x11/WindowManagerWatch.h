#pragma once
// Whether a window manager runs on the application's screen. One that
// follows the desktop conventions owns the screen's WM_Sn selection for as
// long as it runs; the server tells of each change of that owner (XFixes),
// so a window manager that dies or starts later is known at once, and the
// question costs no round trip. Properties a window manager writes on the
// root window say less: one that was killed leaves them behind.
#include "platform/x11/NativeEventFilters.h"

#include <functional>
#include <memory>
#include <vector>

struct xcb_xfixes_selection_notify_event_t;

class WindowManagerWatch {
public:
    // Told whenever a window manager comes or goes.
    using Listener = std::function<void(bool Runs)>;
    // A listener is told as long as its subscription lives.
    using Subscription = std::shared_ptr<const Listener>;

    // The running application's watch, made on first use and gone with the
    // application; null off X11.
    static WindowManagerWatch* ForApplication();

    WindowManagerWatch(xcb_connection_t* Server, NativeEventFilters& Filters);

    bool Runs() const { return FRuns; }
    [[nodiscard]] Subscription Listen(Listener Hear);

private:
    bool OwnerChanged(const xcb_xfixes_selection_notify_event_t& Notify);

    xcb_atom_t FSelection = XCB_ATOM_NONE;
    bool FRuns = false;
    std::vector<std::weak_ptr<const Listener>> FListeners;
    NativeEventFilters::Registration FRegistration;
};
