/*
 * Keeps a copy of the key press a window last took and answers the server's matching presses from
 * it. Pressed makes the record, but only once Repeating has the server's consent and a registered
 * filter; Repeated then compares each key press with the record and sends the widget a repeat
 * built from it. Released ends this for the same key.
 */
#include "platform/x11/HeldKeyRepeats.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
// The XKB header names a member "explicit", which is a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>

namespace {

// Whether the server now sends a held key's repeats as presses alone.
bool askForRepeatsAsPresses(xcb_connection_t* server)
{
    // This data belongs to the connection's cache and must not be freed, unlike the reply below.
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(server, &xcb_xkb_id);
    if (xkb == nullptr || !xkb->present)
        return false;
    // Passed twice below: as the flags to change and as their new value.
    const std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(&std::free)> reply(
        xcb_xkb_per_client_flags_reply(
            server, xcb_xkb_per_client_flags(server, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0),
            nullptr),
        &std::free);
    // A server that still sends a release before each repeat keeps Qt's way.
    return reply && (reply->value & detectable) != 0;
}

} // namespace

bool HeldKeyRepeats::Repeating()
{
    if (FServerRepeatsPresses)
        return *FServerRepeatsPresses;
    xcb_connection_t* server = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    // The server is asked last, so its setting stays untouched when no filter could take the
    // repeats.
    FServerRepeatsPresses = server != nullptr && filters != nullptr && askForRepeatsAsPresses(server);
    if (*FServerRepeatsPresses)
        FRegistration = filters->Add(XCB_KEY_PRESS, [this](const xcb_generic_event_t& event) {
            return Repeated(reinterpret_cast<const xcb_key_press_event_t&>(event));
        });
    return *FServerRepeatsPresses;
}

void HeldKeyRepeats::Pressed(const QKeyEvent& Press)
{
    if (Press.nativeScanCode() == 0 || FWindow.windowHandle() == nullptr || !Repeating())
        return;
    FHeld = HeldKey {xcb_window_t(FWindow.windowHandle()->winId()),
                     Press.key(),
                     Press.modifiers(),
                     Press.nativeScanCode(),
                     Press.nativeVirtualKey(),
                     Press.nativeModifiers(),
                     Press.text()};
}

void HeldKeyRepeats::Released(const QKeyEvent& Release)
{
    // Releasing some other key leaves the record alone.
    if (FHeld && FHeld->ScanCode == Release.nativeScanCode())
        FHeld.reset();
}

bool HeldKeyRepeats::Repeated(const xcb_key_press_event_t& Press)
{
    // The modifiers must match too: a key recorded with state 0 and repeated with Shift down
    // (state 1) goes to Qt, as the kept text no longer fits.
    if (!FHeld || Press.event != FHeld->NativeWindow || Press.detail != FHeld->ScanCode
        || Press.state != FHeld->NativeModifiers)
        return false;
    QKeyEvent repeat(QEvent::KeyPress, FHeld->Key, FHeld->Modifiers, FHeld->ScanCode, FHeld->VirtualKey,
                     FHeld->NativeModifiers, FHeld->Text, true);
    repeat.setTimestamp(Press.time);
    // The window may go while its handler runs, and this object with it.
    const QPointer<QWidget> window = &FWindow;
    QCoreApplication::sendEvent(window, &repeat);
    // No member may be touched after the send.
    return true;
}
