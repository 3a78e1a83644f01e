/*
 * Checks where LayoutGlyphAndCaption puts a button's glyph and caption, by comparing its result
 * with positions worked out by hand. Small builders fill the input from one base case, a 16 x 16
 * glyph and a 30 x 13 caption with spacing 4, and change only what a test is about. The table
 * tests cover layouts, margins, lone items and rounding. A parameterised suite then feeds in the
 * largest and smallest int values and expects items to be held at a fixed distance outside the
 * client.
 */
#include "shinebutton/GlyphCaptionLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "tests/support/NamedRows.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so these two stay outside
// the unnamed namespace. Without them a failed comparison would not show readable coordinates.
void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}
void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

// Side by side the two items form a block of 16 + 4 + 30 = 50 x 16, and one above the other a
// block of 30 x (16 + 4 + 13) = 30 x 33. A negative margin centres that block.
TGlyphCaptionLayoutInput button(int clientWidth, int clientHeight, TButtonLayout layout, int margin)
{
    TGlyphCaptionLayoutInput in;
    in.HasGlyph = true;
    in.GlyphWidth = 16;
    in.GlyphHeight = 16;
    in.HasCaption = true;
    in.CaptionWidth = 30;
    in.CaptionHeight = 13;
    in.Layout = layout;
    in.Margin = margin;
    in.Spacing = 4;
    in.ClientWidth = clientWidth;
    in.ClientHeight = clientHeight;
    return in;
}

// Spacing stays at 4 although there is no glyph, which is what the test of the lone caption relies
// on.
TGlyphCaptionLayoutInput captionOnly(TButtonLayout layout)
{
    TGlyphCaptionLayoutInput in = button(40, 30, layout, -1);
    in.HasGlyph = false;
    in.GlyphWidth = 0;
    in.GlyphHeight = 0;
    return in;
}

// Spacing is still 4 here too, but the expected results leave it out: a 16-wide glyph in 25 lands
// at 4, where a block of 20 would land at 2.
TGlyphCaptionLayoutInput glyphOnly(int glyphWidth, int glyphHeight, int clientWidth, int clientHeight)
{
    TGlyphCaptionLayoutInput in = button(clientWidth, clientHeight, blGlyphLeft, -1);
    in.GlyphWidth = glyphWidth;
    in.GlyphHeight = glyphHeight;
    in.HasCaption = false;
    in.CaptionWidth = 0;
    in.CaptionHeight = 0;
    return in;
}

TGlyphCaptionLayoutInput withSpacing(TGlyphCaptionLayoutInput in, int spacing)
{
    in.Spacing = spacing;
    return in;
}

} // namespace

// LeftCentred, for example: (75 - 50) / 2 = 12 for the glyph, 12 + 16 + 4 = 32 for the caption,
// and (16 - 13) / 2 = 1 below the glyph's top at 4. A margin of 0 or more counts from the side the
// glyph is on, so RightMargin2 gives 75 - 2 - 16 = 57.
TEST(GlyphCaptionLayoutTest, PlacesGlyphAndCaptionForEveryLayoutAndMargin)
{
    const struct {
        const char* name;
        TGlyphCaptionLayoutInput input;
        TPoint glyph;
        TRect text;
    } cases[] = {
        {"LeftCentred", button(75, 25, blGlyphLeft, -1), {12, 4}, {32, 5, 62, 18}},
        {"RightCentred", button(75, 25, blGlyphRight, -1), {46, 4}, {12, 5, 42, 18}},
        {"LeftMargin2", button(75, 25, blGlyphLeft, 2), {2, 4}, {22, 5, 52, 18}},
        {"RightMargin2", button(75, 25, blGlyphRight, 2), {57, 4}, {23, 5, 53, 18}},
        {"TopCentred", button(40, 50, blGlyphTop, -1), {12, 8}, {5, 28, 35, 41}},
        {"BottomCentred", button(40, 50, blGlyphBottom, -1), {12, 25}, {5, 8, 35, 21}},
        {"TopMargin3", button(40, 50, blGlyphTop, 3), {12, 3}, {5, 23, 35, 36}},
        {"BottomMargin3", button(40, 50, blGlyphBottom, 3), {12, 31}, {5, 14, 35, 27}},
        {"AnyNegativeMarginCentres", button(75, 25, blGlyphLeft, -5), {12, 4}, {32, 5, 62, 18}},
        {"MarginZeroTouchesTheSide", button(75, 25, blGlyphLeft, 0), {0, 4}, {20, 5, 50, 18}},
        {"NegativeSpacingOverlaps", withSpacing(button(75, 25, blGlyphLeft, 0), -6), {0, 4}, {10, 5, 40, 18}},
        {"NegativeSpacingBelow", withSpacing(button(40, 50, blGlyphBottom, -1), -3), {12, 22}, {5, 12, 35, 25}},
    };
    for (const auto& test : cases) {
        const TGlyphCaptionLayout result = LayoutGlyphAndCaption(test.input);
        EXPECT_EQ(result.GlyphPos, test.glyph) << test.name;
        EXPECT_EQ(result.TextRect, test.text) << test.name;
    }
}

// With the glyph on top the block is 4 + 13 = 17 high, starts at (30 - 17) / 2 = 6 and has the
// caption at 10. The other layouts centre the caption alone, at (30 - 13) / 2 = 8.
TEST(GlyphCaptionLayoutTest, OnlyGlyphTopKeepsTheSpacingForALoneCaption)
{
    const struct {
        const char* name;
        TButtonLayout layout;
        TRect text;
    } cases[] = {
        {"Top", blGlyphTop, {5, 10, 35, 23}},
        {"Bottom", blGlyphBottom, {5, 8, 35, 21}},
        {"Left", blGlyphLeft, {5, 8, 35, 21}},
        {"Right", blGlyphRight, {5, 8, 35, 21}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LayoutGlyphAndCaption(captionOnly(test.layout)).TextRect, test.text) << test.name;
}

// The sign matters once the item is larger than the client: (10 - 13) / 2 gives -1, where rounding
// down would give -2.
TEST(GlyphCaptionLayoutTest, HalvingsTruncateTowardZero)
{
    const struct {
        const char* name;
        TGlyphCaptionLayoutInput input;
        TPoint glyph;
    } cases[] = {
        {"DefaultButtonRoundsDown", glyphOnly(16, 16, 25, 25), {4, 4}},
        {"LargerThanTheClient", glyphOnly(16, 13, 10, 10), {-3, -1}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LayoutGlyphAndCaption(test.input).GlyphPos, test.glyph) << test.name;
}

TEST(GlyphCaptionLayoutTest, TheSmallerOfGlyphAndCaptionIsCentredAcrossTheBlock)
{
    TGlyphCaptionLayoutInput tallCaption = button(75, 40, blGlyphLeft, -1);
    tallCaption.CaptionHeight = 27; // two lines
    const TGlyphCaptionLayout side = LayoutGlyphAndCaption(tallCaption);
    EXPECT_EQ(side.GlyphPos, (TPoint {12, 11})); // block 27 high at 6; glyph (27 - 16) / 2 = 5 below its top
    EXPECT_EQ(side.TextRect, (TRect {32, 6, 62, 33}));

    TGlyphCaptionLayoutInput narrowCaption = button(40, 50, blGlyphTop, -1);
    // Now the glyph is the wider item, so the block is 16 wide instead of 30 and starts at (40 -
    // 16) / 2 = 12.
    narrowCaption.CaptionWidth = 5;
    const TGlyphCaptionLayout above = LayoutGlyphAndCaption(narrowCaption);
    EXPECT_EQ(above.GlyphPos, (TPoint {12, 8}));
    EXPECT_EQ(above.TextRect, (TRect {17, 28, 22, 41})); // (16 - 5) / 2 = 5 into the block at 12
}

namespace {

// The client is 75 x 25 for vertical layouts as well, although their block is 33 high.
TGlyphCaptionLayoutInput withMargin(TButtonLayout layout, int margin)
{
    return button(75, 25, layout, margin);
}

TGlyphCaptionLayoutInput withSpacingOf(TButtonLayout layout, int spacing)
{
    return withSpacing(button(75, 25, layout, -1), spacing);
}

// One row of the table below: the input and the exact positions expected for it. Name also stands
// for the row in GoogleTest's output.
struct ExtremeCase {
    const char* Name;
    TGlyphCaptionLayoutInput Input;
    TPoint Glyph;
    TRect Text;
};

void PrintTo(const ExtremeCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A 16 x 16 glyph and a 30 x 13 caption in a 75 x 25 client (the vertical
// block is 30 x 33). Worked out exactly, each lies far outside the client; it
// is held 65,536 pixels outside it: right of 75 + 65,536 = 65,611 or below
// 25 + 65,536 = 65,561, left of -(16 or 30) - 65,536 or above -(16 or 13) -
// 65,536. What stays inside that range is where the exact sums put it.
const ExtremeCase ExtremeCases[] = {
    {"MarginIntMaxGlyphLeft", withMargin(blGlyphLeft, INT_MAX), {65611, 4}, {65611, 5, 65641, 18}},
    {"MarginIntMaxGlyphRight", withMargin(blGlyphRight, INT_MAX), {-65552, 4}, {-65566, 5, -65536, 18}},
    {"MarginIntMaxGlyphTop", withMargin(blGlyphTop, INT_MAX), {29, 65561}, {22, 65561, 52, 65574}},
    {"MarginIntMaxGlyphBottom", withMargin(blGlyphBottom, INT_MAX), {29, -65552}, {22, -65549, 52, -65536}},
    {"SpacingIntMaxGlyphLeft", withSpacingOf(blGlyphLeft, INT_MAX), {-65552, 4}, {65611, 5, 65641, 18}},
    {"SpacingIntMinGlyphLeft", withSpacingOf(blGlyphLeft, INT_MIN), {65611, 4}, {-65566, 5, -65536, 18}},
    {"SpacingIntMaxGlyphRight", withSpacingOf(blGlyphRight, INT_MAX), {65611, 4}, {-65566, 5, -65536, 18}},
    {"SpacingIntMinGlyphTop", withSpacingOf(blGlyphTop, INT_MIN), {29, 65561}, {22, -65549, 52, -65536}},
    {"SpacingIntMaxGlyphBottom", withSpacingOf(blGlyphBottom, INT_MAX), {29, 65561}, {22, -65549, 52, -65536}},
};

// Glyph and caption are held separately and keep their sizes. A spacing of INT_MAX with the glyph
// left puts the glyph near -1,073,741,809 and the caption near +1,073,741,854, so they end on
// opposite sides. A margin of INT_MAX sends both the same way, and both start at 65,611.
class GlyphCaptionLayoutExtremes : public testing::TestWithParam<ExtremeCase> {};

// Margin and Spacing are stored as they come: the sums are exact (no
// overflow, which the sanitizer build checks) and end in the control's coordinates.
TEST_P(GlyphCaptionLayoutExtremes, PlacesFarOffItemsJustBeyondTheClient)
{
    const TGlyphCaptionLayout layout = LayoutGlyphAndCaption(GetParam().Input);
    EXPECT_EQ(layout.GlyphPos, GetParam().Glyph);
    EXPECT_EQ(layout.TextRect, GetParam().Text);
}

// GoogleTest takes only unique names of letters, digits and underscores for the rows of a suite.
INSTANTIATE_TEST_SUITE_P(Extremes, GlyphCaptionLayoutExtremes, testing::ValuesIn(ExtremeCases), TRowName());

} // namespace
