// Zelvano-Player: the character that walks about the desktop.
#include "app/ZelvanoPlayer.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // The window places and shapes itself on the desktop, which a Wayland
    // client cannot do; on a Wayland session it runs through XWayland.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    return RunZelvanoPlayer(argc, argv);
}
