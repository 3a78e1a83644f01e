#pragma once
// Drawing for screens with more device pixels than logical ones. Only whole
// ratios are used: each logical pixel becomes a square of device pixels, so
// pictures keep their hard edges and outlines stay exactly the pictures'.
#include "platform/graphics/TBitmap.h"

#include <string>
#include <string_view>

// The whole ratio to draw at for a screen's ratio: rounded down, never below 1
// (1.5 draws as 1, 2.75 as 2; nonsense such as 0 or NaN as 1).
int IntegerPixelRatio(double Ratio);

// A list of scale factors as Qt reads it from its environment ("1.5",
// "1.5;2" or "DP-1=1.5;HDMI-1=2") with each factor rounded down as above;
// an entry that is not a number is left as it is.
std::string WholeScaleFactors(std::string_view Factors);

// Makes Scaled the 32-bit picture with each pixel repeated Factor times
// across and down; Factor 1 gives an exact copy. Scaled may be a bitmap kept
// from before, so that repeated scaling allocates nothing new.
void ScaleNearest(const TBitmap& Picture, int Factor, TBitmap& Scaled);
