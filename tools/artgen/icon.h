// The programs' icon: the character's front frame on a transparent square,
// scaled nearest-neighbour so its pixels stay crisp at every size.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// RGBA, Size * Size pixels, rows from the top.
std::vector<uint8_t> drawIcon(int size);

} // namespace artgen
