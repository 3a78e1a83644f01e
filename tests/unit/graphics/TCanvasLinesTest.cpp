// Lines and rectangles in the pen and brush, checked pixel by pixel.
#include "platform/graphics/TCanvas.h"

#include "tests/support/PictureText.h"
#include "platform/graphics/LineDrawing.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

// One legend serves both MakePicture and PictureOf, so a picture reads back in the letters it was
// written with. Tests that need colours outside it pass a legend of their own.
const TLegend Colours = {
    {'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)},   {'r', RGB(255, 0, 0)},
    {'g', RGB(0, 255, 0)},     {'b', RGB(0, 0, 255)}, {'y', RGB(255, 255, 0)},
};

TPictureRows Blank(int Width, int Height)
{
    return TPictureRows(static_cast<std::size_t>(Height), std::string(static_cast<std::size_t>(Width), '.'));
}

struct LineCase {
    const char* Name;
    TPoint From;
    TPoint To;
    TPictureRows Expected;
};
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Line : public testing::TestWithParam<LineCase> {};

TEST_P(Line, DrawsTheStartPixelAndNotTheEndPixel)
{
    const LineCase& c = GetParam();
    auto b = MakePicture(pf24bit, Blank(6, 4), Colours);
    b->Canvas().MoveTo(c.From.X, c.From.Y);
    b->Canvas().LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(PictureOf(*b, Colours), c.Expected);
    // The pen stops on the end point although that pixel is unpainted. The next LineTo therefore
    // starts there and paints it, which is what lets joined lines close up without a gap or a
    // double pixel.
    EXPECT_EQ(b->Canvas().PenPos(), c.To);
}

// In ShallowSlope y rises by 2/5 per pixel, giving 0, 0.4, 0.8, 1.2 and 1.6, rounded to rows 0, 0,
// 1, 1 and 2; the end pixel (5, 2) is left out. ZeroLength paints nothing because its start is
// also its end. PartlyOutside begins at x = -2 and loses just the pixels beyond the bitmap.
INSTANTIATE_TEST_SUITE_P(
    TCanvas, Line,
    testing::Values(LineCase {"Rightward", {0, 1}, {4, 1}, {"......", "kkkk..", "......", "......"}},
                    LineCase {"Leftward", {4, 1}, {0, 1}, {"......", ".kkkk.", "......", "......"}},
                    LineCase {"Downward", {2, 0}, {2, 3}, {"..k...", "..k...", "..k...", "......"}},
                    LineCase {"Upward", {2, 3}, {2, 0}, {"......", "..k...", "..k...", "..k..."}},
                    LineCase {"Diagonal", {0, 0}, {3, 3}, {"k.....", ".k....", "..k...", "......"}},
                    LineCase {"ShallowSlope", {0, 0}, {5, 2}, {"kk....", "..kk..", "....k.", "......"}},
                    LineCase {"ZeroLength", {2, 2}, {2, 2}, Blank(6, 4)},
                    LineCase {"PartlyOutside", {-2, 0}, {8, 0}, {"kkkkkk", "......", "......", "......"}}),
    TRowName());

// A button frame drawn as a top-left and a bottom-right corner leaves the
// other two corner pixels unpainted, because no line paints its end pixel.
TEST(TCanvas, AFrameOfTwoCornersLeavesTheOtherTwoCornersOut)
{
    auto b = MakePicture(pf24bit, Blank(5, 4), Colours);
    TCanvas& c = b->Canvas();
    const int w = 5, h = 4;
    // Red covers x 0 to 3 of the top row and y 0 to 2 of the left column. Blue starts at (4, 3)
    // and covers x 4 to 1 of the bottom row and y 3 to 1 of the right column, so (4, 0) and (0, 3)
    // stay white.
    c.Pen().SetColor(clRed);
    c.MoveTo(0, 0), c.LineTo(w - 1, 0);
    c.MoveTo(0, 0), c.LineTo(0, h - 1);
    c.Pen().SetColor(clBlue);
    c.MoveTo(w - 1, h - 1), c.LineTo(0, h - 1);
    c.MoveTo(w - 1, h - 1), c.LineTo(w - 1, 0);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rrrr.", "r...b", "r...b", ".bbbb"}));
}

// Under pmXor a pixel painted twice would turn back: lines drawn end to end
// around a square paint each pixel once.
TEST(TCanvas, LinesEndToEndPaintEachPixelOnce)
{
    auto b = MakePicture(pf24bit, Blank(4, 4), Colours);
    TCanvas& c = b->Canvas();
    // White XOR white is black, and a second pass would give white again. Each of the four lines
    // paints three pixels and leaves its end to the next, which makes the 12 border pixels of a 4
    // × 4 square.
    c.Pen().SetColor(clWhite);
    c.Pen().SetMode(pmXor);
    c.MoveTo(0, 0);
    c.LineTo(3, 0), c.LineTo(3, 3), c.LineTo(0, 3), c.LineTo(0, 0);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"kkkk", "k..k", "k..k", "kkkk"}));
}

struct ModeCase {
    const char* Name;
    TPenMode Mode;
    // The reference result may carry set bits above the 24 colour bits, since the lambdas
    // complement whole words; the test masks them off before comparing.
    std::function<COLORREF(COLORREF P, COLORREF D)> Expected;
};
void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PenMode : public testing::TestWithParam<ModeCase> {};

// Pen bits 1100 over destination bits 1010 in every channel show the mode's
// whole truth table at once.
TEST_P(PenMode, CombinesPenAndDestinationBitByBit)
{
    const ModeCase& c = GetParam();
    const COLORREF pen = RGB(0xCC, 0xCC, 0xCC);
    const COLORREF dest = RGB(0xAA, 0xAA, 0xAA);
    // The destination grey is not in the shared legend, so the single pixel gets a legend of its
    // own.
    auto b = MakePicture(pf24bit, {"d"}, {{'d', dest}});
    TCanvas& canvas = b->Canvas();
    canvas.Pen().SetColor(static_cast<TColor>(pen));
    canvas.Pen().SetMode(c.Mode);
    canvas.MoveTo(0, 0);
    // Ending at x = 1 paints pixel 0 alone, because the end pixel is left out.
    canvas.LineTo(1, 0);
    EXPECT_EQ(b->PixelColor(0, 0), c.Expected(pen, dest) & 0x00FFFFFFu);
}

// With a pen of CC over AA, Mask gives 88, Merge EE, Xor 66 and MaskPenNot 44. Since the four
// pairs of input bits all occur, two different modes cannot give the same result by chance.
INSTANTIATE_TEST_SUITE_P(
    TCanvas, PenMode,
    testing::Values(ModeCase {"Black", pmBlack, [](COLORREF, COLORREF) { return 0u; }},
                    ModeCase {"White", pmWhite, [](COLORREF, COLORREF) { return ~0u; }},
                    ModeCase {"Nop", pmNop, [](COLORREF, COLORREF d) { return d; }},
                    ModeCase {"Not", pmNot, [](COLORREF, COLORREF d) { return ~d; }},
                    ModeCase {"Copy", pmCopy, [](COLORREF p, COLORREF) { return p; }},
                    ModeCase {"NotCopy", pmNotCopy, [](COLORREF p, COLORREF) { return ~p; }},
                    ModeCase {"MergePenNot", pmMergePenNot, [](COLORREF p, COLORREF d) { return p | ~d; }},
                    ModeCase {"MaskPenNot", pmMaskPenNot, [](COLORREF p, COLORREF d) { return p & ~d; }},
                    ModeCase {"MergeNotPen", pmMergeNotPen, [](COLORREF p, COLORREF d) { return ~p | d; }},
                    ModeCase {"MaskNotPen", pmMaskNotPen, [](COLORREF p, COLORREF d) { return ~p & d; }},
                    ModeCase {"Merge", pmMerge, [](COLORREF p, COLORREF d) { return p | d; }},
                    ModeCase {"NotMerge", pmNotMerge, [](COLORREF p, COLORREF d) { return ~(p | d); }},
                    ModeCase {"Mask", pmMask, [](COLORREF p, COLORREF d) { return p & d; }},
                    ModeCase {"NotMask", pmNotMask, [](COLORREF p, COLORREF d) { return ~(p & d); }},
                    ModeCase {"Xor", pmXor, [](COLORREF p, COLORREF d) { return p ^ d; }},
                    ModeCase {"NotXor", pmNotXor, [](COLORREF p, COLORREF d) { return ~(p ^ d); }}),
    TRowName());

struct StyleCase {
    const char* Name;
    TPenStyle Style;
    // Decides what happens in the gaps of a broken line: a solid brush paints them in its colour,
    // a clear one leaves the background.
    TBrushStyle Brush;
    std::string Expected;
};
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PenStyle : public testing::TestWithParam<StyleCase> {};

TEST_P(PenStyle, DashesAndGaps)
{
    const StyleCase& c = GetParam();
    // The bitmap is one row exactly as long as the expected text, and the line runs to that
    // length, so each letter shows what became of one pixel of the pattern.
    auto b = MakePicture(pf24bit, {std::string(c.Expected.size(), '.')}, Colours);
    TCanvas& canvas = b->Canvas();
    // The brush is lime and the pen keeps its default black, which lets a filled gap be told from
    // a dash and from untouched white.
    canvas.Brush().SetColor(clLime);
    canvas.Brush().SetStyle(c.Brush);
    canvas.Pen().SetStyle(c.Style);
    canvas.MoveTo(0, 0);
    canvas.LineTo(static_cast<int>(c.Expected.size()), 0);
    EXPECT_EQ(PictureOf(*b, Colours), TPictureRows {c.Expected});
}

// The patterns are runs of pixels, on and off in turn: a dot is 3 on and 3 off, a dash 18 and 6,
// dash-dot 9, 6, 3, 6, and dash-dot-dot 9, 3, 3, 3, 3, 3. The longer texts go past one full period
// to show it starting again.
INSTANTIATE_TEST_SUITE_P(TCanvas, PenStyle,
                         testing::Values(StyleCase {"Solid", psSolid, bsClear, "kkkkkkkkkkkk"},
                                         StyleCase {"DotOnAClearBrush", psDot, bsClear, "kkk...kkk..."},
                                         StyleCase {"DotFillsGapsWithTheSolidBrush", psDot, bsSolid, "kkkgggkkkggg"},
                                         StyleCase {"Dash", psDash, bsClear, "kkkkkkkkkkkkkkkkkk......kkkk"},
                                         StyleCase {"DashDot", psDashDot, bsClear, "kkkkkkkkk......kkk......kkk"},
                                         StyleCase {"DashDotDot", psDashDotDot, bsClear, "kkkkkkkkk...kkk...kkk...kkk"},
                                         StyleCase {"ClearDrawsNothing", psClear, bsSolid, "........"},
                                         StyleCase {"InsideFrameIsSolid", psInsideFrame, bsClear, "kkkkkk"}),
                         TRowName());

TEST(TCanvas, TheDashPatternRunsOnAcrossLineToAndRestartsOnMoveTo)
{
    auto b = MakePicture(pf24bit, Blank(8, 2), Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetStyle(psDot);
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    // The first line used two pixels of a three-pixel dot, so this one paints one more, skips
    // three and starts the next dot at x = 6. After the MoveTo in row 1 the pattern begins anew
    // with a full dot at x = 4.
    canvas.LineTo(8, 0);
    canvas.MoveTo(4, 1);
    canvas.LineTo(8, 1);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"kkk...kk", "....kkk."}));
}

TEST(TCanvas, AWidePenPaintsASquareAroundEachPoint)
{
    auto b = MakePicture(pf24bit, Blank(6, 4), Colours);
    TCanvas& canvas = b->Canvas();
    // The line visits x = 1, 2 and 3. At each point the two-pixel pen covers that pixel and its
    // neighbours to the right and below, so columns 1 to 4 of rows 1 and 2 are painted.
    canvas.Pen().SetWidth(2);
    canvas.MoveTo(1, 1);
    canvas.LineTo(4, 1);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"......", ".kkkk.", ".kkkk.", "......"}));
}

TEST(TCanvas, LinesAreClippedToAView)
{
    auto b = MakePicture(pf24bit, Blank(6, 3), Colours);
    // The view is 3 × 1 and has its own origin, so view row 0 is bitmap row 1. The line overshoots
    // on both sides, and just bitmap columns 1 to 3 are painted.
    TCanvas view(b->Canvas(), Rect(1, 1, 4, 2));
    view.MoveTo(-3, 0);
    view.LineTo(9, 0);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"......", ".kkk..", "......"}));
}

TEST(TCanvas, PenColoursAreMatchedToAnIndexedBitmap)
{
    auto b = MakePicture(pf8bit, Blank(3, 1), Colours);
    TCanvas& canvas = b->Canvas();
    // This red is not exactly in the palette; the pixels get the nearest entry, pure red, and so
    // read back as 'r'.
    canvas.Pen().SetColor(static_cast<TColor>(RGB(250, 2, 2)));
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rr."}));
}

struct RectangleCase {
    const char* Name;
    // Runs after the test has set a red brush and before the rectangle is drawn, so a case can
    // override any of the defaults.
    std::function<void(TCanvas&)> Setup;
    TRect Corners;
    TPictureRows Expected;
};
void PrintTo(const RectangleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RectangleDrawing : public testing::TestWithParam<RectangleCase> {};

TEST_P(RectangleDrawing, OutlineInThePenInsideInTheBrush)
{
    const RectangleCase& c = GetParam();
    // A blue ground keeps the three outcomes apart: black for the outline, red for the filling,
    // blue for what was not touched.
    auto b = MakePicture(pf24bit, {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}, Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetColor(clRed);
    c.Setup(canvas);
    canvas.Rectangle(c.Corners);
    EXPECT_EQ(PictureOf(*b, Colours), c.Expected);
}

// The right and bottom edges are exclusive: Rect(0, 0, 5, 4) has its outline on columns 0 and 4
// and rows 0 and 3. With a clear pen the filling still stops one short of that, at column 3 and
// row 2. Swapped corners are put in order first, and a rectangle of no width paints nothing.
INSTANTIATE_TEST_SUITE_P(
    TCanvas, RectangleDrawing,
    testing::Values(
        RectangleCase {
            "SolidBrush", [](TCanvas&) {}, Rect(0, 0, 5, 4), {"kkkkkb", "krrrkb", "krrrkb", "kkkkkb", "bbbbbb"}},
        RectangleCase {"ClearBrushDrawsTheOutlineOnly",
                       [](TCanvas& c) { c.Brush().SetStyle(bsClear); },
                       Rect(1, 1, 5, 5),
                       {"bbbbbb", "bkkkkb", "bkbbkb", "bkbbkb", "bkkkkb"}},
        RectangleCase {"ClearPenFillsOnePixelLessRightAndBelow",
                       [](TCanvas& c) { c.Pen().SetStyle(psClear); },
                       Rect(0, 0, 5, 4),
                       {"rrrrbb", "rrrrbb", "rrrrbb", "bbbbbb", "bbbbbb"}},
        RectangleCase {
            "CornersInAnyOrder", [](TCanvas&) {}, Rect(5, 4, 0, 0), {"kkkkkb", "krrrkb", "krrrkb", "kkkkkb", "bbbbbb"}},
        RectangleCase {
            "EmptyDrawsNothing", [](TCanvas&) {}, Rect(2, 1, 2, 4), {"bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb"}},
        RectangleCase {"OnePixelWideUnderXorPaintsEachPixelOnce",
                       [](TCanvas& c) {
                           // The left and right edges fall on the same column here. White XOR blue
                           // is yellow, and painting a pixel a second time would bring the blue
                           // back.
                           c.Pen().SetColor(clWhite);
                           c.Pen().SetMode(pmXor);
                       },
                       Rect(1, 0, 2, 3),
                       {"bybbbb", "bybbbb", "bybbbb", "bbbbbb", "bbbbbb"}},
        RectangleCase {"ThePenModeCombinesTheFillToo",
                       [](TCanvas& c) {
                           c.Pen().SetColor(clWhite);
                           c.Pen().SetMode(pmXor);
                           // Outline and filling both XOR white onto blue, so the whole area turns
                           // yellow. A filling that ignored the pen mode would show up white
                           // inside.
                           c.Brush().SetColor(clWhite);
                       },
                       Rect(0, 0, 4, 4),
                       {"yyyybb", "yyyybb", "yyyybb", "yyyybb", "bbbbbb"}},
        RectangleCase {"AWideInsideFramePenStaysInside",
                       [](TCanvas& c) {
                           // A frame two pixels thick takes columns 0, 1, 4 and 5 and rows 0, 1, 3
                           // and 4 of the 6 × 5 area, leaving two red pixels in row 2. Nothing is
                           // painted beyond the rectangle.
                           c.Pen().SetStyle(psInsideFrame);
                           c.Pen().SetWidth(2);
                       },
                       Rect(0, 0, 6, 5),
                       {"kkkkkk", "kkkkkk", "kkrrkk", "kkkkkk", "kkkkkk"}}),
    TRowName());

} // namespace
