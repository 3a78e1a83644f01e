// Cost of a frame as a window shape: the window region is built from
// horizontal runs of opaque pixels, and identical neighbouring rows share
// one band of rectangles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace artgen {

struct RegionStats {
    int maxRunsPerRow = 0;
    int rectangles = 0;
};

inline RegionStats regionStats(int width, int height, const std::vector<uint8_t>& pixels, uint8_t key)
{
    RegionStats s;
    std::vector<std::pair<int, int>> previous;
    bool havePrevious = false;
    for (int y = 0; y < height; ++y) {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < width;) {
            if (pixels[size_t(y) * width + x] == key) {
                ++x;
                continue;
            }
            int start = x;
            while (x < width && pixels[size_t(y) * width + x] != key)
                ++x;
            runs.emplace_back(start, x - 1);
        }
        s.maxRunsPerRow = std::max(s.maxRunsPerRow, int(runs.size()));
        if (!havePrevious || runs != previous)
            s.rectangles += int(runs.size());
        previous = std::move(runs);
        havePrevious = true;
    }
    return s;
}

} // namespace artgen
