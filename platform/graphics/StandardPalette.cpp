/*
 * Builds the default palette for an indexed format, filling entries from 0 upwards and stopping
 * once the format's range is covered. True-colour formats get all black.
 */
#include "platform/graphics/StandardPalette.h"

#include "platform/graphics/PixelCodec.h"

namespace {

TRGBQuad Quad(int r, int g, int b)
{
    return {static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(r), 0};
}

constexpr int Classic16[16][3] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

} // namespace

TPaletteEntries StandardPalette(TPixelFormat Format)
{
    TPaletteEntries entries {};
    if (Format == pf1bit) {
        entries[1] = Quad(255, 255, 255);
        return entries;
    }
    if (!PixelCodec::IsIndexed(Format))
        return entries;
    for (int i = 0; i < 16; ++i)
        entries[i] = Quad(Classic16[i][0], Classic16[i][1], Classic16[i][2]);
    if (Format == pf4bit)
        return entries;
    int next = 16;
    // Red changes slowest, so a cube colour sits at 16 + 36r + 6g + b: pure red (5, 0, 0) is entry
    // 196.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                entries[next++] = Quad(51 * r, 51 * g, 51 * b);
    // The cube ends at entry 231, leaving 232 to 255 for greys from 8 up to 238 in steps of 10.
    for (int i = 0; next < 256; ++i)
        entries[next++] = Quad(8 + 10 * i, 8 + 10 * i, 8 + 10 * i);
    return entries;
}
