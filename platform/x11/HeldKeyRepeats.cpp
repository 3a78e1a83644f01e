#include "platform/x11/HeldKeyRepeats.h"

#include "platform/x11/X11EventMask.h"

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

// Keys that change the modifiers; the server does not repeat them.
bool isModifier(int Key)
{
    switch (Key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch: return true;
    default: return false;
    }
}

} // namespace

HeldKeyRepeats::~HeldKeyRepeats()
{
    TakeRepeats();
}

bool HeldKeyRepeats::Repeating()
{
    if (FServerRepeatsPresses)
        return *FServerRepeatsPresses;
    xcb_connection_t* server = ApplicationX11Connection();
    NativeEventFilters* filters = NativeEventFilters::ForApplication();
    FServerRepeatsPresses = server != nullptr && filters != nullptr && askForRepeatsAsPresses(server);
    if (*FServerRepeatsPresses)
        FRegistration = filters->Add(XCB_KEY_PRESS, [this](const xcb_generic_event_t& event) {
            return Pressed(reinterpret_cast<const xcb_key_press_event_t&>(event));
        });
    return *FServerRepeatsPresses;
}

void HeldKeyRepeats::Pressed(const QKeyEvent& Press)
{
    if (Press.nativeScanCode() == 0 || FWindow.windowHandle() == nullptr || isModifier(Press.key()) || !Repeating())
        return;
    FHeld = HeldKey {xcb_window_t(FWindow.windowHandle()->winId()),
                     Press.key(),
                     Press.modifiers(),
                     Press.nativeScanCode(),
                     Press.nativeVirtualKey(),
                     Press.nativeModifiers(),
                     Press.text()};
    DropRepeats(*FHeld);
}

void HeldKeyRepeats::Released(const QKeyEvent& Release)
{
    if (FHeld && FHeld->ScanCode == Release.nativeScanCode())
        Forget();
}

void HeldKeyRepeats::Forget()
{
    FHeld.reset();
    TakeRepeats();
}

void HeldKeyRepeats::DropRepeats(const HeldKey& Key)
{
    xcb_connection_t* server = ApplicationX11Connection();
    if (server == nullptr)
        return;
    if (FDropping != Key.NativeWindow)
        TakeRepeats();
    X11EventMask* events = X11EventMask::Of(Key.NativeWindow);
    if (events == nullptr)
        return;
    FDropping = Key.NativeWindow;
    events->Set(X11EventMask::HeldKey, 0, XCB_EVENT_MASK_KEY_PRESS);
    // Nor does a repeat go on to the window manager's frame or the root.
    const std::uint32_t keep = XCB_EVENT_MASK_KEY_PRESS;
    xcb_change_window_attributes(server, FDropping, XCB_CW_DONT_PROPAGATE, &keep);
    // Every key but the held one: a press of any other is grabbed, and comes.
    xcb_ungrab_key(server, XCB_GRAB_ANY, FDropping, XCB_MOD_MASK_ANY);
    xcb_grab_key(server, 0, FDropping, XCB_MOD_MASK_ANY, XCB_GRAB_ANY, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_ungrab_key(server, xcb_keycode_t(Key.ScanCode), FDropping, XCB_MOD_MASK_ANY);
    xcb_flush(server);
}

void HeldKeyRepeats::TakeRepeats()
{
    xcb_connection_t* server = ApplicationX11Connection();
    if (FDropping == XCB_NONE || server == nullptr) {
        FDropping = XCB_NONE;
        return;
    }
    xcb_ungrab_key(server, XCB_GRAB_ANY, FDropping, XCB_MOD_MASK_ANY);
    const std::uint32_t none = 0;
    xcb_change_window_attributes(server, FDropping, XCB_CW_DONT_PROPAGATE, &none);
    if (X11EventMask* events = X11EventMask::Of(FDropping))
        events->Clear(X11EventMask::HeldKey);
    xcb_flush(server);
    FDropping = XCB_NONE;
}

bool HeldKeyRepeats::Pressed(const xcb_key_press_event_t& Press)
{
    if (FDropping == XCB_NONE || Press.event != FDropping)
        return false;
    // A repeat sent before the server was told to drop them.
    if (FHeld && Press.detail == FHeld->ScanCode)
        return true;
    // Another key, through the grab: the keyboard is let go at once, and Qt
    // takes the press as any other.
    if (xcb_connection_t* server = ApplicationX11Connection()) {
        xcb_ungrab_keyboard(server, XCB_CURRENT_TIME);
        xcb_flush(server);
    }
    return false;
}

const HeldKeyRepeats::HeldKey* HeldKeyRepeats::Repeat() const
{
    return FHeld && FDropping != XCB_NONE ? &*FHeld : nullptr;
}
