#include "platform/graphics/PixelScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstring>
#include <stdexcept>

int IntegerPixelRatio(double Ratio)
{
    if (!(Ratio >= 1))   // also NaN
        return 1;
    // Far beyond any screen; keeps the sizes it multiplies in range.
    constexpr double Most = 16;
    return int(std::floor(std::min(Ratio, Most)));
}

void ScaleNearest(const TBitmap& Picture, int Factor, TBitmap& Scaled)
{
    if (Factor < 1)
        throw std::invalid_argument("scale factor below 1");
    if (Picture.PixelFormat() != pf32bit)
        throw std::invalid_argument("only 32-bit pictures scale");
    constexpr std::int64_t Widest = std::numeric_limits<int>::max();
    if (std::int64_t(Picture.Width()) * Factor > Widest || std::int64_t(Picture.Height()) * Factor > Widest)
        throw std::invalid_argument("scaled picture too large");
    Scaled.SetPixelFormat(pf32bit);
    TBitmap::CheckSize(Picture.Width() * Factor, Picture.Height() * Factor, pf32bit);
    Scaled.SetSize(Picture.Width() * Factor, Picture.Height() * Factor);
    for (int y = 0; y < Picture.Height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(Picture.ScanLine(y));
        auto* first = reinterpret_cast<std::uint32_t*>(Scaled.ScanLine(y * Factor));
        for (int x = 0; x < Picture.Width(); ++x)
            for (int i = 0; i < Factor; ++i)
                first[x * Factor + i] = source[x];
        for (int i = 1; i < Factor; ++i)
            std::memcpy(Scaled.ScanLine(y * Factor + i), first, std::size_t(Scaled.Width()) * 4);
    }
}
