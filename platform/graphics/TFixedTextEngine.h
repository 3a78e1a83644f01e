#pragma once
// A text engine with the same cell for every character, whatever the font:
// pictures of text it draws can be written down in a test. Each character is
// CellWidth pixels wide and draws as a solid block one column narrower, from
// the line's top row down to the baseline; white space (a tab too) draws
// nothing in its cell. An underlined font gets the underline along the whole
// line. The underline sits on the baseline row, one row thick.
//
// The default cell, 6 wide with ascent 10 and descent 3, gives the 13-pixel
// lines of a 9-point font.
#include "platform/graphics/TTextEngine.h"

class TFixedTextEngine : public TTextEngine {
public:
    explicit TFixedTextEngine(int CellWidth = 6, int Ascent = 10, int Descent = 3);

    TTextMetrics Metrics(const TFont& Font) const override;
    int LineWidth(const TFont& Font, std::string_view Line) const override;
    void DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                  std::uint32_t Pixel) const override;

private:
    int FCellWidth;
    int FAscent;
    int FDescent;
};
