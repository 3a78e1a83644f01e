#pragma once
// The pixels and colours of pen drawing, apart from any bitmap.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPen.h"
#include "platform/graphics/TPoint.h"

#include <cstdint>
#include <vector>

// The pixels of a line from From to To, one per step along the longer axis:
// the start pixel is drawn and the end pixel is not, so lines drawn end to
// end meet without drawing a pixel twice.
std::vector<TPoint> LinePixels(TPoint From, TPoint To);

// Whether pixel Index of a line (counted from where the pattern started)
// falls on a dash of Style rather than in a gap. psClear has only gaps.
bool PenDrawsAt(TPenStyle Style, int Index);

// Combines a pen colour with the colour under it, bit by bit, as Mode says.
COLORREF ApplyPenMode(TPenMode Mode, COLORREF Pen, COLORREF Dest);

// The ternary raster operation combining a pattern with the destination as
// Mode combines the pen, ignoring the source: how Rectangle fills.
std::uint32_t PenModeRop(TPenMode Mode);
