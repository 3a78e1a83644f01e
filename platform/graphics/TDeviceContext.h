#pragma once
// What the raster routines draw through: a target bitmap, the offset of the
// drawer's origin within it, an optional clip (in bitmap pixels), and the
// background, text and brush colours that colour conversions and patterns use.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPoint.h"
#include "platform/graphics/TRect.h"

#include <optional>

class TBitmap;

class TDeviceContext {
public:
    explicit TDeviceContext(TBitmap& Target) : FTarget(&Target) {}

    TBitmap& Bitmap() const { return *FTarget; }

    // Where the drawer's (0, 0) lies in the bitmap.
    TPoint Origin() const { return FOrigin; }
    void SetOrigin(TPoint Value) { FOrigin = Value; }

    // The pixels that may be drawn, in bitmap pixels: the clip within the
    // bitmap's current bounds (all of them without a clip).
    TRect ClipRect() const;
    void SetClip(std::optional<TRect> Value) { FClip = Value; }
    std::optional<TRect> Clip() const { return FClip; }

    COLORREF BkColor() const { return FBkColor; }
    COLORREF TextColor() const { return FTextColor; }
    COLORREF BrushColor() const { return FBrushColor; }
    // Each returns the colour it replaces.
    COLORREF SetBkColor(COLORREF Value);
    COLORREF SetTextColor(COLORREF Value);
    void SetBrushColor(COLORREF Value) { FBrushColor = Value & 0x00FFFFFFu; }

private:
    TBitmap* FTarget;
    TPoint FOrigin;
    std::optional<TRect> FClip;
    COLORREF FBkColor = RGB(255, 255, 255);
    COLORREF FTextColor = RGB(0, 0, 0);
    COLORREF FBrushColor = RGB(255, 255, 255);
};

using HDC = TDeviceContext*;
