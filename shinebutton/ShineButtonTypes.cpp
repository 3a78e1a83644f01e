/*
 * Pairs the values of five enumerations with their identifiers, one table to a function. Each
 * table is a function-local static, built on the first call and returned by reference, so callers
 * share one instance and do not depend on the order in which files initialise.
 */
#include "shinebutton/ShineButtonTypes.h"

const TIdentMap& FrameTypeIdents()
{
    // Nothing ties a table to its enumeration at compile time, so a new enumerator needs its pair
    // added by hand.
    static const TIdentMap idents {
        {"ftFlatFrame", ftFlatFrame}, {"ftNormalFrame", ftNormalFrame}, {"ftEnclosedFrame", ftEnclosedFrame}};
    return idents;
}

const TIdentMap& ActiveImageTypeIdents()
{
    // The strings follow the enumerators letter for letter, aiQuaterLight included; changing a
    // spelling would stop existing descriptions from matching.
    static const TIdentMap idents {{"aiNormal", aiNormal},           {"aiXorLight", aiXorLight},
                                   {"aiHalfLight", aiHalfLight},     {"aiQuaterLight", aiQuaterLight},
                                   {"aiAddLight", aiAddLight},       {"aiFrameLight", aiFrameLight},
                                   {"aiFrameLight2", aiFrameLight2}, {"aiMaskLight", aiMaskLight}};
    return idents;
}

const TIdentMap& DisabledImageTypeIdents()
{
    static const TIdentMap idents {{"diDefault", diDefault},
                                   {"diGrayscale", diGrayscale},
                                   {"diAlphaHalfTrans", diAlphaHalfTrans},
                                   {"diAlphaQuaterTrans", diAlphaQuaterTrans},
                                   {"diMaskTrans", diMaskTrans}};
    return idents;
}

const TIdentMap& ButtonLayoutIdents()
{
    static const TIdentMap idents {{"blGlyphLeft", blGlyphLeft},
                                   {"blGlyphRight", blGlyphRight},
                                   {"blGlyphTop", blGlyphTop},
                                   {"blGlyphBottom", blGlyphBottom}};
    return idents;
}

const TIdentMap& ShineButtonStateIdents()
{
    static const TIdentMap idents {{"sbsActiveDown", sbsActiveDown},
                                   {"sbsDown", sbsDown},
                                   {"sbsActive", sbsActive},
                                   {"sbsUp", sbsUp},
                                   {"sbsDisabled", sbsDisabled}};
    return idents;
}
