/*
 * Answers nearest-colour queries by scanning a private copy of the palette and keeping each result
 * in a map. The map gains an entry for every new colour and lasts as long as the matcher.
 */
#include "platform/graphics/TPaletteMatcher.h"

#include <limits>

TPaletteMatcher::TPaletteMatcher(const TRGBQuad* Entries, int Count) : FEntries(Entries, Entries + Count)
{}

std::uint8_t TPaletteMatcher::Nearest(COLORREF Color)
{
    // Clearing the top byte lets colours that differ only there share one remembered answer.
    Color &= 0x00FFFFFFu;
    const auto known = FKnown.find(Color);
    if (known != FKnown.end())
        return known->second;
    const std::uint8_t index = Search(FEntries.data(), static_cast<int>(FEntries.size()), Color);
    FKnown.emplace(Color, index);
    return index;
}

std::uint8_t TPaletteMatcher::Search(const TRGBQuad* Entries, int Count, COLORREF Color)
{
    const int r = GetRValue(Color), g = GetGValue(Color), b = GetBValue(Color);
    // Index 0 is also the answer when there are no entries.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < Count; ++i) {
        const TRGBQuad& e = Entries[i];
        const int dr = e.Red - r, dg = e.Green - g, db = e.Blue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    // The index fits a byte only while the palette has at most 256 entries.
    return static_cast<std::uint8_t>(best);
}
