#pragma once
// The state glyph as a bitmap ready to draw: the pixels of the glyph, the
// effect of the state, then the finish a paint relies on.
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/PixelBuffer.h"
#include "shinebutton/StateGlyphEffects.h"

#include <memory>

// The glyph's pixels as 0x00RRGGBB rows; a 32-bit picture is copied as it
// is, top bytes included, any other format through its colours.
TPixelBuffer GlyphPixels(const TBitmap& Glyph);

// Null for an empty glyph. Otherwise a new device-dependent bitmap of the
// glyph's size, Transparent, whose TransparentColor is its own bottom-left
// pixel after the effect (an outline may have painted it). The embossed edge
// mask comes monochrome, white (1) on the edges, with black as its
// transparent colour.
std::unique_ptr<TBitmap> MakeStateGlyphBitmap(const TBitmap& Glyph, const TStateGlyphSettings& Settings);
