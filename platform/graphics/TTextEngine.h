#pragma once
// What text drawing needs from a font engine: the metrics of a font, the
// width of a line and its glyphs drawn into a 32-bit buffer. The rules of
// laying text out (line breaks, the "&" prefix, alignment, clipping) are
// ours, in DrawText.cpp and Prefixes.h, so they are the same whatever engine draws.
//
// The window-system layer installs its engine at start-up; until then, and
// in pure tests, a TFixedTextEngine draws.
#include "platform/graphics/PixelBuffer.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TFont;

// Rows of one line of text, counted from its top row.
struct TTextMetrics {
    int Ascent = 0; // rows above the baseline; the baseline row is row Ascent
    int Descent = 0; // rows from the baseline row down
    // The underline's first row, counted from the baseline row, and its rows.
    int UnderlinePosition = 0;
    int UnderlineThickness = 1;
    // The width of a typical character; DT_EXPANDTABS sets tab stops eight of them apart.
    int AverageCharWidth = 1;

    int Height() const { return Ascent + Descent; }
};

class TTextEngine {
public:
    virtual ~TTextEngine() = default;

    virtual TTextMetrics Metrics(const TFont& Font) const = 0;
    // The advance of Line (UTF-8, no line breaks) in pixels: where the ink
    // DrawLine draws for it ends its advance, glyph by glyph, as measured.
    // A tab is the font's character for it, or nothing; tab stops are
    // DrawText's business (DT_EXPANDTABS), not the engine's.
    virtual int LineWidth(const TFont& Font, std::string_view Line) const = 0;
    // Draws Line with the top-left corner of its first cell at (X, Y) of
    // Target, every glyph pixel in Pixel (0x00RRGGBB), leaving every other
    // pixel as it was and nothing outside Target touched.
    virtual void DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                          std::uint32_t Pixel) const = 0;
};

// The engine text goes through.
const TTextEngine& TextEngine();
// Installs Engine for all text drawing; null goes back to the fixed-metrics
// engine. Returns the engine installed before (null for the fixed one).
std::unique_ptr<TTextEngine> SetTextEngine(std::unique_ptr<TTextEngine> Engine);
