#pragma once
// The state glyph's cases, as both of its benchmarks name them: the pixels
// alone (bench_stateglyph) and the bitmap a paint draws (bench_shinepaint).
// The plain copy, then each active effect in the active look and each
// disabled effect in the disabled look.
#include "shinebutton/ShineButtonTypes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

struct TStateGlyphCase {
    const char* Name;
    TShineButtonState State;
    TActiveImageType ActiveImage;
    TDisabledImageType DisabledImage;
};

inline constexpr std::array<TStateGlyphCase, 14> StateGlyphCases {{
    {"PlainCopy", sbsUp, aiNormal, diDefault},
    {"aiNormal", sbsActive, aiNormal, diDefault},
    {"aiXorLight", sbsActive, aiXorLight, diDefault},
    {"aiHalfLight", sbsActive, aiHalfLight, diDefault},
    {"aiQuaterLight", sbsActive, aiQuaterLight, diDefault},
    {"aiAddLight", sbsActive, aiAddLight, diDefault},
    {"aiFrameLight", sbsActive, aiFrameLight, diDefault},
    {"aiFrameLight2", sbsActive, aiFrameLight2, diDefault},
    {"aiMaskLight", sbsActive, aiMaskLight, diDefault},
    {"diDefault", sbsDisabled, aiNormal, diDefault},
    {"diGrayscale", sbsDisabled, aiNormal, diGrayscale},
    {"diAlphaHalfTrans", sbsDisabled, aiNormal, diAlphaHalfTrans},
    {"diAlphaQuaterTrans", sbsDisabled, aiNormal, diAlphaQuaterTrans},
    {"diMaskTrans", sbsDisabled, aiNormal, diMaskTrans},
}};

// Registers Run(state, look, active, disabled) as "stateGlyph/NAME" once a
// case, in the table's order. WithActiveNormal: also "aiNormal", the plain
// copy reached through the active look, which only the pixel benchmark
// shows beside PlainCopy.
template <class Run>
bool RegisterStateGlyphBenchmarks(Run Benchmark, bool WithActiveNormal)
{
    for (const TStateGlyphCase& c : StateGlyphCases) {
        if (!WithActiveNormal && c.State == sbsActive && c.ActiveImage == aiNormal)
            continue;
        benchmark::RegisterBenchmark(
            (std::string("stateGlyph/") + c.Name).c_str(),
            [Benchmark, c](benchmark::State& s) { Benchmark(s, c.State, c.ActiveImage, c.DisabledImage); });
    }
    return true;
}
