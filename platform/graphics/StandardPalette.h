#pragma once
// The palettes a bitmap gets when it becomes indexed from true colour:
// black and white; the sixteen classic colours; those sixteen, a 6x6x6
// colour cube and a ramp of 24 greys. Unused entries are black.
#include "platform/graphics/TPixelFormat.h"
#include "platform/graphics/TRGBQuad.h"

#include <array>

using TPaletteEntries = std::array<TRGBQuad, 256>;

TPaletteEntries StandardPalette(TPixelFormat Format);
