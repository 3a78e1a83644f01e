// A full paint of a 75 x 25 shine button with a 16 x 16 glyph and the caption
// "Play", once per look, as its parent asks for it: the off-screen buffer, the
// face, the state glyph made anew, the caption passes, the frame and the one
// copy onto the parent's surface. Text goes through Qt's font engine, as in
// the program, and through the fixed-metrics engine, to show what the text
// costs. Also the state glyph alone per effect, as the bitmap a paint draws
// (32 x 32 glyph).
#include "bench/shinebutton/StateGlyphCases.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TTextEngine.h"
#include "platform/qt/TApplication.h"
#include "shinebutton/ShineButtonLooks.h"
#include "shinebutton/ShineSpdBtn.h"
#include "shinebutton/StateGlyphBitmap.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr COLORREF Key = RGB(255, 0, 255);

// A two-colour disc with a darker ring on the key colour, as a real icon has.
std::unique_ptr<TBitmap> makeGlyph(int size)
{
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetPixelFormat(pf32bit);
    glyph->SetSize(size, size);
    const int centre = size / 2 - 1;
    const int outer = size * 13 / 32, inner = size * 10 / 32;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int dx = x - centre, dy = y - centre;
            const int d2 = dx * dx + dy * dy;
            COLORREF c = Key;
            if (d2 < outer * outer)
                c = d2 > inner * inner ? RGB(0x80, 0x30, 0x20)
                                       : ((x + y) % 5 == 0 ? RGB(0x40, 0xC0, 0xE0) : RGB(0xA0, 0xA0, 0xA0));
            glyph->SetPixelColor(x, y, c);
        }
    return glyph;
}

enum class TText { Qt, Fixed };
enum class TFace { Plain, Gradient };

// Swaps in the fixed-metrics engine for one benchmark, and back.
class TTextEngineScope {
public:
    explicit TTextEngineScope(TText Text)
    {
        if (Text == TText::Fixed)
            FSaved = SetTextEngine(nullptr);
    }
    ~TTextEngineScope()
    {
        if (FSaved)
            SetTextEngine(std::move(FSaved));
    }

private:
    std::unique_ptr<TTextEngine> FSaved;
};

void paint(benchmark::State& state, TShineButtonState look, TText text, TFace face)
{
    TTextEngineScope engine(text);
    TShineSpeedButton button(nullptr);
    button.SetBounds(0, 0, 75, 25);
    button.SetCaption("Play");
    button.SetFontShadow(clBtnShadow);
    button.SetGlyph(makeGlyph(16).get());
    if (face == TFace::Gradient) {
        button.Colors()->SetGradation(true);
        button.PressedColors()->SetGradation(true);
    }
    TBitmap surface;
    surface.SetSize(75, 25);
    TCanvas& canvas = surface.Canvas();
    for (auto _ : state) {
        button.PaintLook(canvas, look);
        benchmark::ClobberMemory();
    }
}

void stateGlyph(benchmark::State& state, TShineButtonState look, TActiveImageType active, TDisabledImageType disabled)
{
    const auto glyph = makeGlyph(32);
    const TStateGlyphSettings settings {look, active, disabled, ColorToDibPixel(clYellow), ColorToDibPixel(clBtnFace)};
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeStateGlyphBitmap(*glyph, settings));
}

} // namespace

// The benchmarks' names are the arguments as written.
// clang-format off
#define SHINE_PAINT(look)                                                                                             \
    BENCHMARK_CAPTURE(paint, look/QtText, look, TText::Qt, TFace::Plain)->Unit(benchmark::kMicrosecond);             \
    BENCHMARK_CAPTURE(paint, look/QtText/Gradient, look, TText::Qt, TFace::Gradient)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(paint, look/FixedText, look, TText::Fixed, TFace::Plain)->Unit(benchmark::kMicrosecond);
// clang-format on

SHINE_PAINT(sbsActiveDown)
SHINE_PAINT(sbsDown)
SHINE_PAINT(sbsActive)
SHINE_PAINT(sbsUp)
SHINE_PAINT(sbsDisabled)

namespace {
[[maybe_unused]] const bool stateGlyphsRegistered = RegisterStateGlyphBenchmarks(stateGlyph, false);
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program's text engine, fonts and desktop colours.
    TApplication application(argc, argv);
    application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
