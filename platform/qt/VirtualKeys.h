#pragma once
// The one place where Qt's keys become the virtual-key codes the program's
// key handlers are written against.
#include "platform/controls/VirtualKeyCodes.h"

#include <cstdint>

// The virtual-key code for a Qt key (Qt::Key) typed with or without the
// keypad; 0 for keys the program has no code for.
std::uint16_t VirtualKeyFromQt(int qtKey, bool onKeypad);
