/*
 * Checks which coloured passes make up a caption: an optional shadow at (1, 1), an optional
 * highlight at (-1, -1), then the font colour on top, or two fixed passes when disabled.
 */
#include "shinebutton/CaptionPasses.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CaptionPassesTest, PassesComeInTheirOrderWithTheirOffsets)
{
    // The colours all differ, so a swapped pair cannot go unnoticed.
    constexpr TColor Font = clBlack, Shadow = clGray, Light = clWhite, DisLight = clAqua, DisShadow = clNavy;
    const struct {
        const char* name;
        TShineButtonState state;
        TColor fontShadow, fontHighlight;
        std::vector<TColorPass> passes;
    } cases[] = {
        {"PlainCaption", sbsUp, clNone, clNone, {{Font, {0, 0}}}},
        {"ShadowOnly", sbsActive, Shadow, clNone, {{Shadow, {1, 1}}, {Font, {0, 0}}}},
        {"HighlightOnly", sbsDown, clNone, Light, {{Light, {-1, -1}}, {Font, {0, 0}}}},
        {"Both", sbsActiveDown, Shadow, Light, {{Shadow, {1, 1}}, {Light, {-1, -1}}, {Font, {0, 0}}}},
        {"DisabledIgnoresShadowAndHighlight", sbsDisabled, Shadow, Light, {{DisLight, {1, 1}}, {DisShadow, {0, 0}}}},
    };
    for (const auto& test : cases) {
        const TCaptionColors colors {Font, test.fontShadow, test.fontHighlight, DisLight, DisShadow};
        EXPECT_EQ(CaptionPasses(test.state, colors), test.passes) << test.name;
    }
    // The edge mask takes the same two passes as a disabled caption, with the shadow colour last
    // and therefore on top.
    EXPECT_EQ(EdgeMaskStamps(DisLight, DisShadow), (std::vector<TColorPass> {{DisLight, {1, 1}}, {DisShadow, {0, 0}}}));
}
