#pragma once
// The gradient face: a ramp of 256 pixels from the start colour to the end
// colour, stretched over the button without blending between entries.
#include "platform/graphics/PixelBuffer.h"

#include <array>
#include <cstdint>

using TGradientRamp = std::array<std::uint32_t, 256>;

// Entry i of each channel is start + (end - start) * i / 255, truncated toward
// zero, so a falling channel stays at its start value one entry longer than a
// rising one. Entry 0 is Start and entry 255 End (both 0x00RRGGBB).
TGradientRamp MakeGradientRamp(std::uint32_t Start, std::uint32_t End);

// The ramp entry that position Position (0 .. Extent - 1) of a face Extent
// pixels long shows: its proportional place, rounded down.
int RampEntryAt(int Position, int Extent);

enum class TGradientDirection { LeftToRight, TopToBottom };

// The ramp stretched over a face of Width x Height, each column (or row) one
// entry, as the stretched copy of the ramp bitmap gives it.
TPixelBuffer StretchRamp(const TGradientRamp& Ramp, TGradientDirection Direction, int Width, int Height);
