#pragma once
// A held key repeats 25 times a second. Through Qt each repeat is a release
// and a press to translate, a shortcut lookup, and a rewrite of the window's
// last-user-time property, which wakes the window manager as well. On X11
// the server is asked to send repeats as presses alone, and a press that
// repeats the key a window is holding goes straight to that window, as the
// same key event Qt made of the first press, marked as a repeat.
#include "platform/x11/NativeEventFilters.h"

#include <QPointer>
#include <QString>

#include <optional>

class QKeyEvent;
class QWidget;

class HeldKeyRepeats {
public:
    // The window's repeats; they come through Qt off X11.
    explicit HeldKeyRepeats(QWidget& Window) : FWindow(Window) {}

    // The window took the press of a key; its repeats follow this way until
    // the key is released or the window loses the keyboard.
    void Pressed(const QKeyEvent& Press);
    void Released(const QKeyEvent& Release);
    void Forget() { FHeld.reset(); }

private:
    struct HeldKey {
        xcb_window_t NativeWindow = XCB_NONE;
        int Key = 0;
        Qt::KeyboardModifiers Modifiers;
        quint32 ScanCode = 0, VirtualKey = 0, NativeModifiers = 0;
        QString Text;
    };
    // Asks the server once, at the first press; false when repeats stay Qt's.
    bool Repeating();
    bool Repeated(const xcb_key_press_event_t& Press);

    QWidget& FWindow;
    std::optional<bool> FServerRepeatsPresses;
    std::optional<HeldKey> FHeld;
    NativeEventFilters::Registration FRegistration;
};
