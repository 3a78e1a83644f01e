#pragma once
// The shine speed button: its colour sets, the button itself, and the pure
// parts its painting is made of.
#include "shinebutton/ButtonLooks.h"
#include "shinebutton/CaptionPasses.h"
#include "platform/graphics/DibPixel.h"
#include "shinebutton/FrameLines.h"
#include "shinebutton/GlyphCaptionLayout.h"
#include "shinebutton/GradientRamp.h"
#include "shinebutton/ShineButtonLooks.h"
#include "shinebutton/ShineButtonTypes.h"
#include "shinebutton/StateGlyphBitmap.h"
#include "shinebutton/StateGlyphEffects.h"
#include "shinebutton/TShineBtnColors.h"
#include "shinebutton/TShineSpeedButton.h"

// Makes TShineSpeedButton, the platform's TSpeedButton and the TBasicAction a
// button may execute known to stored descriptions; safe to call again.
void RegisterShineButtonClasses();
