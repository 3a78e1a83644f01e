// Zelvano-Player: the character that walks about the desktop.
#include "app/ZelvanoPlayer.h"

#include <cstdlib>
#include <malloc.h>

int main(int argc, char** argv)
{
    // The window places and shapes itself on the desktop, which a Wayland
    // client cannot do; on a Wayland session it runs through XWayland.
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    // Decoders load on streaming threads; one allocation pool keeps what each
    // reload leaves behind from piling up (MIDI sound fonts above all).
    mallopt(M_ARENA_MAX, 1);
    return RunZelvanoPlayer(argc, argv);
}
