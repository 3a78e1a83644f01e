// Writes 8-bit palettised Windows bitmaps (bottom-up rows, no compression).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "palette.h"

namespace artgen {

// `pixels` holds palette indices row by row from the top.
inline std::vector<uint8_t> encodeBmp(int width, int height, const std::vector<uint8_t>& pixels,
                                      const std::array<Rgb, 256>& palette)
{
    const uint32_t stride = (uint32_t(width) + 3) & ~3u;
    const uint32_t headers = 14 + 40 + 256 * 4;
    const uint32_t imageSize = stride * uint32_t(height);
    std::vector<uint8_t> out;
    out.reserve(headers + imageSize);
    auto u16 = [&](uint32_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(headers + imageSize);
    u32(0); // reserved
    u32(headers);
    u32(40);
    u32(uint32_t(width));
    u32(uint32_t(height)); // positive: bottom-up
    u16(1); // planes
    u16(8); // bits per pixel
    u32(0); // BI_RGB
    u32(imageSize);
    u32(2835); // 72 dpi
    u32(2835);
    u32(256); // colours used
    u32(0); // all important
    for (const Rgb& c : palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            out.push_back(pixels[size_t(y) * width + x]);
        for (uint32_t x = uint32_t(width); x < stride; ++x)
            out.push_back(0);
    }
    return out;
}

} // namespace artgen
