#pragma once
// The one native event filter of the application: X events reach the
// handlers registered for their type before Qt sees them. The filter is a
// child of the application object, made on first use and gone with it; a
// handler stays registered as long as its Registration lives, and a
// Registration that outlives the application does nothing.
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The application's connection to the X server; null off X11.
xcb_connection_t* ApplicationX11Connection();

class NativeEventFilters {
public:
    // True when Qt is not to see the event.
    using Handler = std::function<bool(const xcb_generic_event_t& Event)>;

    class Registration {
    public:
        Registration() = default;
        Registration(Registration&&) noexcept = default;
        Registration& operator=(Registration&& Other) noexcept;
        ~Registration();

    private:
        friend class NativeEventFilters;
        struct Entry;
        Registration(NativeEventFilters& Registry, std::weak_ptr<Entry> Kept) : FRegistry(&Registry), FEntry(Kept) {}
        void Remove();
        NativeEventFilters* FRegistry = nullptr;
        std::weak_ptr<Entry> FEntry;
    };

    // The running application's filters; null off X11.
    static NativeEventFilters* ForApplication();

    // Events of this type (the response type without its "sent" bit) go to
    // the handler, in the order of registration, until one takes the event.
    [[nodiscard]] Registration Add(std::uint8_t Type, Handler Handle);
    // Whether a handler took the event.
    bool Dispatch(const xcb_generic_event_t& Event);

private:
    std::vector<std::shared_ptr<Registration::Entry>> FEntries;
};
