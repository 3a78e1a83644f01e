/*
 * Checks the 256-entry colour ramp behind gradient faces and its stretching to a given size.
 * MakeGradientRamp moves each channel on its own from the first colour to the second, and
 * StretchRamp picks an entry for each column or row. The expected numbers fix the integer
 * rounding, so a change to the arithmetic shows up here.
 */
#include "platform/graphics/DibPixel.h"
#include "shinebutton/GradientRamp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> redAt(const TGradientRamp& ramp, const std::vector<int>& entries)
{
    std::vector<int> reds;
    for (int i : entries)
        reds.push_back(DibRed(ramp[static_cast<std::size_t>(i)]));
    return reds;
}

} // namespace

TEST(GradientRampTest, ChannelsStepWithDivisionsTruncatedTowardZero)
{
    // Entry i is the start plus (to - from) * i / 255, cut toward zero. Falling from 200, entry 1
    // is 200 - 200 / 255 = 200 and entry 2 is 200 - 400 / 255 = 199; flooring would already give
    // 199 at entry 1.
    const std::vector<int> entries {0, 1, 2, 3, 128, 254, 255};
    const struct {
        const char* name;
        int from, to;
        std::vector<int> expected;
    } cases[] = {
        {"Falling", 200, 0, {200, 200, 199, 198, 100, 1, 0}},
        {"Rising", 0, 200, {0, 0, 1, 2, 100, 199, 200}},
        {"Flat", 77, 77, {77, 77, 77, 77, 77, 77, 77}},
    };
    for (const auto& test : cases) {
        const TGradientRamp ramp = MakeGradientRamp(DibPixel(static_cast<std::uint8_t>(test.from), 9, 9),
                                                    DibPixel(static_cast<std::uint8_t>(test.to), 9, 9));
        EXPECT_EQ(redAt(ramp, entries), test.expected) << test.name;
    }
}

TEST(GradientRampTest, BlackToBlueRunsThroughEveryBlueLevel)
{
    const TGradientRamp ramp = MakeGradientRamp(ColorToDibPixel(clBlack), ColorToDibPixel(clBlue));
    // Comparing the whole word also shows that blue is the low byte and that the top byte stays
    // zero.
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(ramp[static_cast<std::size_t>(i)], static_cast<std::uint32_t>(i)) << i;
}

TEST(GradientRampTest, EachChannelGoesItsOwnWay)
{
    const TGradientRamp ramp = MakeGradientRamp(DibPixel(255, 0, 100), DibPixel(0, 255, 100));
    EXPECT_EQ(ramp[0], DibPixel(255, 0, 100));
    EXPECT_EQ(ramp[2], DibPixel(253, 2, 100));
    EXPECT_EQ(ramp[255], DibPixel(0, 255, 100));
}

TEST(GradientRampTest, StretchingShowsEntriesAtTheirProportionalPlaceWithoutBlending)
{
    // Entry i has the value i, so a pixel names the entry it came from. Column x shows entry x *
    // 256 / width: at width 3 these are 0, 85 and 170, so the last entry is not reached.
    const TGradientRamp ramp = MakeGradientRamp(DibPixel(0, 0, 0), DibPixel(0, 0, 255));
    const TPixelBuffer wide = StretchRamp(ramp, TGradientDirection::LeftToRight, 512, 2);
    const TPixelBuffer narrow = StretchRamp(ramp, TGradientDirection::LeftToRight, 3, 2);
    const TPixelBuffer tall = StretchRamp(ramp, TGradientDirection::TopToBottom, 2, 4);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(wide.At(0, y), 0u);
        EXPECT_EQ(wide.At(1, y), 0u);
        EXPECT_EQ(wide.At(2, y), 1u);
        EXPECT_EQ(wide.At(511, y), 255u);
        EXPECT_EQ(narrow.At(0, y), 0u);
        EXPECT_EQ(narrow.At(1, y), 85u);
        EXPECT_EQ(narrow.At(2, y), 170u);
    }
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(tall.At(x, 0), 0u);
        EXPECT_EQ(tall.At(x, 1), 64u);
        EXPECT_EQ(tall.At(x, 3), 192u);
    }
}
