/*
 * Works out the drawable part of the target bitmap and swaps drawing settings, handing back the
 * old value so a caller can restore it.
 */
#include "platform/graphics/TDeviceContext.h"

#include "platform/graphics/TBitmap.h"

TRect TDeviceContext::ClipRect() const
{
    const TRect bounds {0, 0, FTarget->Width(), FTarget->Height()};
    return FClip ? bounds.Intersect(*FClip) : bounds;
}

COLORREF TDeviceContext::SetBkColor(COLORREF Value)
{
    const COLORREF previous = FBkColor;
    // Keeps the three colour bytes only: 0xFF0000FF is stored as 0x000000FF.
    FBkColor = Value & 0x00FFFFFFu;
    return previous;
}

COLORREF TDeviceContext::SetTextColor(COLORREF Value)
{
    const COLORREF previous = FTextColor;
    FTextColor = Value & 0x00FFFFFFu;
    return previous;
}

int TDeviceContext::SetBkMode(int Value)
{
    if (Value != TRANSPARENT && Value != OPAQUE)
        return 0;
    const int previous = FBkMode;
    FBkMode = Value;
    return previous;
}
