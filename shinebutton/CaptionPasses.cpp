/*
 * Builds the list of coloured copies for the caller to draw in order, so the font colour, pushed
 * last, lies on top.
 */
#include "shinebutton/CaptionPasses.h"

std::vector<TColorPass> CaptionPasses(TShineButtonState State, const TCaptionColors& Colors)
{
    // Returns before the clNone tests, so a disabled caption gets exactly two passes.
    if (State == sbsDisabled)
        return EdgeMaskStamps(Colors.DisabledHighlight, Colors.DisabledShadow);
    std::vector<TColorPass> passes;
    if (Colors.FontShadow != clNone)
        passes.push_back({Colors.FontShadow, {1, 1}});
    if (Colors.FontHighlight != clNone)
        passes.push_back({Colors.FontHighlight, {-1, -1}});
    passes.push_back({Colors.FontColor, {0, 0}});
    return passes;
}

std::vector<TColorPass> EdgeMaskStamps(TColor DisabledHighlight, TColor DisabledShadow)
{
    return {{DisabledHighlight, {1, 1}}, {DisabledShadow, {0, 0}}};
}
