// Zelvano-Player: the character that walks about the desktop.
#include "app/ZelvanoPlayer.h"
#include "platform/qt/Desktop.h"

#include <malloc.h>

int main(int argc, char** argv)
{
    if (!PrepareX11Platform("zelvano-player"))
        return 1;
    // Decoders load on streaming threads; one allocation pool keeps what each
    // reload leaves behind from piling up (MIDI sound fonts above all).
    mallopt(M_ARENA_MAX, 1);
    return RunZelvanoPlayer(argc, argv);
}
