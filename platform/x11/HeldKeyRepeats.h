#pragma once
// A held key repeats 25 times a second, each repeat an event through Qt's
// reader thread to the main thread and its key handling. On X11 the server
// is asked to send repeats as presses alone, and while the window holds a
// key the server drops them itself: presses are left out of the window's
// events, and every other key is grabbed on the window, so a press of any
// other key (a turn to another arrow) still comes, through the grab, while
// the held key's repeats, which no grab takes, go nowhere. The window then
// hears of its held key once a tick instead (Repeat): the key, modifiers and
// text Qt gave the first press, handed to the window's key handling without
// a key event, whose making and delivery cost more than the walk's step.
// Off X11 repeats come through Qt.
#include "platform/x11/NativeEventFilters.h"

#include <Qt>
#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

class HeldKeyRepeats {
public:
    struct HeldKey {
        xcb_window_t NativeWindow = XCB_NONE;
        int Key = 0;
        Qt::KeyboardModifiers Modifiers;
        quint32 ScanCode = 0, VirtualKey = 0, NativeModifiers = 0;
        QString Text;
    };

    explicit HeldKeyRepeats(QWidget& Window) : FWindow(Window) {}
    ~HeldKeyRepeats();

    // The window took the press of a key; it holds the key until the key is
    // released or the window loses the keyboard. A modifier does not repeat,
    // and the key held before it stays held.
    void Pressed(const QKeyEvent& Press);
    void Released(const QKeyEvent& Release);
    void Forget();
    // The key the window holds, to repeat, where the server's own repeats
    // are dropped; none otherwise.
    const HeldKey* Repeat() const;

private:
    // Asks the server once, at the first press; false when repeats stay Qt's.
    bool Repeating();
    bool Pressed(const xcb_key_press_event_t& Press);
    // The server drops the held key's repeats, or sends them again.
    void DropRepeats(const HeldKey& Key);
    void TakeRepeats();

    QWidget& FWindow;
    std::optional<bool> FServerRepeatsPresses;
    std::optional<HeldKey> FHeld;
    // The native window whose presses are left out, none while none is.
    xcb_window_t FDropping = XCB_NONE;
    NativeEventFilters::Registration FRegistration;
};
