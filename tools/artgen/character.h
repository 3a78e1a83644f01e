// Zelvano, a young turtle in red sneakers and a blue neckerchief.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

enum class View { Right, Left, Back, Front };

// Palette indices, kWidth * kHeight, rows from the top.
std::vector<uint8_t> drawFrame(View view, int phase);

} // namespace artgen
