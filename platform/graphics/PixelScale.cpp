/*
 * Reduces fractional screen ratios to whole ones, as numbers or in lists of text, and enlarges
 * 32-bit pictures by a whole factor. WholeScaleFactors cuts its list at semicolons and passes each
 * entry to WholeFactor, which rounds through IntegerPixelRatio, so both forms of a ratio come out
 * alike.
 */
#include "platform/graphics/PixelScale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

int IntegerPixelRatio(double Ratio)
{
    if (!(Ratio >= 1)) // also NaN
        return 1;
    // Far beyond any screen; keeps the sizes it multiplies in range.
    constexpr double Most = 16;
    // Capped before the cast, since converting a double too large for int is undefined; infinity
    // gives 16.
    return int(std::floor(std::min(Ratio, Most)));
}

namespace {

std::string WholeFactor(std::string_view Entry)
{
    const std::size_t equals = Entry.find('=');
    // The name keeps its '=', so "DP-1=1.5" splits into "DP-1=" and "1.5" and is joined again as
    // "DP-1=1".
    const std::string_view name = equals == std::string_view::npos ? std::string_view() : Entry.substr(0, equals + 1);
    const std::string_view number = equals == std::string_view::npos ? Entry : Entry.substr(equals + 1);
    // Read as Qt reads it, whatever the locale's decimal point.
    double factor = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), factor);
    // The whole text must be used up: "1.5x" parses as far as the x and is therefore returned
    // unchanged.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::string(Entry);
    return std::string(name) + std::to_string(IntegerPixelRatio(factor));
}

} // namespace

std::string WholeScaleFactors(std::string_view Factors)
{
    std::string result;
    for (std::size_t start = 0;;) {
        const std::size_t end = Factors.find(';', start);
        result +=
            WholeFactor(Factors.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // The piece after the last semicolon is handled even when empty, so "1.5;" becomes "1;"
        // and an empty list stays empty.
        if (end == std::string_view::npos)
            return result;
        result += ';';
        start = end + 1;
    }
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
    // Set before the size so that SetSize lays out 32-bit rows; when format and size already
    // match, both calls return early and the old buffer is reused.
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
