/*
 * Turns the first front-view frame into a square RGBA icon with a transparent background. The
 * figure's bounding box is found first, then scaled to fit inside a small margin and centred,
 * keeping its proportions. Each icon pixel copies one frame pixel, so edges stay hard and alpha is
 * either 0 or 255.
 */
#include "icon.h"

#include <algorithm>

#include "character.h"
#include "palette.h"
#include "raster.h"

namespace artgen {

std::vector<uint8_t> drawIcon(int size)
{
    const std::vector<uint8_t> frame = drawFrame(View::Front, 0);
    // The ground shadow is left out: at icon sizes its checkerboard is only noise.
    auto figure = [&](int x, int y) {
        const uint8_t v = frame[size_t(y) * kWidth + x];
        return v != pal::Key && v != pal::Black;
    };
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (figure(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int side = std::max(w, h);
    const int margin = size / 32;
    // A figure 100 by 200 at size 32 has margin 1 and inner 30, so it is drawn 15 by 30 at offset
    // 8, 1.
    const int inner = size - 2 * margin;
    // Integer steps only, so every build draws the same bytes.
    const int drawnW = w * inner / side, drawnH = h * inner / side;
    const int ox = (size - drawnW) / 2, oy = (size - drawnH) / 2;
    const auto palette = buildPalette();
    std::vector<uint8_t> out(size_t(size) * size * 4, 0);
    for (int y = 0; y < drawnH; ++y)
        for (int x = 0; x < drawnW; ++x) {
            // Rounding down keeps the sample inside the bounding box.
            const int sx = x0 + x * side / inner, sy = y0 + y * side / inner;
            if (!figure(sx, sy))
                continue;
            const Rgb& c = palette[frame[size_t(sy) * kWidth + sx]];
            uint8_t* px = &out[(size_t(oy + y) * size + size_t(ox + x)) * 4];
            px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = 255;
        }
    return out;
}

} // namespace artgen
