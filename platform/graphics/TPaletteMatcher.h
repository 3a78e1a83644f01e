#pragma once
// Finds the palette entry nearest a colour (least squared distance, the
// lowest index on a tie), remembering answers since pictures repeat colours.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TRGBQuad.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TPaletteMatcher {
public:
    TPaletteMatcher(const TRGBQuad* Entries, int Count);

    std::uint8_t Nearest(COLORREF Color);

    // One search without remembering, for a single pixel.
    static std::uint8_t Search(const TRGBQuad* Entries, int Count, COLORREF Color);

private:
    std::vector<TRGBQuad> FEntries;
    std::unordered_map<COLORREF, std::uint8_t> FKnown;
};
