/*
 * Swaps red and blue, since a COLORREF keeps red in its lowest byte: 0x000000FF becomes
 * 0x00FF0000.
 */
#include "shinebutton/ColorToDibPixel.h"

std::uint32_t ColorToDibPixel(TColor Color)
{
    const COLORREF rgb = ColorToRGB(Color);
    return (static_cast<std::uint32_t>(GetRValue(rgb)) << 16) | (static_cast<std::uint32_t>(GetGValue(rgb)) << 8)
           | GetBValue(rgb);
}
