// Zelvano-Player: the character that walks about the desktop.
#include "app/ZelvanoPlayer.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// Qt's X platform aborts the process when it finds no display; checking
// first lets the program say so in one line and end with a plain failure.
bool XDisplayReachable()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    XCloseDisplay(display);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The window places and shapes itself on the desktop, which a Wayland
    // client cannot do; on a Wayland session it runs through XWayland.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    if (std::strncmp(std::getenv("QT_QPA_PLATFORM"), "xcb", 3) == 0 && !XDisplayReachable()) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "zelvano-player: cannot open the X display \"%s\"; it needs an X11 or XWayland session\n",
                     name != nullptr ? name : "");
        return 1;
    }
    // Decoders load on streaming threads; one allocation pool keeps what each
    // reload leaves behind from piling up (MIDI sound fonts above all).
    mallopt(M_ARENA_MAX, 1);
    return RunZelvanoPlayer(argc, argv);
}
