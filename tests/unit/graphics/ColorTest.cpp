/*
 * Checks how ColorToRGB resolves colours: plain ones and the special values clNone and clDefault
 * pass through, while system colours are looked up by index. A lookup asks the installed source
 * first and falls back to the built-in scheme.
 */
#include "platform/graphics/TColor.h"

#include <gtest/gtest.h>
#include "tests/support/NamedRows.h"

namespace {

struct ColourCase {
    const char* Name;
    TColor Color;
    // Red is in the lowest byte, so clRed is 0x0000FF and clHighlight, 0x800000, is a dark blue.
    COLORREF Expected;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ColourToRgb : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourToRgb, ResolvesSystemColoursOnly)
{
    EXPECT_EQ(ColorToRGB(GetParam().Color), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    TColor, ColourToRgb,
    testing::Values(ColourCase {"PlainRed", clRed, 0x0000FF}, ColourCase {"PlainTeal", clTeal, 0x808000},
                    ColourCase {"BtnFace", clBtnFace, 0xC0C0C0}, ColourCase {"WindowText", clWindowText, 0x000000},
                    ColourCase {"Window", clWindow, 0xFFFFFF}, ColourCase {"BtnShadow", clBtnShadow, 0x808080},
                    ColourCase {"BtnHighlight", clBtnHighlight, 0xFFFFFF},
                    ColourCase {"Highlight", clHighlight, 0x800000}, ColourCase {"InfoBk", clInfoBk, 0xE1FFFF},
                    ColourCase {"NoneStaysNone", clNone, 0x1FFFFFFF},
                    ColourCase {"DefaultStaysDefault", clDefault, 0x20000000}),
    TRowName());

TEST(TColor, SystemColoursAreTheHighBitPlusTheirIndex)
{
    EXPECT_EQ(static_cast<std::uint32_t>(clBtnFace), 0x8000000Fu);
    EXPECT_EQ(static_cast<std::uint32_t>(clWindowText), 0x80000008u);
}

TEST(TColor, AnInstalledSourceAnswersBeforeTheClassicScheme)
{
    SetSystemColorSource([](int index) -> std::optional<COLORREF> {
        if (index == COLOR_BTNFACE)
            return RGB(1, 2, 3);
        // An empty answer hands the index on to the classic scheme, which is why clBtnShadow keeps
        // its usual value below.
        return std::nullopt;
    });
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clBtnShadow), 0x808080u);
    // The source outlives the test unless it is removed, and would change the colours seen by
    // later tests.
    SetSystemColorSource({});
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xC0C0C0u);
}

TEST(TColor, UnknownSystemColoursAreBlack)
{
    EXPECT_EQ(GetSysColor(99), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
}

} // namespace
