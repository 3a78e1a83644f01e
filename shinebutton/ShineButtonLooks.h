#pragma once
// The looks of a shine button, each painted as the button paints itself in
// that state: for a sheet of all of them, such as the designer's tool shows.
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColor.h"
#include "shinebutton/ShineButtonTypes.h"

#include <array>
#include <memory>

class TShineSpeedButton;

// In the order of TShineButtonState.
inline constexpr std::array<TShineButtonState, 5> ShineButtonLookOrder {sbsActiveDown, sbsDown, sbsActive, sbsUp,
                                                                        sbsDisabled};

// A picture of the button's size with the button painted in Look. Backdrop
// is what a Transparent button shows through; an opaque one covers it.
std::unique_ptr<TBitmap> PaintShineButtonLook(TShineSpeedButton& Button, TShineButtonState Look,
                                              TColor Backdrop = clBtnFace);
