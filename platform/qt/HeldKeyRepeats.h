#pragma once
// A held key repeats 25 times a second. Through Qt each repeat is a release
// and a press to translate, a shortcut lookup, and a rewrite of the window's
// last-user-time property, which wakes the window manager as well. On X11
// the server is asked to send repeats as presses alone, and a press that
// repeats the key a window is holding goes straight to that window, as the
// same key event Qt made of the first press, marked as a repeat.
class QKeyEvent;
class QWidget;

namespace HeldKeyRepeats {

// The window took the press of a key; its repeats follow this way until
// the key is released or the window loses the keyboard.
void Pressed(QWidget& Window, const QKeyEvent& Press);
void Released(const QKeyEvent& Release);
void Forget(const QWidget& Window);

} // namespace HeldKeyRepeats
