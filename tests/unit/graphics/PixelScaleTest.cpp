/*
 * Checks the pixel scaling helpers: reducing a fractional ratio to a whole one, doing the same to
 * a list of factors held in text, and enlarging a bitmap by a whole factor. The first two run from
 * tables of named rows. The bitmap tests share one small picture and compare the enlarged copy
 * with it pixel by pixel.
 */
#include "platform/graphics/PixelScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include "tests/support/NamedRows.h"

namespace {

struct RatioCase {
    const char* Name;
    double Ratio;
    int Whole;
};
// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// row type; failures then show the row's name instead of its raw bytes.
void PrintTo(const RatioCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class WholePixelRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(WholePixelRatio, RoundsDownAndNeverBelowOne)
{
    EXPECT_EQ(IntegerPixelRatio(GetParam().Ratio), GetParam().Whole);
}

// The result is cut down, not rounded (1.999 gives 1), and kept between 1 and 16: zero, negative
// and NaN input gives 1, and 1e9 stops at 16.
INSTANTIATE_TEST_SUITE_P(Ratios, WholePixelRatio,
                         ::testing::Values(RatioCase {"One", 1.0, 1}, RatioCase {"OneAndAHalf", 1.5, 1},
                                           RatioCase {"JustBelowTwo", 1.999, 1}, RatioCase {"Two", 2.0, 2},
                                           RatioCase {"TwoAndThreeQuarters", 2.75, 2}, RatioCase {"Three", 3.0, 3},
                                           RatioCase {"BelowOne", 0.5, 1}, RatioCase {"Zero", 0.0, 1},
                                           RatioCase {"Negative", -2.0, 1}, RatioCase {"NotANumber", std::nan(""), 1},
                                           RatioCase {"Huge", 1e9, 16}),
                         TRowName());

struct FactorListCase {
    const char* Name;
    const char* Given;
    const char* Whole;
};
void PrintTo(const FactorListCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class WholeFactorList : public ::testing::TestWithParam<FactorListCase> {};

TEST_P(WholeFactorList, RoundsEachFactorDownAndKeepsNamesAndTheRest)
{
    EXPECT_EQ(WholeScaleFactors(GetParam().Given), GetParam().Whole);
}

// An item that is not a number is passed through as it stands and does not stop the ones after it:
// "big;2.5" gives "big;2".
INSTANTIATE_TEST_SUITE_P(Lists, WholeFactorList,
                         ::testing::Values(FactorListCase {"OneFactor", "1.5", "1"},
                                           FactorListCase {"WholeFactor", "2", "2"},
                                           FactorListCase {"SeveralScreens", "1.5;2.5;3", "1;2;3"},
                                           FactorListCase {"NamedScreens", "DP-1=1.75;HDMI-1=2.25", "DP-1=1;HDMI-1=2"},
                                           FactorListCase {"NotANumber", "big;2.5", "big;2"},
                                           FactorListCase {"Empty", "", ""}),
                         TRowName());

const TBitmap& ThreeByTwo()
{
    // Built on the first call and kept until the process ends; every caller gets the same object,
    // hence the const reference.
    static const TBitmap& picture = []() -> const TBitmap& {
        auto* made = new TBitmap;
        made->SetPixelFormat(pf32bit);
        made->SetSize(3, 2);
        const std::uint32_t values[] = {0x112233, 0x445566, 0x778899, 0xaabbcc, 0xddeeff, 0x010203};
        // Fills row by row: i = 4 lands at x = 1, y = 1 with 0xddeeff.
        for (int i = 0; i < 6; ++i)
            made->SetPixelValue(i % 3, i / 3, values[i]);
        return *made;
    }();
    return picture;
}

} // namespace

// Factor 1 is an exact copy; larger factors make each pixel a square of its colour.
class NearestNeighbourScalingByFactor : public ::testing::TestWithParam<int> {};

TEST_P(NearestNeighbourScalingByFactor, EachPixelBecomesASquareOfItsColour)
{
    const int factor = GetParam();
    const TBitmap& picture = ThreeByTwo();
    TBitmap scaled;
    ScaleNearest(picture, factor, scaled);
    ASSERT_EQ(scaled.Width(), 3 * factor);
    ASSERT_EQ(scaled.Height(), 2 * factor);
    EXPECT_EQ(scaled.PixelFormat(), pf32bit);
    // Integer division leads back to the source pixel: with factor 3, columns 3 to 5 all read
    // source column 1.
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            EXPECT_EQ(scaled.PixelValue(x, y), picture.PixelValue(x / factor, y / factor)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Factors, NearestNeighbourScalingByFactor, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Factor" + std::to_string(info.param);
                         });

TEST(NearestNeighbourScaling, RefusesFactorsBelowOneOtherFormatsAndOverflowingSizes)
{
    TBitmap scaled;
    EXPECT_THROW(ScaleNearest(ThreeByTwo(), 0, scaled), std::invalid_argument);
    TBitmap eight;
    eight.SetPixelFormat(pf8bit);
    eight.SetSize(2, 2);
    EXPECT_THROW(ScaleNearest(eight, 2, scaled), std::invalid_argument);
    // Three pixels times 2^30 is 3221225472, more than a 32-bit int holds.
    EXPECT_THROW(ScaleNearest(ThreeByTwo(), 1 << 30, scaled), std::invalid_argument);
}
