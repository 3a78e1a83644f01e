// The gallery's pictures: three per region button (normal, pressed,
// disabled, one outline), the two frames of its small shaped window and
// the shine buttons' glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct Picture {
    std::string name; // file name without ".bmp"
    int width, height;
    std::vector<uint8_t> pixels; // palette indices, rows from the top
};

std::vector<Picture> drawGalleryPictures();

} // namespace artgen
