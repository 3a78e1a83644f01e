#pragma once
// Which window path a form's window takes, from ZELVANO_WINDOW_PATH: "qt"
// forces Qt's own calls (for bisecting, and for platforms without X);
// "x11", the default, takes the X server's requests where the platform is
// X11. Any other value counts as the default, and the caller says so.
enum class WindowPathKind { X11, Qt };

struct WindowPathChoice {
    WindowPathKind Kind = WindowPathKind::X11;
    bool Unknown = false; // the value named neither path
};

// Value is the variable's value, null when it is not set.
WindowPathChoice ChooseWindowPath(const char* Value);
