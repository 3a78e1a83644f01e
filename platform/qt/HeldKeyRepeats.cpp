/*
 * Sends a held key's repeats straight to its window, ahead of Qt's own key handling. Pressed
 * stores the first press in the single Repeater's Held; its native event filter then compares each
 * X key press with that record and, on a match, sends a copy to the widget and consumes the
 * original. Released and Forget clear the record, after which presses take Qt's usual path again.
 * Where no Repeater could be made, all three functions do nothing.
 */
#include "platform/qt/HeldKeyRepeats.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>
// The XKB header names a member "explicit", which is a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <memory>
#include <optional>

namespace {

// All that is needed to recognise a repeat and rebuild its key event. NativeWindow, ScanCode and
// NativeModifiers are compared with the raw X event; the rest only feeds the new QKeyEvent. Window
// turns null by itself when the widget is destroyed.
struct HeldKey {
    QPointer<QWidget> Window;
    xcb_window_t NativeWindow = XCB_NONE;
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    quint32 ScanCode = 0, VirtualKey = 0, NativeModifiers = 0;
    QString Text;
};

class Repeater : public QAbstractNativeEventFilter {
public:
    // Null off X11: Qt's own repeats serve there.
    static Repeater* Instance()
    {
        // Make runs on the first call only, and a null result is kept as well, so the server is
        // asked once per process.
        static Repeater* repeater = Make();
        return repeater;
    }

    // At most one key is held at a time: a later press replaces the earlier one, and empty means
    // that the filter lets everything through.
    std::optional<HeldKey> Held;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!Held || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type only marks events sent by another client, so it is masked
        // off before the type is compared.
        if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
            return false;
        const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
        // Window, key and modifier state must all be those of the first press. If Shift goes down
        // during the hold, the state differs and the press is left to Qt, which works out the new
        // text.
        if (!Held->Window || press->event != Held->NativeWindow || press->detail != Held->ScanCode
            || press->state != Held->NativeModifiers)
            return false;
        QKeyEvent repeat(QEvent::KeyPress, Held->Key, Held->Modifiers, Held->ScanCode, Held->VirtualKey,
                         Held->NativeModifiers, Held->Text, true);
        repeat.setTimestamp(press->time);
        // The window may go while its handler runs.
        const QPointer<QWidget> window = Held->Window;
        QCoreApplication::sendEvent(window, &repeat);
        // True stops Qt from handling the same press; otherwise the window would get it twice.
        return true;
    }

private:
    static Repeater* Make()
    {
        auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (x11 == nullptr || x11->connection() == nullptr)
            return nullptr;
        xcb_connection_t* server = x11->connection();
        // This reply belongs to the connection's cache and must not be freed, unlike the flags
        // reply below.
        const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(server, &xcb_xkb_id);
        if (xkb == nullptr || !xkb->present)
            return nullptr;
        const std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
        // The flag is passed both as the one to change and as its new value, so the client's other
        // flags stay as they are. The reply tells which flags are now in force.
        std::unique_ptr<xcb_xkb_per_client_flags_reply_t, decltype(&std::free)> reply(
            xcb_xkb_per_client_flags_reply(
                server, xcb_xkb_per_client_flags(server, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0),
                nullptr),
            &std::free);
        // A server that still sends a release before each repeat keeps Qt's way.
        if (!reply || (reply->value & detectable) == 0)
            return nullptr;
        auto* made = new Repeater; // lives as long as the process
        qApp->installNativeEventFilter(made);
        return made;
    }
};

} // namespace

namespace HeldKeyRepeats {

void Pressed(QWidget& Window, const QKeyEvent& Press)
{
    Repeater* repeater = Repeater::Instance();
    // Without a scan code or a native window there is nothing to match X events against.
    if (repeater == nullptr || Press.nativeScanCode() == 0 || Window.windowHandle() == nullptr)
        return;
    repeater->Held = HeldKey {&Window,
                              xcb_window_t(Window.windowHandle()->winId()),
                              Press.key(),
                              Press.modifiers(),
                              Press.nativeScanCode(),
                              Press.nativeVirtualKey(),
                              Press.nativeModifiers(),
                              Press.text()};
}

void Released(const QKeyEvent& Release)
{
    Repeater* repeater = Repeater::Instance();
    // Only the recorded key ends the hold: with key 38 down and then 39 pressed, Held is 39, and
    // releasing 38 leaves it repeating.
    if (repeater != nullptr && repeater->Held && repeater->Held->ScanCode == Release.nativeScanCode())
        repeater->Held.reset();
}

void Forget(const QWidget& Window)
{
    Repeater* repeater = Repeater::Instance();
    // Another window's record stays untouched.
    if (repeater != nullptr && repeater->Held && repeater->Held->Window == &Window)
        repeater->Held.reset();
}

} // namespace HeldKeyRepeats
