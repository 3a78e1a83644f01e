#pragma once
// What the raster routines draw through: a target bitmap, the offset of the
// drawer's origin within it, an optional clip (in bitmap pixels), the
// background, text and brush colours that colour conversions and patterns use,
// and for text and broken lines the selected font and the background mode.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPoint.h"
#include "platform/graphics/TRect.h"

#include <optional>

class TBitmap;
class TFont;

// Background modes: OPAQUE fills behind text and the gaps of broken lines
// with the background colour, TRANSPARENT leaves them alone.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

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

    int BkMode() const { return FBkMode; }
    // Returns the mode it replaces; 0 for a value that is no mode.
    int SetBkMode(int Value);

    // The font text is drawn in; null draws in a default font.
    const TFont* Font() const { return FFont; }
    void SelectFont(const TFont* Value) { FFont = Value; }

private:
    TBitmap* FTarget;
    TPoint FOrigin;
    std::optional<TRect> FClip;
    COLORREF FBkColor = RGB(255, 255, 255);
    COLORREF FTextColor = RGB(0, 0, 0);
    COLORREF FBrushColor = RGB(255, 255, 255);
    int FBkMode = OPAQUE;
    const TFont* FFont = nullptr;
};

using HDC = TDeviceContext*;

inline int SetBkMode(HDC DC, int Mode)
{
    return DC != nullptr ? DC->SetBkMode(Mode) : 0;
}
inline int GetBkMode(HDC DC)
{
    return DC != nullptr ? DC->BkMode() : 0;
}
