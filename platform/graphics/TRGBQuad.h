#pragma once
// One palette entry, in the byte order of a BMP colour table.
#include <cstdint>

struct TRGBQuad {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Reserved = 0;

    bool operator==(const TRGBQuad&) const = default;
};
