/*
 * Renders computed frame lines into a small grid of letters and compares it with drawn pictures,
 * so a wrong end point, pen or paint order shows as a wrong letter. FrameLines supplies the lines,
 * LinePixels turns each into points, and the enclosing rectangle goes on last. Two further tests
 * pin down the line rule and the corner helpers that the pictures rest on.
 */
#include "shinebutton/FrameLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

char penLetter(TFramePen pen)
{
    switch (pen) {
    case TFramePen::Highlight: return 'H';
    case TFramePen::Shadow: return 'S';
    case TFramePen::DarkShadow: return 'D';
    }
    // Reached for a value outside the enumerators; the odd letter then makes the picture
    // comparison fail.
    return '?';
}

// Paints the frame as the canvas would, later lines over earlier ones; the
// enclosing rectangle shows as E.
std::vector<std::string> paint(const TFrameDrawing& drawing, int width, int height)
{
    std::vector<std::string> grid(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    // Points outside the grid are dropped, so a line that runs past the edge cannot write out of
    // bounds, but the picture does not reveal it either.
    auto put = [&](TPoint p, char c) {
        if (p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height)
            grid[static_cast<std::size_t>(p.Y)][static_cast<std::size_t>(p.X)] = c;
    };
    for (const TFrameLine& line : drawing.Lines)
        for (TPoint p : LinePixels(line.From, line.To))
            put(p, penLetter(line.Pen));
    if (drawing.EnclosingRectangle)
        for (TPoint p : RectangleOutlinePixels(width, height))
            put(p, 'E');
    return grid;
}

} // namespace

TEST(FrameLinesTest, EachFrameTypePaintsItsBevelInBothLooks)
{
    const struct {
        const char* name;
        TFrameType type;
        TFaceLook look;
        std::vector<std::string> pixels;
    } cases[] = {
        {"FlatRaised", ftFlatFrame, TFaceLook::Raised, {"HHHHH.", "H....S", "H....S", "H....S", ".SSSSS"}},
        {"FlatPressed", ftFlatFrame, TFaceLook::Pressed, {"SSSSS.", "S....H", "S....H", "S....H", ".HHHHH"}},
        {"NormalRaised", ftNormalFrame, TFaceLook::Raised, {"HHHHH.", "H...SD", "H...SD", "HSSSSD", ".DDDDD"}},
        {"NormalPressed", ftNormalFrame, TFaceLook::Pressed, {"DDDDD.", "DSSSSH", "DS...H", "DS...H", ".HHHHH"}},
        {"EnclosedRaised", ftEnclosedFrame, TFaceLook::Raised, {"EEEEEE", "EHHH.E", "EH..SE", "E.SSSE", "EEEEEE"}},
        {"EnclosedPressed", ftEnclosedFrame, TFaceLook::Pressed, {"EEEEEE", "ESSS.E", "ES..HE", "E.HHHE", "EEEEEE"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(paint(FrameLines(test.type, test.look, 6, 5), 6, 5), test.pixels) << test.name;
}

// The end point is left out, as with the GDI LineTo. That is why two corners of a flat frame stay
// unpainted, and why a line with equal ends paints nothing.
TEST(FrameLinesTest, ALinePaintsItsStartAndNotItsEnd)
{
    EXPECT_EQ(LinePixels({3, 1}, {0, 1}), (std::vector<TPoint> {{3, 1}, {2, 1}, {1, 1}}));
    EXPECT_EQ(LinePixels({2, 0}, {2, 2}), (std::vector<TPoint> {{2, 0}, {2, 1}}));
    EXPECT_TRUE(LinePixels({4, 4}, {4, 4}).empty());
}

TEST(FrameLinesTest, CornerPrimitivesRunFromTheirCorner)
{
    // The first number insets the starting corner and the second the far ends: in 10 x 8 the lines
    // start at (1, 1) and stop at 10 - 2 = 8 and 8 - 2 = 6.
    EXPECT_EQ(TopLeftLines(TFramePen::Shadow, 1, 2, 10, 8),
              (std::vector<TFrameLine> {{TFramePen::Shadow, {1, 1}, {8, 1}}, {TFramePen::Shadow, {1, 1}, {1, 6}}}));
    EXPECT_EQ(
        BottomRightLines(TFramePen::Highlight, 2, 1, 10, 8),
        (std::vector<TFrameLine> {{TFramePen::Highlight, {8, 6}, {1, 6}}, {TFramePen::Highlight, {8, 6}, {8, 1}}}));
}
