#pragma once
// The order in which a shine button stamps its caption and its disabled edge
// mask: each pass is one colour drawn at an offset from the laid-out place
// (after the pressed look's one-pixel shift). Later passes cover earlier ones.
#include "platform/graphics/TColor.h"
#include "platform/graphics/TPoint.h"
#include "shinebutton/ShineButtonTypes.h"

#include <vector>

struct TColorPass {
    TColor Color;
    TPoint Offset;

    bool operator==(const TColorPass&) const = default;
};

struct TCaptionColors {
    TColor FontColor = clWindowText; // the state's font colour
    TColor FontShadow = clNone; // clNone: no shadow copy
    TColor FontHighlight = clNone; // clNone: no highlight copy
    TColor DisabledHighlight = clBtnHighlight;
    TColor DisabledShadow = clBtnShadow;
};

// Disabled: highlight one pixel down and right, then shadow in place, whatever
// FontShadow and FontHighlight say. Otherwise: the shadow copy down and right,
// the highlight copy up and left, each only when not clNone, then the font colour.
std::vector<TColorPass> CaptionPasses(TShineButtonState State, const TCaptionColors& Colors);

// The two stamps of the embossed edge mask: DisabledHighlight at (1, 1), then
// DisabledShadow at the glyph position.
std::vector<TColorPass> EdgeMaskStamps(TColor DisabledHighlight, TColor DisabledShadow);
