/*
 * Maps a button state to its painting choices; ContentOffset goes through FaceLookOf, so the shift
 * and the pressed colours cannot disagree.
 */
#include "shinebutton/ButtonLooks.h"

TFaceLook FaceLookOf(TShineButtonState State)
{
    return State == sbsActiveDown || State == sbsDown ? TFaceLook::Pressed : TFaceLook::Raised;
}

bool UsesActiveFont(TShineButtonState State)
{
    return State == sbsActiveDown || State == sbsActive;
}

TPoint ContentOffset(TShineButtonState State)
{
    return FaceLookOf(State) == TFaceLook::Pressed ? TPoint {1, 1} : TPoint {0, 0};
}

bool FrameShown(TShineButtonState State, const TFrameSwitches& Switches)
{
    switch (State) {
    case sbsActiveDown:
    case sbsActive: return Switches.ActiveFrame;
    case sbsDown: return Switches.DownFrame;
    case sbsUp:
    case sbsDisabled: return Switches.UpFrame;
    }
    // Reached only by a state not listed above, which gets no frame.
    return false;
}
