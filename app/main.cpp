// Zelvano-Player: the character that walks about the desktop.
#include "app/ZelvanoPlayer.h"

int main(int argc, char** argv)
{
    return RunZelvanoPlayer(argc, argv);
}
