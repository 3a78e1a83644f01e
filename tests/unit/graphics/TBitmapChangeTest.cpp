// A bitmap's change notification, handle type and transparency, and drawing
// transparent and monochrome bitmaps.
#include "platform/graphics/TBitmap.h"

#include "tests/support/PictureText.h"
#include "platform/graphics/RasterOps.h"
#include "platform/graphics/TCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

// Checks what a TBitmap reports about itself and how its settings act when it is drawn. Tables of
// small functions prepare a bitmap, do one thing to it and compare the count of OnChange calls,
// the handle type and format, the drawn picture or the generation. The order matters in them:
// preparation runs before the handler is attached or the generation read, so only the step under
// test is measured. Pictures are written as rows of letters through this legend.
const TLegend Colours = {
    {'.', RGB(255, 255, 255)}, {'k', RGB(0, 0, 0)}, {'r', RGB(255, 0, 0)}, {'g', RGB(0, 255, 0)}, {'b', RGB(0, 0, 255)},
};

struct ChangeCase {
    const char* Name;
    std::function<void(TBitmap&)> Prepare; // before counting
    std::function<void(TBitmap&)> Change;
    // The exact number of calls, so a change reported twice fails just as one not reported.
    int Raised;
};
// GoogleTest finds this by its name and prints the row's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.Name;
}

// For rows that work on the bitmap as constructed, which is empty, device-dependent and not
// transparent.
void Nothing(TBitmap&)
{}
// Gives the canvas rows pixels to draw on; the rows about size count their changes from this 3 by
// 2.
void Sized(TBitmap& b)
{
    b.SetSize(3, 2);
}

class OnChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(OnChange, IsRaisedOncePerChangeAndNotForWhatChangesNothing)
{
    const ChangeCase& c = GetParam();
    TBitmap b;
    // Runs before the handler is attached, so its own changes are not counted.
    c.Prepare(b);
    int raised = 0;
    b.OnChange = [&](TObject* Sender) {
        // The sender must be the bitmap itself, even when the drawing went through its canvas or
        // through a view of that canvas.
        EXPECT_EQ(Sender, &b);
        ++raised;
    };
    c.Change(b);
    EXPECT_EQ(raised, c.Raised);
}

// The rows named for the same value set what the bitmap already has, either from Prepare or by
// default: pfDevice, bmDDB and tmAuto are the values of a new bitmap. Assigning null to a sized
// bitmap counts as one change, since the picture is lost, while assigning a bitmap to itself
// counts as none. Moving the pen draws nothing and is not reported.
INSTANTIATE_TEST_SUITE_P(
    TBitmap, OnChange,
    testing::Values(ChangeCase {"SetSize", Nothing, [](TBitmap& b) { b.SetSize(4, 4); }, 1},
                    ChangeCase {"SetSizeToTheSameSize", Sized, [](TBitmap& b) { b.SetSize(3, 2); }, 0},
                    ChangeCase {"SetWidth", Sized, [](TBitmap& b) { b.SetWidth(5); }, 1},
                    ChangeCase {"SetHeight", Sized, [](TBitmap& b) { b.SetHeight(5); }, 1},
                    ChangeCase {"EmptyBitmapSizedZeroByZero", Nothing, [](TBitmap& b) { b.SetSize(0, 0); }, 0},
                    ChangeCase {"PixelFormat", Sized, [](TBitmap& b) { b.SetPixelFormat(pf8bit); }, 1},
                    ChangeCase {"TheSamePixelFormat", Sized, [](TBitmap& b) { b.SetPixelFormat(pfDevice); }, 0},
                    ChangeCase {"MonochromeOn", Sized, [](TBitmap& b) { b.SetMonochrome(true); }, 1},
                    ChangeCase {"MonochromeOff", [](TBitmap& b) { b.SetMonochrome(true); },
                                [](TBitmap& b) { b.SetMonochrome(false); }, 1},
                    ChangeCase {"MonochromeAgain", [](TBitmap& b) { b.SetMonochrome(true); },
                                [](TBitmap& b) { b.SetMonochrome(true); }, 0},
                    ChangeCase {"HandleTypeDib", Nothing, [](TBitmap& b) { b.SetHandleType(bmDIB); }, 1},
                    ChangeCase {"TheSameHandleType", Nothing, [](TBitmap& b) { b.SetHandleType(bmDDB); }, 0},
                    ChangeCase {"Transparent", Nothing, [](TBitmap& b) { b.SetTransparent(true); }, 1},
                    ChangeCase {"TransparentAgain", [](TBitmap& b) { b.SetTransparent(true); },
                                [](TBitmap& b) { b.SetTransparent(true); }, 0},
                    ChangeCase {"TransparentColor", Nothing, [](TBitmap& b) { b.SetTransparentColor(clOlive); }, 1},
                    ChangeCase {"TheSameTransparentColor", [](TBitmap& b) { b.SetTransparentColor(clOlive); },
                                [](TBitmap& b) { b.SetTransparentColor(clOlive); }, 0},
                    ChangeCase {"TransparentModeFixed", Sized, [](TBitmap& b) { b.SetTransparentMode(tmFixed); }, 1},
                    ChangeCase {"TheSameTransparentMode", Sized, [](TBitmap& b) { b.SetTransparentMode(tmAuto); }, 0},
                    ChangeCase {"Assign", Nothing,
                                [](TBitmap& b) {
                                    // Has no handler of its own and is gone when the lambda
                                    // returns; the one call counted is for b.
                                    TBitmap other;
                                    other.SetSize(2, 2);
                                    b.Assign(&other);
                                },
                                1},
                    ChangeCase {"AssignNothing", Sized, [](TBitmap& b) { b.Assign(nullptr); }, 1},
                    ChangeCase {"AssignItself", Sized, [](TBitmap& b) { b.Assign(&b); }, 0},
                    ChangeCase {"CanvasFillRect", Sized, [](TBitmap& b) { b.Canvas().FillRect(Rect(0, 0, 1, 1)); }, 1},
                    ChangeCase {"CanvasPixels", Sized, [](TBitmap& b) { b.Canvas().SetPixels(0, 0, clRed); }, 1},
                    ChangeCase {"CanvasLineTo", Sized, [](TBitmap& b) { b.Canvas().LineTo(2, 0); }, 1},
                    ChangeCase {"CanvasMoveToDrawsNothing", Sized, [](TBitmap& b) { b.Canvas().MoveTo(2, 0); }, 0},
                    ChangeCase {"CanvasRectangle", Sized, [](TBitmap& b) { b.Canvas().Rectangle(0, 0, 2, 2); }, 1},
                    ChangeCase {"CanvasTextOut", Sized, [](TBitmap& b) { b.Canvas().TextOut(0, 0, "a"); }, 1},
                    ChangeCase {"CanvasDraw", Sized,
                                [](TBitmap& b) {
                                    TBitmap picture;
                                    picture.SetSize(1, 1);
                                    b.Canvas().Draw(0, 0, picture);
                                },
                                1},
                    ChangeCase {"CanvasCopyRect", Sized,
                                [](TBitmap& b) { b.Canvas().CopyRect(Rect(0, 0, 1, 1), b.Canvas(), Rect(1, 0, 2, 1)); },
                                1},
                    ChangeCase {"DrawingThroughAViewOfItsCanvas", Sized,
                                [](TBitmap& b) {
                                    // A canvas on part of another canvas; its drawing must still
                                    // reach the handler of the bitmap underneath.
                                    TCanvas view(b.Canvas(), Rect(1, 0, 3, 2));
                                    view.FillRect(Rect(0, 0, 1, 1));
                                },
                                1},
                    ChangeCase {"RawPixelWritesRaiseNothing", Sized,
                                [](TBitmap& b) {
                                    // Writes that go past the canvas are not reported, so code
                                    // that uses them has to tell others of the change itself. The
                                    // generation does move on for them, as the Generation rows
                                    // show.
                                    b.SetPixelColor(0, 0, RGB(1, 2, 3));
                                    b.ScanLine(1)[0] = 7;
                                },
                                0},
                    ChangeCase {"FreeImageKeepsThePicture", Sized, [](TBitmap& b) { b.FreeImage(); }, 0}),
    TRowName());

// A handler that turns every picture into a 32-bit device-independent one
// raises the notification again from inside itself; the nesting ends once
// nothing is left to convert.
TEST(TBitmap, ChangesMadeByTheHandlerAreRaisedToo)
{
    TBitmap b;
    std::vector<std::string> seen;
    b.OnChange = [&](TObject* Sender) {
        auto& bitmap = static_cast<TBitmap&>(*Sender);
        // Noted before the conversion, so each entry tells the state in which the handler was
        // entered.
        seen.push_back(bitmap.HandleType() == bmDIB ? "dib" : "ddb");
        bitmap.SetHandleType(bmDIB);
        bitmap.SetPixelFormat(pf32bit);
    };
    // The colour raises the first call, seen as ddb. Setting the handle type inside it raises the
    // second, seen as dib, in which nothing is left to change. Back in the first call the format
    // is already pf32bit, because turning a device bitmap into a DIB chooses it, so no third call
    // follows.
    b.SetTransparentColor(clOlive);
    EXPECT_EQ(seen, (std::vector<std::string> {"ddb", "dib"}));
    EXPECT_EQ(b.HandleType(), bmDIB);
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_TRUE(b.Empty());

    // Drops the two entries from above, so that the next check counts the assignment alone.
    seen.clear();
    auto picture = MakePicture(pf8bit, {"rg"}, Colours);
    // The picture arrives as an 8-bit DIB, so this time the handle type is right and only the
    // pixel format raises a nested call.
    b.Assign(picture.get());
    EXPECT_EQ(seen, (std::vector<std::string> {"dib", "dib"})) << "the assignment, then the pixel format";
    EXPECT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(PictureOf(b, Colours), (TPictureRows {"rg"}));
}

TEST(TBitmap, AHandlerMayReplaceItself)
{
    TBitmap b;
    int first = 0, second = 0;
    b.OnChange = [&](TObject*) {
        ++first;
        // Replaces the function object whose body is still running, which the bitmap has to
        // survive. The change being reported is not passed to the new handler as well; the second
        // SetSize is the first one it sees.
        b.OnChange = [&](TObject*) { ++second; };
    };
    b.SetSize(1, 1);
    b.SetSize(2, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(TBitmap, ANewBitmapIsAnEmptyDeviceDependentOne)
{
    // The rows above that set the same value again rest on these defaults.
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.HandleType(), bmDDB);
    EXPECT_EQ(b.PixelFormat(), pfDevice);
    EXPECT_FALSE(b.Transparent());
    EXPECT_EQ(b.TransparentMode(), tmAuto);
}

// Value is the handle type to set; Format and Monochrome are what the bitmap must report
// afterwards.
struct HandleCase {
    const char* Name;
    std::function<void(TBitmap&)> Prepare;
    TBitmapHandleType Value;
    TPixelFormat Format;
    bool Monochrome;
};
void PrintTo(const HandleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class HandleType : public testing::TestWithParam<HandleCase> {};

TEST_P(HandleType, ChoosesTheFormatAndKeepsThePicture)
{
    const HandleCase& c = GetParam();
    // Starts as a 24-bit DIB, which the rows without preparation use as it is.
    auto b = MakePicture(pf24bit, {"rgb."}, Colours);
    c.Prepare(*b);
    b->SetHandleType(c.Value);
    EXPECT_EQ(b->HandleType(), c.Value);
    EXPECT_EQ(b->PixelFormat(), c.Format);
    EXPECT_EQ(b->Monochrome(), c.Monochrome);
    // Turning a picture monochrome loses its colours, so there is no coloured picture to compare.
    if (!c.Monochrome) {
        EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rgb."}));
    }
}

// A DDB takes the device format whatever it had before, and a device bitmap made a DIB gets 32
// bits. A bitmap that is a DIB already keeps its format. Monochrome is the exception: it keeps
// pf1bit even as a DDB.
INSTANTIATE_TEST_SUITE_P(TBitmap, HandleType,
                         testing::Values(HandleCase {"DibFromDevice", [](TBitmap& b) { b.SetPixelFormat(pfDevice); },
                                                     bmDIB, pf32bit, false},
                                         HandleCase {"DdbFromEightBits", [](TBitmap& b) { b.SetPixelFormat(pf8bit); },
                                                     bmDDB, pfDevice, false},
                                         HandleCase {"DdbFromTwentyFourBits", Nothing, bmDDB, pfDevice, false},
                                         HandleCase {"DibKeepsAnIndependentFormat", Nothing, bmDIB, pf24bit, false},
                                         HandleCase {"MonochromeStaysMonochrome",
                                                     [](TBitmap& b) { b.SetMonochrome(true); }, bmDDB, pf1bit, true}),
                         TRowName());

TEST(TBitmap, EveryFormatButDeviceIsDeviceIndependent)
{
    // The dependence runs this way round too: choosing a format sets the handle type along with
    // it.
    TBitmap b;
    b.SetPixelFormat(pf8bit);
    EXPECT_EQ(b.HandleType(), bmDIB);
    b.SetPixelFormat(pfDevice);
    EXPECT_EQ(b.HandleType(), bmDDB);
}

TEST(TBitmap, ZeroByZeroIsEmptyButZeroWideIsAPicture)
{
    auto b = MakePicture(pf24bit, {"rg"}, Colours);
    b->FreeImage();
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rg"}));
    // Still one row high, so it counts as a picture without columns. Only when the height is 0 as
    // well is the bitmap empty.
    b->SetWidth(0);
    EXPECT_FALSE(b->Empty());
    b->SetHeight(0);
    EXPECT_TRUE(b->Empty());
    EXPECT_EQ(b->Width(), 0);
    EXPECT_EQ(b->Height(), 0);
}

TEST(TBitmap, AutoTransparentColourIsTheBottomLeftPixel)
{
    auto b = MakePicture(pf24bit, {"rg", "bk"}, Colours);
    EXPECT_EQ(b->TransparentColor(), clBlue);
    // Row 1 is the bottom row of this picture, so this is the pixel that the automatic colour is
    // read from.
    b->SetPixelColor(0, 1, RGB(0, 255, 0));
    EXPECT_EQ(b->TransparentColor(), clLime) << "read when asked, not when set";
    // The mode is still automatic, but a monochrome bitmap answers white.
    b->SetMonochrome(true);
    EXPECT_EQ(b->TransparentColor(), clWhite);
    // With no pixel to read, the answer is -1 instead of a colour.
    EXPECT_EQ(TBitmap().TransparentColor(), -1);
}

TEST(TBitmap, TransparentColourAndModeChooseEachOther)
{
    auto b = MakePicture(pf24bit, {"rg", "bk"}, Colours);
    // Choosing a colour switches the mode to fixed without a call of its own, and going back to
    // automatic reads the bottom left again, which is blue.
    b->SetTransparentColor(clRed);
    EXPECT_EQ(b->TransparentMode(), tmFixed);
    EXPECT_EQ(b->TransparentColor(), clRed);
    b->SetTransparentMode(tmAuto);
    EXPECT_EQ(b->TransparentColor(), clBlue);
    // Takes over the blue that automatic gives at this moment. The pixel turns black on the next
    // line and the colour stays blue.
    b->SetTransparentMode(tmFixed);
    b->SetPixelColor(0, 1, RGB(0, 0, 0));
    EXPECT_EQ(b->TransparentColor(), clBlue) << "fixed at the colour auto gave";
    // clDefault is not kept as a colour but switches the mode back to automatic.
    b->SetTransparentColor(clDefault);
    EXPECT_EQ(b->TransparentMode(), tmAuto);
}

TEST(TBitmap, AssignCopiesHandleTypeAndTransparency)
{
    auto source = MakePicture(pf24bit, {"rg"}, Colours);
    source->SetTransparent(true);
    // Also makes the mode fixed, which the copy must take over together with the colour.
    source->SetTransparentColor(clLime);
    TBitmap copy;
    copy.Assign(source.get());
    EXPECT_EQ(copy.HandleType(), bmDIB);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.TransparentMode(), tmFixed);
    EXPECT_EQ(copy.TransparentColor(), clLime);
    // Empties the picture only; the transparency set by the assignment before it remains.
    copy.Assign(nullptr);
    EXPECT_TRUE(copy.Empty());
    EXPECT_TRUE(copy.Transparent()) << "clearing the picture keeps the settings";
}

// Prepare sets up the figure, Draw puts it on a white target of 4 by 4, and Expected is the whole
// target afterwards.
struct DrawCase {
    const char* Name;
    std::function<void(TBitmap& Figure)> Prepare;
    std::function<void(TCanvas&, TBitmap& Figure)> Draw;
    TPictureRows Expected;
};
void PrintTo(const DrawCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TransparentDraw : public testing::TestWithParam<DrawCase> {};

// The figure "rg / gb" has green at its bottom left.
TEST_P(TransparentDraw, LeavesOutTheTransparentColour)
{
    const DrawCase& c = GetParam();
    auto target = MakePicture(pf24bit, {"....", "....", "....", "...."}, Colours);
    auto figure = MakePicture(pf24bit, {"rg", "gb"}, Colours);
    c.Prepare(*figure);
    c.Draw(target->Canvas(), *figure);
    EXPECT_EQ(PictureOf(*target, Colours), c.Expected);
}

void MakeTransparent(TBitmap& b)
{
    b.SetTransparent(true);
}
// The figure is 2 by 2, so a border of one white pixel stays around it and drawing at a wrong
// place shows.
void DrawAtOneOne(TCanvas& c, TBitmap& b)
{
    c.Draw(1, 1, b);
}

// Pixels left out show the white of the target. Stretched to 4 by 4, each figure pixel becomes a
// block of 2 by 2 and both green blocks stay white. The figure from an indexed picture must give
// the same result as the one with 24 bits.
INSTANTIATE_TEST_SUITE_P(
    TCanvas, TransparentDraw,
    testing::Values(
        DrawCase {"OpaqueDrawsEveryPixel", [](TBitmap&) {}, DrawAtOneOne, {"....", ".rg.", ".gb.", "...."}},
        DrawCase {"AutoLeavesOutTheBottomLeftColour", MakeTransparent, DrawAtOneOne, {"....", ".r..", "..b.", "...."}},
        DrawCase {"FixedLeavesOutTheChosenColour",
                  [](TBitmap& b) {
                      b.SetTransparent(true);
                      b.SetTransparentColor(clRed);
                  },
                  DrawAtOneOne,
                  {"....", "..g.", ".gb.", "...."}},
        DrawCase {"AChosenColourThePictureLacksLeavesOutNothing",
                  [](TBitmap& b) {
                      b.SetTransparent(true);
                      // Setting the colour also fixes the mode, so the green at the bottom left is
                      // drawn as well.
                      b.SetTransparentColor(clBlack);
                  },
                  DrawAtOneOne,
                  {"....", ".rg.", ".gb.", "...."}},
        DrawCase {"StretchedToo",
                  MakeTransparent,
                  [](TCanvas& c, TBitmap& b) { c.StretchDraw(Rect(0, 0, 4, 4), b); },
                  {"rr..", "rr..", "..bb", "..bb"}},
        DrawCase {"TheCopyModeDoesNotApply",
                  MakeTransparent,
                  [](TCanvas& c, TBitmap& b) {
                      // If the mode were applied, red inverted against white would come out as
                      // cyan.
                      c.SetCopyMode(SRCINVERT);
                      c.Draw(0, 0, b);
                  },
                  {"r...", ".b..", "....", "...."}},
        DrawCase {"ThroughAViewClippedToIt",
                  MakeTransparent,
                  [](TCanvas& c, TBitmap& b) {
                      // The view is one column wide and two rows high. The figure at (-1, -1) in
                      // it lies at (1, 1) of the target, so only its right column falls inside,
                      // and of that the blue pixel lands on (2, 2).
                      TCanvas view(c, Rect(2, 2, 3, 4));
                      view.Draw(-1, -1, b);
                  },
                  {"....", "....", "..b.", "...."}},
        DrawCase {"FromAnIndexedPicture",
                  [](TBitmap& b) {
                      // Converted first, so the transparent colour is looked up in a picture that
                      // holds palette indices.
                      b.SetPixelFormat(pf8bit);
                      b.SetTransparent(true);
                  },
                  DrawAtOneOne,
                  {"....", ".r..", "..b.", "...."}}),
    TRowName());

// An off-screen buffer that is transparent with tmAuto: drawing it leaves out
// whatever colour its bottom-left pixel has at that moment.
TEST(TCanvas, ATransparentBufferLeavesOutItsCurrentBottomLeftColour)
{
    TBitmap buffer;
    // Set while the buffer has no pixels yet, so the colour cannot be settled here and has to be
    // read when the buffer is drawn.
    buffer.SetTransparent(true);
    buffer.SetTransparentMode(tmAuto);
    buffer.SetSize(2, 2);
    auto glyph = MakePicture(pf24bit, {"kr", "bk"}, Colours);
    // Brings blue to the buffer's bottom left. Drawing the buffer then leaves out that one pixel
    // and the target stays white there.
    buffer.Canvas().Draw(0, 0, *glyph);
    auto target = MakePicture(pf24bit, {"..", ".."}, Colours);
    target->Canvas().Draw(0, 0, buffer);
    EXPECT_EQ(PictureOf(*target, Colours), (TPictureRows {"kr", ".k"}));
}

TEST(TCanvas, AMonochromeBitmapIsDrawnBlackAndWhite)
{
    // A 1 in the mask is drawn white and a 0 black, so 10 over 01 gives the expected .k over k.
    auto mask = MakeMask({"10", "01"});
    auto target = MakePicture(pf24bit, {"gg", "gg"}, Colours);
    TCanvas& canvas = target->Canvas();
    // Red and blue must not show in the result: the canvas colours do not tint a monochrome
    // bitmap.
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetColor(clBlue);
    canvas.Draw(0, 0, *mask);
    EXPECT_EQ(PictureOf(*target, Colours), (TPictureRows {".k", "k."}));
    EXPECT_EQ(GetTextColor(canvas.Handle()), RGB(255, 0, 0)) << "the canvas keeps its colours";
    EXPECT_EQ(GetBkColor(canvas.Handle()), RGB(0, 0, 255));
}

TEST(TCanvas, ATransparentMonochromeBitmapLeavesOutItsWhite)
{
    auto mask = MakeMask({"10", "01"});
    // The mask's bottom-left pixel is black, yet it is the white that is left out, unlike in a
    // coloured picture.
    mask->SetTransparent(true);
    auto target = MakePicture(pf24bit, {"gg", "gg"}, Colours);
    target->Canvas().Draw(0, 0, *mask);
    EXPECT_EQ(PictureOf(*target, Colours), (TPictureRows {"gk", "kg"}));
}

} // namespace

// A picture copied elsewhere (a window path keeps the frames it was shown) is
// known again by its generation: every way of changing the pixels, raw
// writes included, moves it on, and reading leaves it.
struct GenerationCase {
    const char* Name;
    std::function<void(TBitmap&)> Act;
    // Whether the generation must differ after Act; by how much, or in which direction, is not
    // checked.
    bool MovesOn;
};
void PrintTo(const GenerationCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Generation : public testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, MovesOnWithEveryChangeOfThePixelsOnly)
{
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(3, 2);
    // Read after the set-up, since changing the format and the size moves the generation on too.
    const std::uint64_t before = b.Generation();
    GetParam().Act(b);
    EXPECT_EQ(b.Generation() != before, GetParam().MovesOn);
}

// The bitmap starts with 32 bits and 3 by 2 pixels, and each row acts on a fresh one.
INSTANTIATE_TEST_SUITE_P(
    TBitmap, Generation,
    testing::Values(GenerationCase {"ARowWrittenInPlace", [](TBitmap& b) { b.ScanLine(1)[0] ^= 0xFF; }, true},
                    GenerationCase {"SetPixelValue", [](TBitmap& b) { b.SetPixelValue(0, 0, 7); }, true},
                    GenerationCase {"SetPixelColor", [](TBitmap& b) { b.SetPixelColor(2, 1, RGB(1, 2, 3)); }, true},
                    GenerationCase {"CanvasDrawing", [](TBitmap& b) { b.Canvas().FillRect(Rect(0, 0, 1, 1)); }, true},
                    GenerationCase {"SetSize", [](TBitmap& b) { b.SetSize(4, 4); }, true},
                    GenerationCase {"SetPixelFormat", [](TBitmap& b) { b.SetPixelFormat(pf8bit); }, true},
                    GenerationCase {"SetPaletteEntry",
                                    [](TBitmap& b) {
                                        b.SetPixelFormat(pf8bit);
                                        // The conversion has already moved the generation on, so
                                        // the outer check would pass without the palette.
                                        // Comparing with this value shows that the palette entry
                                        // counts by itself.
                                        const std::uint64_t converted = b.Generation();
                                        b.SetPaletteEntry(3, TRGBQuad {1, 2, 3, 0});
                                        EXPECT_NE(b.Generation(), converted);
                                    },
                                    true},
                    GenerationCase {"AssignedFromAnother",
                                    [](TBitmap& b) {
                                        // Even an empty source counts, as the picture in b is
                                        // replaced.
                                        TBitmap other;
                                        b.Assign(&other);
                                    },
                                    true},
                    GenerationCase {"ReadingRowsAndPixels",
                                    [](TBitmap& b) {
                                        // A const reference, so that only const members are
                                        // called: the same ScanLine on the bitmap itself is what
                                        // the first row writes through.
                                        const TBitmap& read = b;
                                        (void)read.ScanLine(1);
                                        (void)read.PixelValue(0, 0);
                                        (void)read.PixelColor(2, 1);
                                    },
                                    false}),
    TRowName());

TEST(TBitmapGeneration, TwoBitmapsNeverShareOne)
{
    // Two new bitmaps differ before anything is done to them, so a copy kept from one cannot be
    // taken for the other.
    TBitmap first, second;
    EXPECT_NE(first.Generation(), second.Generation());
    // Both get the same size, so they have been through the same steps. Counters kept separately
    // from a common start would now agree.
    second.SetSize(2, 2);
    first.SetSize(2, 2);
    EXPECT_NE(first.Generation(), second.Generation());
}
