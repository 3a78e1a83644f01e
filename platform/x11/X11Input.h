#pragma once
// The keyboard and the pointer asked of the X server directly, where Qt
// answers from the events its windows have seen: a key released while
// another window had the focus, a pointer on another screen.
#include <cstdint>
#include <optional>

class QWidget;

// Whether the key of this X keycode is down now, from the server's keymap;
// nothing off X11.
std::optional<bool> X11KeyDown(std::uint32_t Keycode);

// Where the pointer is, asked once: on the window's own X screen, its place
// in Qt's global coordinates (logical pixels, as QCursor::pos gives them);
// on another screen, whose coordinates say nothing of this one, no place.
// Nothing off X11 or before the window exists.
struct X11PointerPlace {
    bool OnOwnScreen = false;
    int X = 0, Y = 0;
};
std::optional<X11PointerPlace> X11PointerOf(const QWidget& Window);

// Gives the shown window the keyboard focus. Qt asks the window manager
// whenever the root names the protocols of one, which one that was killed
// leaves there: with none running, the server is told directly, the focus
// to return to the pointer's window should this one go.
void GiveKeyboardFocus(QWidget& Window);
