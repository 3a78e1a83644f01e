#pragma once
// Text laid out in a rectangle on a device context, in its selected font,
// text colour and background mode, through the installed text engine.
//
// Without DT_SINGLELINE the text breaks into lines at CR, LF and CR LF and
// only there. Without DT_NOPREFIX each line follows the "&" rule of
// Prefixes.h and underlines its marked character. DT_CENTER and DT_RIGHT place each line
// within the rectangle; DT_VCENTER and DT_BOTTOM place a single line and do
// nothing without DT_SINGLELINE. Without DT_NOCLIP the drawing is clipped to
// the rectangle. A tab is drawn as the font draws it (its character, or
// nothing); with DT_EXPANDTABS each tab moves on to the next tab stop
// instead, every eight average character widths from the line's start. In
// OPAQUE background mode each line's cell is filled with
// the background colour first; in TRANSPARENT mode only glyph pixels change.
#include "platform/graphics/TDeviceContext.h"
#include "platform/graphics/TRect.h"

constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// Count is the text's length in bytes (UTF-8); -1 measures up to the first
// NUL. With DT_CALCRECT nothing is drawn: Right becomes Left plus the width
// of the widest line and Bottom becomes Top plus the height of all lines
// (an empty text is one empty line). Returns the height of the text, 0 when
// an argument is missing.
int DrawTextA(HDC DC, const char* Text, int Count, TRect* Rect, unsigned Format);
