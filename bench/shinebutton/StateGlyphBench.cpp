// The state glyph of each effect, made from a 32 x 32 glyph as a paint does
// it: copy, effect, and the transparent colour of the result. Pixels only;
// turning the result into a platform bitmap is not included.
#include "bench/shinebutton/StateGlyphCases.h"
#include "platform/graphics/DibPixel.h"
#include "shinebutton/StateGlyphEffects.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Size = 32;
constexpr std::uint32_t Key = 0x00FF00FFu;

// A two-colour disc with a ring of a third colour on the key background:
// outlines, edges and opaque runs all occur, as in a real icon.
TPixelBuffer makeGlyph()
{
    TPixelBuffer glyph(Size, Size, Key);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const int dx = x - 15, dy = y - 15;
            const int d2 = dx * dx + dy * dy;
            if (d2 < 13 * 13)
                glyph.At(x, y) = d2 > 10 * 10 ? 0x00203080u : ((x + y) % 5 == 0 ? 0x00E0C040u : 0x00A0A0A0u);
        }
    return glyph;
}

void stateGlyph(benchmark::State& state, TShineButtonState buttonState, TActiveImageType active,
                TDisabledImageType disabled)
{
    const TPixelBuffer glyph = makeGlyph();
    const TStateGlyphSettings settings {buttonState, active, disabled, ColorToDibPixel(clYellow),
                                        ColorToDibPixel(clSilver)};
    for (auto _ : state) {
        TStateGlyph result = MakeStateGlyph(glyph, settings);
        benchmark::DoNotOptimize(result.TransparentColor());
        benchmark::DoNotOptimize(result.Pixels);
    }
}

[[maybe_unused]] const bool registered = RegisterStateGlyphBenchmarks(stateGlyph, true);

} // namespace

BENCHMARK_MAIN();
