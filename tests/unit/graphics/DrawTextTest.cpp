// Text laid out and drawn in the small fixed cells of SmallTextCells.h (3
// pixels wide, 5 rows high), so pictures can be written down.
#include "platform/graphics/DrawText.h"

#include "tests/support/PictureText.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFixedTextEngine.h"
#include "platform/graphics/TTextEngine.h"
#include "tests/unit/graphics/SmallTextCells.h"

#include <gtest/gtest.h>

#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

// Checks DrawTextA and the text methods of TCanvas by comparing whole pictures, written as rows of
// letters that this legend maps to colours. Most tests keep a SmallTextCells alive while they
// draw, because it swaps the process-wide text engine for one with tiny cells and puts the former
// one back at the end. One table covers where lines are drawn, a second what DT_CALCRECT measures;
// the single tests after them cover colours, views, the pen and the exchange of engines.
const TLegend Colours = {
    {'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)}, {'b', RGB(0, 0, 255)},
};

// Rows of white, Height of them and each Width characters long, used as the starting picture and
// as the expected one where nothing may be drawn.
TPictureRows Blank(int Width, int Height)
{
    return TPictureRows(static_cast<std::size_t>(Height), std::string(static_cast<std::size_t>(Width), '.'));
}

// Expected also fixes the size of the bitmap drawn on, so it needs at least one row, and its rows
// may reach beyond Box to show what clipping does there.
struct LayoutCase {
    const char* Name;
    std::string Text;
    unsigned Format;
    TRect Box;
    TPictureRows Expected;
};
// GoogleTest finds this by its name and prints the row's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TextLayout : public testing::TestWithParam<LayoutCase> {
protected:
    // Made before the test body and destroyed after it, so the small cells hold for the whole of
    // each row.
    SmallTextCells Cells;
};

TEST_P(TextLayout, DrawsLinesWhereTheFlagsSay)
{
    const LayoutCase& c = GetParam();
    auto b = MakePicture(pf24bit, Blank(static_cast<int>(c.Expected[0].size()), static_cast<int>(c.Expected.size())),
                         Colours);
    TCanvas& canvas = b->Canvas();
    // Keeps the cell backgrounds out of the picture, so the rows show glyph blocks and underlines
    // alone.
    canvas.Brush().SetStyle(bsClear);
    // A copy, because DrawTextA takes the rectangle by a writable pointer and the row itself is
    // compared with it below.
    TRect box = c.Box;
    DrawTextA(canvas.Handle(), c.Text.data(), static_cast<int>(c.Text.size()), &box, c.Format);
    EXPECT_EQ(PictureOf(*b, Colours), c.Expected);
    // With DT_CALCRECT the rectangle is an output; the TextMeasure rows check its values.
    if ((c.Format & DT_CALCRECT) == 0) {
        EXPECT_EQ(box, c.Box) << "only DT_CALCRECT changes the rectangle";
    }
}

// Each character is a cell of 3 by 5 with a 2 by 3 block in it. Centring takes half the room left:
// ab is 6 wide, so in a box of 12 it starts at 3, and vertically a line of 5 in a box of 9 starts
// at row 2. Prefix ampersands are taken out before centring, so &ab in a box of 10 starts at 2. An
// expanded tab goes to a multiple of 8 cells, which is x 24. With several prefixes in a line only
// the last one is underlined.
INSTANTIATE_TEST_SUITE_P(
    DrawText, TextLayout,
    testing::Values(LayoutCase {"TopLeft",
                                "ab",
                                0,
                                Rect(0, 0, 12, 5),
                                {"kk.kk.......", "kk.kk.......", "kk.kk.......", "............", "............"}},
                    LayoutCase {"Centred",
                                "ab",
                                DT_CENTER,
                                Rect(0, 0, 12, 5),
                                {"...kk.kk....", "...kk.kk....", "...kk.kk....", "............", "............"}},
                    LayoutCase {"RightAligned",
                                "ab",
                                DT_RIGHT,
                                Rect(0, 0, 12, 5),
                                {"......kk.kk.", "......kk.kk.", "......kk.kk.", "............", "............"}},
                    LayoutCase {"EachLineCentredOnItsOwn",
                                "a\r\nabc",
                                DT_CENTER,
                                Rect(0, 0, 11, 10),
                                {"....kk.....", "....kk.....", "....kk.....", "...........", "...........",
                                 ".kk.kk.kk..", ".kk.kk.kk..", ".kk.kk.kk..", "...........", "..........."}},
                    LayoutCase {"LoneLineFeedAndCarriageReturnBreakToo",
                                "a\nb\rc",
                                0,
                                Rect(0, 0, 3, 15),
                                {"kk.", "kk.", "kk.", "...", "...", "kk.", "kk.", "kk.", "...", "...", "kk.", "kk.",
                                 "kk.", "...", "..."}},
                    LayoutCase {"SingleLineKeepsBreaksAsBlankCharacters",
                                "a\nb",
                                DT_SINGLELINE,
                                Rect(0, 0, 9, 5),
                                {"kk....kk.", "kk....kk.", "kk....kk.", ".........", "........."}},
                    LayoutCase {"VerticalCentringNeedsSingleLine",
                                "a",
                                DT_VCENTER,
                                Rect(0, 0, 3, 9),
                                {"kk.", "kk.", "kk.", "...", "...", "...", "...", "...", "..."}},
                    LayoutCase {"VerticallyCentredSingleLine",
                                "a",
                                DT_VCENTER | DT_SINGLELINE,
                                Rect(0, 0, 3, 9),
                                {"...", "...", "kk.", "kk.", "kk.", "...", "...", "...", "..."}},
                    LayoutCase {"BottomSingleLine",
                                "a",
                                DT_BOTTOM | DT_SINGLELINE,
                                Rect(0, 0, 3, 9),
                                {"...", "...", "...", "...", "kk.", "kk.", "kk.", "...", "..."}},
                    LayoutCase {"PrefixUnderlinesTheNextCharacter",
                                "&ab",
                                0,
                                Rect(0, 0, 7, 5),
                                {"kk.kk..", "kk.kk..", "kk.kk..", "kkk....", "......."}},
                    LayoutCase {"DoubledPrefixDrawsOneAmpersand",
                                "&&b",
                                0,
                                Rect(0, 0, 7, 5),
                                {"kk.kk..", "kk.kk..", "kk.kk..", ".......", "......."}},
                    LayoutCase {"NoPrefixDrawsEveryAmpersand",
                                "&ab",
                                DT_NOPREFIX,
                                Rect(0, 0, 10, 5),
                                {"kk.kk.kk..", "kk.kk.kk..", "kk.kk.kk..", "..........", ".........."}},
                    LayoutCase {"TheLastPrefixOfALineIsUnderlined",
                                "&a&b",
                                0,
                                Rect(0, 0, 7, 5),
                                {"kk.kk..", "kk.kk..", "kk.kk..", "...kkk.", "......."}},
                    LayoutCase {"APrefixAtTheEndIsDropped",
                                "a&",
                                0,
                                Rect(0, 0, 7, 5),
                                {"kk.....", "kk.....", "kk.....", ".......", "......."}},
                    LayoutCase {"APrefixUnderlinesAWholeJapaneseCharacter",
                                "b&\xE3\x81\x82",
                                0,
                                Rect(0, 0, 7, 5),
                                {"kk.kk..", "kk.kk..", "kk.kk..", "...kkk.", "......."}},
                    LayoutCase {"CentredPrefixCountsOnlyWhatIsDrawn",
                                "&ab",
                                DT_CENTER,
                                Rect(0, 0, 10, 5),
                                {"..kk.kk...", "..kk.kk...", "..kk.kk...", "..kkk.....", ".........."}},
                    LayoutCase {"ClippedToTheRectangle",
                                "abc",
                                0,
                                Rect(1, 0, 6, 2),
                                {".kk.kk.....", ".kk.kk.....", "...........", "...........", "..........."}},
                    LayoutCase {"NoClipDrawsBeyondTheRectangle",
                                "abc",
                                DT_NOCLIP,
                                Rect(1, 0, 6, 2),
                                {".kk.kk.kk..", ".kk.kk.kk..", ".kk.kk.kk..", "...........", "..........."}},
                    LayoutCase {"ATabIsACharacterOfItsOwnWithoutExpansion",
                                "a\tb",
                                0,
                                Rect(0, 0, 12, 5),
                                {"kk....kk....", "kk....kk....", "kk....kk....", "............", "............"}},
                    LayoutCase {"AnExpandedTabMovesToTheStopEightCharactersOn",
                                "a\t&b",
                                DT_EXPANDTABS,
                                Rect(0, 0, 28, 5),
                                {"kk......................kk..", "kk......................kk..",
                                 "kk......................kk..", "........................kkk.",
                                 "............................"}},
                    LayoutCase {"CalcRectDrawsNothing", "abc", DT_CALCRECT, Rect(0, 0, 0, 0), Blank(9, 5)}),
    TRowName());

// Width and Height are the expected size of the text, not of the rectangle passed in.
struct MeasureCase {
    const char* Name;
    std::string Text;
    unsigned Format;
    int Width;
    int Height;
};
void PrintTo(const MeasureCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TextMeasure : public testing::TestWithParam<MeasureCase> {
protected:
    // Needed here too, since the measures come from the installed engine.
    SmallTextCells Cells;
};

// The rectangle keeps Left and Top; Right and Bottom move to hold the text.
TEST_P(TextMeasure, CalcRectHoldsTheWidestLineAndAllLines)
{
    const MeasureCase& c = GetParam();
    TBitmap b;
    b.SetSize(4, 4);
    // Starts off the origin and with a right edge and bottom that no row expects, so a rectangle
    // left untouched or measured from zero fails.
    TRect box {2, 3, 50, 3};
    const int height =
        DrawTextA(b.Canvas().Handle(), c.Text.data(), static_cast<int>(c.Text.size()), &box, DT_CALCRECT | c.Format);
    EXPECT_EQ(box, Rect(2, 3, 2 + c.Width, 3 + c.Height));
    // The return value is the height alone, without the top of 3 that the rectangle's bottom
    // includes.
    EXPECT_EQ(height, c.Height);
}

// Widths are cells times 3 and heights are lines times 5: ab over abcd gives 12 by 10. The two
// Japanese characters take six bytes but only two cells, hence 6. Tabs are where the rows differ
// most: unexpanded, a tab is one cell and a, tab, b gives 9; expanded, b starts at 24 and the line
// ends at 27. After eight letters the text already stands at 24, so the tab goes on to 48 and the
// width is 51.
INSTANTIATE_TEST_SUITE_P(
    DrawText, TextMeasure,
    testing::Values(MeasureCase {"OneLine", "abc", 0, 9, 5}, MeasureCase {"WidestOfTwoLines", "ab\r\nabcd", 0, 12, 10},
                    MeasureCase {"ASinglePrefixIsNotMeasured", "&ab", 0, 6, 5},
                    MeasureCase {"ADoubledPrefixMeasuresAsOne", "&&ab", 0, 9, 5},
                    MeasureCase {"WithoutPrefixesEveryAmpersandCounts", "&ab", DT_NOPREFIX, 9, 5},
                    MeasureCase {"EmptyTextIsOneEmptyLine", "", 0, 0, 5},
                    MeasureCase {"ABreakAtTheEndStartsAnEmptyLine", "ab\n", 0, 6, 10},
                    MeasureCase {"SingleLineIgnoresBreaks", "a\nb", DT_SINGLELINE, 9, 5},
                    MeasureCase {"CentringDoesNotMoveTheMeasure", "ab", DT_CENTER, 6, 5},
                    MeasureCase {"JapaneseCharactersAreOneCellEach", "\xE3\x81\x82\xE3\x81\x84", 0, 6, 5},
                    MeasureCase {"ATabMeasuresAsTheEngineDrawsIt", "a\tb", 0, 9, 5},
                    MeasureCase {"AnExpandedTabReachesTheNextStop", "a\tb", DT_EXPANDTABS, 27, 5},
                    MeasureCase {"AnExpandedTabAtAStopGoesOnToTheNext", "abcdefgh\tb", DT_EXPANDTABS, 51, 5},
                    MeasureCase {"EveryExpandedTabOfALineCounts", "\t\tb", DT_EXPANDTABS, 51, 5}),
    TRowName());

// A count of -1 reads to the terminating null, so ab measures 6; a count of 1 stops after the
// first character of abc and measures 3.
TEST(DrawText, ACountOfMinusOneReadsUpToTheEnd)
{
    SmallTextCells cells;
    TBitmap b;
    TRect box {0, 0, 0, 0};
    DrawTextA(b.Canvas().Handle(), "ab", -1, &box, DT_CALCRECT);
    EXPECT_EQ(box, Rect(0, 0, 6, 5));
    // The first call has written its result into the box, so it is emptied for the second.
    box = {0, 0, 0, 0};
    DrawTextA(b.Canvas().Handle(), "abc", 1, &box, DT_CALCRECT);
    EXPECT_EQ(box, Rect(0, 0, 3, 5));
}

// Handle, text and rectangle are each left null in turn while the other two are valid, so each one
// is shown to be enough for a result of 0.
TEST(DrawText, MissingArgumentsDrawNothing)
{
    TBitmap b;
    TRect box {0, 0, 5, 5};
    EXPECT_EQ(DrawTextA(nullptr, "a", 1, &box, 0), 0);
    EXPECT_EQ(DrawTextA(b.Canvas().Handle(), nullptr, 1, &box, 0), 0);
    EXPECT_EQ(DrawTextA(b.Canvas().Handle(), "a", 1, nullptr, 0), 0);
}

// With a clear brush only glyph pixels change, in the font's colour.
TEST(TCanvasText, TextIsDrawnInTheFontColourOnAClearBackground)
{
    SmallTextCells cells;
    // Stripes instead of a plain ground, so that a cell background filled by mistake would show in
    // the gaps and below the letters.
    auto b = MakePicture(pf24bit, {"gbgbgbg", "gbgbgbg", "gbgbgbg", "gbgbgbg", "gbgbgbg"}, Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetStyle(bsClear);
    TRect box = Rect(0, 0, 7, 5);
    // DT_VCENTER has no effect without DT_SINGLELINE, so the text starts at row 0. Horizontally
    // one pixel is left over, and half of it rounds down to 0. The underline of a covers its full
    // cell on row 3, gap included.
    DrawTextA(canvas.Handle(), "&ab", 3, &box, DT_CENTER | DT_VCENTER);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rrgrrbg", "rrgrrbg", "rrgrrbg", "rrrbgbg", "gbgbgbg"}));
}

// A solid brush fills each line's cells with the brush colour first.
TEST(TCanvasText, ASolidBrushFillsTheLineCellsBehindTheText)
{
    SmallTextCells cells;
    auto b = MakePicture(pf24bit, Blank(8, 11), Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetColor(clLime);
    canvas.Font().SetColor(clBlue);
    // One row higher than the two lines, so the last row must stay white. The lines are centred
    // separately: a starts at 2, half of 5 rounded down, and ab at 1. The green reaches just as
    // far as each line's own cells.
    TRect box = Rect(0, 0, 8, 11);
    DrawTextA(canvas.Handle(), "a\nab", 4, &box, DT_CENTER);
    EXPECT_EQ(PictureOf(*b, Colours),
              (TPictureRows {"..bbg...", "..bbg...", "..bbg...", "..ggg...", "..ggg...", ".bbgbbg.", ".bbgbbg.",
                             ".bbgbbg.", ".gggggg.", ".gggggg.", "........"}));
}

TEST(TCanvasText, TextOutDrawsAsWrittenAndMovesThePen)
{
    SmallTextCells cells;
    auto b = MakePicture(pf24bit, Blank(11, 6), Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetStyle(bsClear);
    // TextOut knows no prefixes, so all four characters are drawn and nothing is underlined. The
    // bitmap is 11 wide, which cuts the last block after one pixel.
    canvas.TextOut(1, 1, "&a&&");
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"...........", ".kk.kk.kk.k", ".kk.kk.kk.k", ".kk.kk.kk.k",
                                                     "...........", "..........."}));
    // The pen moves by the full width of 4 cells from x 1, past the edge of the bitmap, and keeps
    // its y.
    EXPECT_EQ(canvas.PenPos(), (TPoint {13, 1}));
}

TEST(TCanvasText, TextWidthAndHeightComeFromTheEngine)
{
    SmallTextCells cells;
    TBitmap b;
    EXPECT_EQ(b.Canvas().TextWidth("abcd"), 12);
    EXPECT_EQ(b.Canvas().TextWidth("&a"), 6) << "TextWidth measures every character";
    // Empty text has no width but still the height of a line, as the last check shows.
    EXPECT_EQ(b.Canvas().TextWidth(""), 0);
    EXPECT_EQ(b.Canvas().TextHeight("anything"), 5);
    EXPECT_EQ(b.Canvas().TextHeight(""), 5);
}

TEST(TCanvasText, AnUnderlinedFontIsUnderlinedAlongTheLine)
{
    SmallTextCells cells;
    auto b = MakePicture(pf24bit, Blank(7, 5), Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetStyle({fsUnderline});
    // The underline runs through the gaps between the blocks as well, 6 pixels for two cells.
    canvas.TextOut(0, 0, "ab");
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"kk.kk..", "kk.kk..", "kk.kk..", "kkkkkk.", "......."}));
}

TEST(TCanvasText, TextThroughAViewIsPlacedAndClippedToIt)
{
    SmallTextCells cells;
    auto b = MakePicture(pf24bit, Blank(8, 4), Colours);
    // The view is 4 by 2 pixels with its origin at (2, 1) of the bitmap.
    TCanvas view(b->Canvas(), Rect(2, 1, 6, 3));
    view.Brush().SetStyle(bsClear);
    // Starts at x 1 of the bitmap, one pixel left of the view. Of a only the second column is
    // seen, b fits, and c would start at 7, past the view's right edge at 6. The third row of the
    // blocks falls below the view.
    view.TextOut(-1, 0, "abc");
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"........", "..k.kk..", "..k.kk..", "........"}));
}

TEST(TCanvasText, TextOnAnIndexedBitmapTakesTheNearestColour)
{
    SmallTextCells cells;
    auto b = MakePicture(pf8bit, Blank(3, 5), Colours);
    TCanvas& canvas = b->Canvas();
    canvas.Brush().SetStyle(bsClear);
    // Not one of the legend's colours, so the expected b can only come from the match with the
    // palette's pure blue.
    canvas.Font().SetColor(static_cast<TColor>(RGB(3, 3, 250)));
    canvas.TextOut(0, 0, "a");
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"bb.", "bb.", "bb.", "...", "..."}));
}

// Pure code draws before any window system is there: the default engine has
// the cells of a 9-point font.
TEST(TextEngine, TheDefaultEngineHasFixedCellsOfANinePointFont)
{
    // No SmallTextCells here. The test relies on the tests before it having put the default engine
    // back; its cells are 6 wide, so five characters give 30.
    TBitmap b;
    EXPECT_EQ(b.Canvas().TextWidth("abcde"), 30);
    EXPECT_EQ(b.Canvas().TextHeight("abcde"), 13);
}

TEST(TextEngine, InstallingReturnsTheEngineItReplaces)
{
    auto mine = std::make_unique<TFixedTextEngine>(2, 2, 2);
    // Taken before the move, which leaves mine empty.
    const TTextEngine* address = mine.get();
    // Null stands for the default engine, so this holds only while no other engine is installed.
    EXPECT_EQ(SetTextEngine(std::move(mine)), nullptr);
    EXPECT_EQ(&TextEngine(), address);
    // Passing null brings the default engine back and hands over ownership of the replaced one.
    // Since back keeps that engine alive, the default cannot have the same address in the last
    // check.
    std::unique_ptr<TTextEngine> back = SetTextEngine(nullptr);
    EXPECT_EQ(back.get(), address);
    EXPECT_NE(&TextEngine(), address);
}

} // namespace
