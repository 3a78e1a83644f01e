// The programs' icons. The player's is the character: at 48 pixels and more
// its front frame on a transparent square, scaled nearest-neighbour so its
// pixels stay crisp; below that its head, drawn for each size, since the
// whole figure would be a smudge. The gallery's is its star button, drawn
// for each size.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// RGBA, Size * Size pixels, rows from the top.
std::vector<uint8_t> drawIcon(int size);
std::vector<uint8_t> drawGalleryIcon(int size);

} // namespace artgen
