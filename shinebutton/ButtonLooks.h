#pragma once
// What each visual state of a shine button selects for its painting, apart
// from the glyph effect (MakeStateGlyph decides that).
#include "platform/graphics/TPoint.h"
#include "shinebutton/ShineButtonTypes.h"

// The pressed look (both down states) uses the pressed colour set and moves
// glyph and caption one pixel down and right; the others are the raised look.
enum class TFaceLook { Raised, Pressed };

TFaceLook FaceLookOf(TShineButtonState State);

// Both active states draw with ActiveFont, the others with Font.
bool UsesActiveFont(TShineButtonState State);

// (1, 1) in the pressed look, (0, 0) otherwise; the frame never moves.
TPoint ContentOffset(TShineButtonState State);

struct TFrameSwitches {
    bool ActiveFrame = true;
    bool UpFrame = true;
    bool DownFrame = true;
};

// Active states follow ActiveFrame, sbsDown DownFrame, sbsUp and sbsDisabled UpFrame.
bool FrameShown(TShineButtonState State, const TFrameSwitches& Switches);
