#pragma once
// The enumerations the shine speed button publishes and paints by. Their
// ordinals are stored in descriptions, so the order of members is fixed.
#include <cstdint>

enum TFrameType : std::uint8_t { ftFlatFrame, ftNormalFrame, ftEnclosedFrame };

enum TActiveImageType : std::uint8_t {
    aiNormal,
    aiXorLight,
    aiHalfLight,
    aiQuaterLight,
    aiAddLight,
    aiFrameLight,
    aiFrameLight2,
    aiMaskLight
};

enum TDisabledImageType : std::uint8_t { diDefault, diGrayscale, diAlphaHalfTrans, diAlphaQuaterTrans, diMaskTrans };

enum TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

enum TShineButtonState : std::uint8_t { sbsActiveDown = 0, sbsDown = 1, sbsActive = 2, sbsUp = 3, sbsDisabled = 4 };

// The identifiers stored descriptions give these values, in member order.
#include "platform/base/TIdentMap.h"

const TIdentMap& FrameTypeIdents();
const TIdentMap& ActiveImageTypeIdents();
const TIdentMap& DisabledImageTypeIdents();
const TIdentMap& ButtonLayoutIdents();
const TIdentMap& ShineButtonStateIdents();
