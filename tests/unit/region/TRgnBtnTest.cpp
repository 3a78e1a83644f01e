// The region-shaped button on the pure test window, driven through its mouse
// router as the window layer drives it:
// which picture it shows when, where its region lies, how it is stored and
// how it fails.
#include "platform/base/Exception.h"
#include "platform/base/TWriter.h"
#include "region/Region.h"
#include "tests/support/SystemMouse.h"
#include "tests/unit/region/FrameWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using testing::HasSubstr;

// Glyph1's outline is the plus; the other pictures have the same shape in other colours.
const Picture kNormal = {
    ".r..",
    "rrr.",
    ".r..",
};
const Picture kPressed = {
    ".b..",
    "bbb.",
    ".b..",
};
const Picture kDisabled = {
    ".g..",
    "ggg.",
    ".g..",
};

// AddPicture("normal") supplies both normal.bmp and normal.rgn, so these names must match those
// the fixture adds. The four-space indent is that of properties inside a control of the form.
const std::string kGlyphs = "    Glyph1.Data = {file 'normal.bmp'}\n    Glyph2.Data = {file 'pressed.bmp'}\n"
                            "    Glyph3.Data = {file 'disabled.bmp'}\n";
// One block serves all three pictures, since the region follows Glyph1.
const std::string kBlock = "    RgnData = {file 'normal.rgn'}\n";

// A window of the given size holding one button Btn1 with the given property lines.
std::string OneButtonForm(int Width, int Height, const std::string& ButtonLines)
{
    // ButtonLines is inserted as it stands and directly followed by the button's closing line, so
    // each of its lines needs its indent and its own line break.
    return OneControlWindow(Width, Height, "Btn1: TRgnBtn", ButtonLines);
}

// The button at (1, 1) in its picture's size, on a 6 × 5 form.
const std::string kPlacedButton = "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n";

// A test loads a description into Form, sends input through Mouse and compares Painted() with a
// text picture, while the handlers attached by Load count the events that reached the button.
// GoogleTest builds a new fixture for each test, so counters start at zero, but a test that runs a
// table of rows has to renew what it uses itself.
class TRgnBtnTest : public testing::Test {
protected:
    // Done once before the suite's tests: the descriptions name TRgnBtn as text, so the class has
    // to be registered before the first Load.
    static void SetUpTestSuite() { RegisterRegionClasses(); }

    TRgnBtnTest()
    {
        // Added before any Load, because the descriptions refer to these files by name.
        Art.AddPicture("normal", kNormal);
        Art.AddPicture("pressed", kPressed);
        Art.AddPicture("disabled", kDisabled);
    }

    // Loads into the current Form and returns its Btn1 with the counting handlers attached. The
    // button belongs to the form, so the pointer is dead once Form is replaced. A second load in
    // the same test therefore starts with a new Form, as the table tests do.
    TRgnBtn* Load(const std::string& Description, Loading Mode = Loading::RunTime)
    {
        Form->Load(Description, Art, Mode);
        auto* button = dynamic_cast<TRgnBtn*>(Form->Form.FindComponent("Btn1"));
        // An exception rather than ASSERT_NE, because GoogleTest's fatal assertions can be used
        // just in functions returning void. GoogleTest reports the exception as a failure of the
        // test.
        if (button == nullptr)
            throw std::invalid_argument("no button Btn1");
        button->OnClick = [this](TObject*) { ++Clicks; };
        button->OnDblClick = [this](TObject*) { ++DoubleClicks; };
        button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Presses; };
        // Keeps which button was released and not a mere count, so that the popup menu case can
        // tell that the late release is the right button's.
        button->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            Releases.push_back(Button);
        };
        return button;
    }

    // Mouse input at a point of the window's client area.
    void Press(TMouseButton Button, TPoint At, std::int64_t Time = 0)
    {
        // Time matters to the test of two quick presses; the others leave it at 0.
        Mouse.Press(Form->Form.MouseInput(), Button, At, Time);
    }
    void Release(TMouseButton Button, TPoint At) { Mouse.Release(Form->Form.MouseInput(), Button, At); }
    void Move(TPoint At) { Mouse.Move(Form->Form.MouseInput(), At); }
    // The button comes up where the window never hears of it (a popup menu
    // takes the release); then the window syncs with the system.
    void ReleaseElsewhere(TMouseButton Button) { Mouse.Held.Exclude(Button); }
    // To be called after ReleaseElsewhere, which changes just the system's record of held buttons:
    // this call is what lets the window find out.
    void Sync(TPoint At) { Mouse.Sync(Form->Form, At); }

    std::string Painted() { return PaintedText(Form->Form); }

    Artwork Art;
    TSystemMouse Mouse;
    // Held by pointer so that table tests can put a new window in place for each row.
    std::unique_ptr<FrameForm> Form = std::make_unique<FrameForm>();
    int Clicks = 0;
    int DoubleClicks = 0;
    int Presses = 0;
    std::vector<TMouseButton> Releases;
};

// The backdrop paints columns x, y, x, ... under the button.
const std::string kShowsNormal = Text({
    "xyxyxy",
    "xyryxy",
    "xrrrxy",
    "xyryxy",
    "xyxyxy",
});
// The same cells as kShowsNormal in blue: the shape on the form stays and the letter tells which
// glyph was drawn.
const std::string kShowsPressed = Text({
    "xyxyxy",
    "xybyxy",
    "xbbbxy",
    "xybyxy",
    "xyxyxy",
});
const std::string kShowsDisabled = Text({
    "xyxyxy",
    "xygyxy",
    "xgggxy",
    "xygyxy",
    "xyxyxy",
});
// The bare backdrop, expected when the button is pressed without a Glyph2 and after a failed
// conversion has emptied Glyph1.
const std::string kShowsNothing = Text({
    "xyxyxy",
    "xyxyxy",
    "xyxyxy",
    "xyxyxy",
    "xyxyxy",
});

// Form points: the plus's centre column, a corner of the button outside the
// plus, and a point beside the button.
constexpr TPoint kInsideRegion {2, 1};
// The button lies at (1, 1), so this is its own point (0, 0), a '.' cell of kNormal. kInsideRegion
// is its point (1, 0), the 'r' at the top of the plus.
constexpr TPoint kOutsideRegion {1, 1};
// The button covers columns 1 to 4 and rows 1 to 3, so this point misses it in both directions.
constexpr TPoint kBesideButton {5, 4};

TEST_F(TRgnBtnTest, PressInsideTheRegionShowsThePressedPictureUntilTheRelease)
{
    TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
    // Fatal, because a wrong picture before the press would make the comparisons after it
    // meaningless.
    ASSERT_EQ(Painted(), kShowsNormal);

    Press(mbLeft, kInsideRegion);
    EXPECT_TRUE(button->Pressed());
    EXPECT_EQ(Painted(), kShowsPressed);

    Release(mbLeft, kInsideRegion);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(Painted(), kShowsNormal);
    // The click is counted after the release, which still lies on the button.
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TRgnBtnTest, PressOutsideTheRegionKeepsTheNormalPictureButStillClicks)
{
    TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
    // The point is outside the plus but within the button's rectangle. The region decides about
    // the pressed picture, the rectangle about the click, so both a press and a click arrive
    // without any change of picture.
    Press(mbLeft, kOutsideRegion);
    EXPECT_FALSE(button->Pressed());
    EXPECT_EQ(Painted(), kShowsNormal);
    Release(mbLeft, kOutsideRegion);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TRgnBtnTest, AnyReleaseThatReachesTheButtonEndsThePress)
{
    // Gesture runs after the loop has loaded the button, with checks of its own for the moments in
    // between. Clicks is the number expected at the end, when the button must be up and show its
    // normal picture again, whatever the gesture was.
    struct Case {
        const char* Name;
        std::function<void()> Gesture;
        int Clicks;
    };
    const Case cases[] = {
        {"RightButtonPressedAndReleasedInside",
         [this] {
             // A press of the right button shows the pressed picture just as the left one does,
             // but the expected click count is 0: clicks come from the left button.
             Press(mbRight, kInsideRegion);
             EXPECT_EQ(Painted(), kShowsPressed);
             Release(mbRight, kInsideRegion);
         },
         0},
        {"MiddleButtonPressedAndReleasedInside",
         [this] {
             Press(mbMiddle, kInsideRegion);
             EXPECT_EQ(Painted(), kShowsPressed);
             Release(mbMiddle, kInsideRegion);
         },
         0},
        {"LeftButtonDraggedOffTheButton",
         [this] {
             Press(mbLeft, kInsideRegion);
             Move(kBesideButton);
             // Dragging off does not bring the normal picture back; the button stays pressed until
             // a release arrives. As that release lies beside the button, it gives no click.
             EXPECT_EQ(Painted(), kShowsPressed);
             Release(mbLeft, kBesideButton);
         },
         0},
        // The left press outside the outline captures; the right press inside
        // shows the pressed picture; the left release far away still arrives.
        {"RightPressWhileTheLeftButtonHoldsTheCapture",
         [this] {
             Press(mbLeft, kOutsideRegion);
             Press(mbRight, kInsideRegion);
             EXPECT_EQ(Painted(), kShowsPressed);
             // This release belongs to the press outside the plus, yet it ends the pressed state
             // that the right press began: the button does not match releases to presses. It lies
             // off the button, so no click follows.
             Release(mbLeft, kBesideButton);
         },
         0},
        // The popup menu opened by the right press takes its release.
        {"RightReleaseTakenByAPopupMenuComesWithTheSync",
         [this] {
             Press(mbRight, kInsideRegion);
             ReleaseElsewhere(mbRight);
             Sync(kInsideRegion);
             // Exactly one OnMouseUp, for the right button: the sync delivers the missed release
             // as an ordinary one, and that is what clears the pressed state.
             EXPECT_EQ(Releases, std::vector<TMouseButton> {mbRight});
         },
         0},
        {"DisabledDuringTheLeftPressAndEnabledAfter",
         [this] {
             // Looked up when the gesture runs, since the table is built before the loop loads the
             // button.
             auto* button = static_cast<TRgnBtn*>(Form->Form.FindComponent("Btn1"));
             Press(mbLeft, kInsideRegion);
             // Disabled between press and release, the button must still end its press, although
             // no click may come of it.
             button->SetEnabled(false);
             Release(mbLeft, kInsideRegion);
             // Enabled again for the loop's check of the normal picture; a disabled button would
             // show Glyph3.
             button->SetEnabled(true);
         },
         0},
        {"HiddenDuringTheLeftPressAndShownAfter",
         [this] {
             auto* button = static_cast<TRgnBtn*>(Form->Form.FindComponent("Btn1"));
             Press(mbLeft, kInsideRegion);
             button->SetVisible(false);
             Release(mbLeft, kInsideRegion);
             // Shown again so that the loop can see that the pressed picture did not survive the
             // time the button was hidden.
             button->SetVisible(true);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture lives through the whole table, so the window, the click count and the
        // recorded releases are renewed for each row. The new window comes before Load, which
        // fills whatever Form points to.
        Form = std::make_unique<FrameForm>();
        Clicks = 0;
        Releases.clear();
        TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
        c.Gesture();
        // Pressed() and the painted picture are checked separately: a state that is reset without
        // a repaint of the right glyph, or the reverse, would show here.
        EXPECT_FALSE(button->Pressed());
        EXPECT_EQ(Painted(), kShowsNormal);
        EXPECT_EQ(Clicks, c.Clicks);
    }
}

TEST_F(TRgnBtnTest, TwoQuickPressesAreTwoPressesAndNeverADoubleClick)
{
    TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
    Press(mbLeft, kInsideRegion, 5000);
    Release(mbLeft, kInsideRegion);
    // At the same point and 100 time units after the first press. It has to count as a press of
    // its own, with its own pressed state and click.
    Press(mbLeft, kInsideRegion, 5100);
    EXPECT_TRUE(button->Pressed());
    Release(mbLeft, kInsideRegion);
    EXPECT_EQ(Presses, 2);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(DoubleClicks, 0);
    // Compares the whole set, so adding a further style, such as one for double clicks, makes this
    // fail.
    EXPECT_EQ(button->ControlStyle(), (TControlStyle {csCaptureMouse, csClickEvents}));
}

TEST_F(TRgnBtnTest, EachStateDrawsItsPictureAndAnEmptyOneFallsBackOrDrawsNothing)
{
    // Leaves Glyph2 and Glyph3 empty. The two are treated differently: a missing pressed picture
    // draws nothing, while a missing disabled picture falls back to Glyph1.
    const std::string onlyNormal = "    Glyph1.Data = {file 'normal.bmp'}\n";
    struct Case {
        const char* Name;
        std::string Glyphs;
        bool Enabled;
        bool PressInside;
        // Refers to one of the kShows constants, which outlive the table.
        const std::string& Expected;
    };
    // The last row combines both states: pressed without Glyph2 would show nothing, but the
    // expected picture is the normal one, so being disabled takes precedence over being pressed.
    const Case cases[] = {
        {"Normal", kGlyphs, true, false, kShowsNormal},
        {"Pressed", kGlyphs, true, true, kShowsPressed},
        {"Disabled", kGlyphs, false, false, kShowsDisabled},
        {"PressedWithoutGlyph2", onlyNormal, true, true, kShowsNothing},
        {"DisabledWithoutGlyph3", onlyNormal, false, false, kShowsNormal},
        {"PressedThenDisabledWithoutGlyph3", onlyNormal, false, true, kShowsNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Form = std::make_unique<FrameForm>();
        TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + c.Glyphs + kBlock));
        // Pressed before the enabled state is set, since the last row needs a button that takes
        // the press and is disabled afterwards. No release follows, so the picture is compared
        // while the button is still held.
        if (c.PressInside)
            Press(mbLeft, kInsideRegion);
        button->SetEnabled(c.Enabled);
        EXPECT_EQ(Painted(), c.Expected);
    }
}

TEST_F(TRgnBtnTest, FigurePixelOfTheKeyColourIsInTheRegionButLeftOut)
{
    // ',' has another palette index than the key '.' but the same colour.
    Art.AddPicture("hollow", {
                                 ".r..",
                                 "r,r.",
                                 ".r..",
                             });
    // The picture and the block come from the same drawing, so the ',' in the middle is part of
    // the stored outline.
    TRgnBtn* button = Load(OneButtonForm(6, 5,
                                         kPlacedButton
                                             + "    Glyph1.Data = {file 'hollow.bmp'}\n"
                                               "    RgnData = {file 'hollow.rgn'}\n"));
    // A point in the button's own coordinates, the ',' cell. On the form it is (2, 2), where the
    // backdrop column is x, hence 'xrxrxy' below. The outline counts the pixel as figure, while
    // drawing leaves it out because its colour equals the key's.
    EXPECT_TRUE(PtInRegion(button->RgnHandle(), 1, 1));
    EXPECT_EQ(Painted(), Text({
                             "xyxyxy",
                             "xyryxy",
                             "xrxrxy",
                             "xyryxy",
                             "xyxyxy",
                         }));
}

TEST_F(TRgnBtnTest, ButtonStretchedToTwiceItsPictureHasARegionAndPictureScaledByTwo)
{
    TRgnBtn* button =
        Load(OneButtonForm(10, 8, "    Left = 1\n    Top = 1\n    Width = 8\n    Height = 6\n" + kGlyphs + kBlock));
    // Twice the picture's 4 × 3 is 8 × 6, so the expected outline is kNormal with each cell
    // enlarged to 2 × 2.
    EXPECT_EQ(RegionText(button->RgnHandle(), 8, 6), OutlineText(kNormal, 0, 0, 8, 6, 2, 2));

    // The top arm covers button columns 2 and 3 of rows 0 and 1.
    Press(mbLeft, {1 + 1, 1 + 1});
    // Points are written as the button's origin plus a point of the button; half of that point is
    // the picture cell. Here (1, 1) falls in cell (0, 0), which is '.'.
    EXPECT_FALSE(button->Pressed()) << "just left of the scaled arm";
    Release(mbLeft, {1 + 1, 1 + 1});
    Press(mbLeft, {1 + 2, 1 + 1});
    // One column further right, (2, 1) falls in cell (1, 0), the 'r' of the top arm.
    EXPECT_TRUE(button->Pressed()) << "just inside the scaled arm";
    Release(mbLeft, {1 + 2, 1 + 1});
    // The right end of the bar, tested from both sides: (6, 3) falls in cell (3, 1), a '.', and
    // (5, 3) in cell (2, 1), an 'r'.
    Press(mbLeft, {1 + 6, 1 + 3});
    EXPECT_FALSE(button->Pressed()) << "just right of the scaled bar";
    // Each press is released before the next, so that Pressed() speaks for the point just pressed
    // and not for an earlier one.
    Release(mbLeft, {1 + 6, 1 + 3});
    Press(mbLeft, {1 + 5, 1 + 3});
    EXPECT_TRUE(button->Pressed()) << "just inside the scaled bar";
    Release(mbLeft, {1 + 5, 1 + 3});

    // The whole picture, doubled, over the region it was made for.
    EXPECT_EQ(Painted(), Text({
                             "xyxyxyxyxy",
                             "xyxrryxyxy",
                             "xyxrryxyxy",
                             "xrrrrrryxy",
                             "xrrrrrryxy",
                             "xyxrryxyxy",
                             "xyxrryxyxy",
                             "xyxyxyxyxy",
                         }));
}

TEST_F(TRgnBtnTest, ButtonShrunkBelowItsPictureStillLeavesOutTheKeyColour)
{
    // Halved, the picture keeps one red pixel over a key-coloured rest.
    Art.AddPicture("corner", {
                                 "rr..",
                                 "rr..",
                                 "....",
                                 "....",
                             });
    // A 4 × 4 picture on a 2 × 2 button: each button pixel stands for a 2 × 2 block of the
    // picture. Just the top left block is red; the other three are key-coloured and must let the
    // backdrop through.
    Load(OneButtonForm(6, 4,
                       "    Left = 1\n    Top = 1\n    Width = 2\n    Height = 2\n"
                       "    Glyph1.Data = {file 'corner.bmp'}\n    RgnData = {file 'corner.rgn'}\n"));
    EXPECT_EQ(Painted(), Text({
                             "xyxyxy",
                             "xrxyxy",
                             "xyxyxy",
                             "xyxyxy",
                         }));
}

// Shrunk, the buffer's bottom-left pixel comes from a row above the
// picture's bottom; the key is still the picture's own bottom-left pixel.
TEST_F(TRgnBtnTest, ButtonShrunkBelowItsPictureTakesTheKeyFromThePicturesBottomRow)
{
    // Five rows on two: the lower button row falls in the picture's third or fourth row, both red
    // at the left. A key read from the shrunk buffer would therefore be red, leaving out the
    // figure and drawing the rest. The picture's own bottom left is '.', the right key.
    Art.AddPicture("leg", {
                              "rr..",
                              "rr..",
                              "r...",
                              "r...",
                              "....",
                          });
    Load(OneButtonForm(6, 4,
                       "    Left = 1\n    Top = 1\n    Width = 2\n    Height = 2\n"
                       "    Glyph1.Data = {file 'leg.bmp'}\n    RgnData = {file 'leg.rgn'}\n"));
    EXPECT_EQ(Painted(), Text({
                             "xyxyxy",
                             "xrxyxy",
                             "xrxyxy",
                             "xyxyxy",
                         }));
}

TEST_F(TRgnBtnTest, AutoSizeKeepsThePictureSizeAndAnUnscaledRegion)
{
    // AutoSize comes after the size in the description, so loading leaves the stored size.
    TRgnBtn* button = Load(OneButtonForm(12, 12,
                                         "    Left = 1\n    Top = 1\n    Width = 8\n    Height = 9\n"
                                         "    AutoSize = True\n"
                                             + kGlyphs + kBlock));
    // Even with AutoSize on, loading keeps the stored 8 × 9 instead of the picture's 4 × 3.
    EXPECT_EQ(button->BoundsRect(), Bounds(1, 1, 8, 9));
    // No scale is given to OutlineText: with AutoSize the outline keeps the picture's size
    // although the button is larger, whereas without it the region would be stretched to the
    // button.
    EXPECT_EQ(RegionText(button->RgnHandle(), 8, 9), OutlineText(kNormal, 0, 0, 8, 9));

    // AutoSize is already on, so the setter has to fit the button to the picture even when its
    // value does not change.
    button->SetAutoSize(true);
    EXPECT_EQ(button->BoundsRect(), Bounds(1, 1, 4, 3));
    // The position is taken over but the size is not: with AutoSize on, 20 × 30 is held to the
    // picture's 4 × 3.
    button->SetBounds(2, 3, 20, 30);
    EXPECT_EQ(button->BoundsRect(), Bounds(2, 3, 4, 3));
}

TEST_F(TRgnBtnTest, NewGlyphsKeepTheRegionAndSizeExceptANewGlyph1)
{
    TRgnBtn* button = Load(OneButtonForm(12, 12, "    Width = 4\n    Height = 3\n" + kGlyphs + kBlock));
    const HRGN handle = button->RgnHandle();
    // Six by two pixels, a size unlike the button's 4 × 3, so any resizing would show. One blue
    // row lies over a key-coloured row.
    const auto wide = MakePicture({"bbbbbb", "......"});
    button->SetGlyph(2, wide.get());
    button->SetGlyph(3, wide.get());
    // Glyph2 and Glyph3 do not shape the button, so even the handle must be the same one, not an
    // equal region built anew.
    EXPECT_EQ(button->RgnHandle(), handle);
    EXPECT_EQ(button->BoundsRect(), Bounds(0, 0, 4, 3));

    // At run time a new Glyph1 gives a new block but no handle, and the size stays.
    button->SetGlyph(1, wide.get());
    EXPECT_EQ(button->RgnHandle(), nullptr);
    // A Win32 region block is a header of 32 bytes followed by 16 bytes for each rectangle. The
    // blue row is a single run, so there is one rectangle.
    EXPECT_EQ(button->RgnDataSize(), 32 + 16);
    EXPECT_EQ(button->BoundsRect(), Bounds(0, 0, 4, 3));
    Press(mbLeft, {0, 0});
    // (0, 0) is a blue pixel of the new picture, but without a handle no point counts as inside.
    EXPECT_FALSE(button->Pressed());
    Release(mbLeft, {0, 0});

    // Makes the handle from the block that the new Glyph1 left. After that the same point shows as
    // pressed, so code that changes Glyph1 at run time has to call this itself.
    button->UpdateRgn();
    Press(mbLeft, {0, 0});
    EXPECT_TRUE(button->Pressed());
}

TEST_F(TRgnBtnTest, WhileDesignedANewGlyph1SizesTheButtonAndPressesShowNothing)
{
    TRgnBtn* button =
        Load(OneButtonForm(12, 12, "    Width = 4\n    Height = 3\n" + kGlyphs + kBlock), Loading::Designing);
    // Loading while designing leaves the button without a handle, although its description has a
    // block.
    EXPECT_EQ(button->RgnHandle(), nullptr);
    const auto wide = MakePicture({"bbbbbb", "......"});
    button->SetGlyph(1, wide.get());
    // The button takes the new picture's 6 × 2, where at run time it would have kept 4 × 3.
    EXPECT_EQ(button->BoundsRect(), Bounds(0, 0, 6, 2));
    // In the run-time test this call is what makes presses count. Here a press on a blue pixel
    // still shows nothing after it, so the design state itself must hold the press back.
    button->UpdateRgn();
    Press(mbLeft, {0, 0});
    EXPECT_FALSE(button->Pressed());
}

TEST_F(TRgnBtnTest, AssigningItsOwnGlyphChangesNothing)
{
    TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
    const std::uint8_t* block = button->RgnData();
    const HRGN handle = button->RgnHandle();
    // Hands the button a pointer to its own bitmap. Clearing the old glyph before reading the new
    // one would destroy the source, so the setter has to notice that both are the same.
    button->SetGlyph(1, button->GetGlyph(1));
    // Compares addresses and not contents, as a rebuilt block with equal bytes would also be a
    // change.
    EXPECT_EQ(button->RgnData(), block);
    EXPECT_EQ(button->RgnHandle(), handle);
}

TEST_F(TRgnBtnTest, RoundTripKeepsThePicturesAndTheBlockBytes)
{
    // Btn1 has everything, Btn2 nothing but an empty block, so both ends of the stored form are
    // covered.
    const std::string description = "object Form1: TTestWindow\n"
                                    "  object Btn1: TRgnBtn\n"
                                    + kPlacedButton + kGlyphs + kBlock
                                    + "  end\n"
                                      "  object Btn2: TRgnBtn\n"
                                      "    RgnData = {}\n"
                                      "  end\n"
                                      "end\n";
    // Loaded as designing, because at run time a button with an empty block fails to load.
    Load(description, Loading::Designing);
    const std::string written = WriteComponentTree(Form->Form);
    // The opening brace is now followed by the data itself, no longer by a file name.
    EXPECT_THAT(written, HasSubstr("    Glyph1.Data = {"));
    EXPECT_THAT(written, HasSubstr("    Glyph3.Data = {"));
    // An unplaced button is written with its default size of 25 × 25. Its empty pictures are left
    // out, but the empty block is still written as {}.
    EXPECT_THAT(written,
                HasSubstr("  object Btn2: TRgnBtn\n    Left = 0\n    Top = 0\n    Width = 25\n    Height = 25\n"
                          "    RgnData = {}\n  end\nend\n"));

    FrameForm second;
    // The artwork is empty on purpose: the written text must hold all its bytes and need no file.
    second.Load(written, Artwork(), Loading::Designing);
    EXPECT_EQ(WriteComponentTree(second.Form), written);
    const auto* copy = dynamic_cast<TRgnBtn*>(second.Form.FindComponent("Btn1"));
    ASSERT_NE(copy, nullptr);
    // The block is compared with the file it was first read from, so a region that is equivalent
    // but encoded differently would fail.
    EXPECT_EQ(std::vector<std::uint8_t>(copy->RgnData(), copy->RgnData() + copy->RgnDataSize()),
              Art.File("normal.rgn"));
    // Glyph numbers start at 1, hence the index i - 1.
    const Picture* pictures[] = {&kNormal, &kPressed, &kDisabled};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const TBitmap* glyph = copy->GetGlyph(i);
        const auto original = MakePicture(*pictures[i - 1]);
        // Fatal, since the pixel loop below reads both bitmaps at the same coordinates and needs
        // equal sizes.
        ASSERT_EQ(glyph->Width(), original->Width());
        ASSERT_EQ(glyph->Height(), original->Height());
        for (int y = 0; y < glyph->Height(); ++y)
            for (int x = 0; x < glyph->Width(); ++x)
                EXPECT_EQ(glyph->PixelValue(x, y), original->PixelValue(x, y)) << x << "," << y;
    }
    const auto* empty = dynamic_cast<TRgnBtn*>(second.Form.FindComponent("Btn2"));
    // An empty block reads back as no block at all, a null pointer and not a pointer to zero
    // bytes.
    EXPECT_EQ(empty->RgnData(), nullptr);
    EXPECT_TRUE(empty->GetGlyph(1)->Empty());
}

// A copy of a block with one byte of its header replaced.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> Block, std::size_t Offset, std::uint8_t Value)
{
    // The block is taken by value, so the caller's bytes stay as they are. at() throws if the
    // offset lies beyond the block.
    Block.at(Offset) = Value;
    return Block;
}

TEST_F(TRgnBtnTest, LoadingFailsWithTheButtonsOwnMessage)
{
    // The byte at offset 4 begins the type field of the Win32 region header. With 2 in place of
    // the type for rectangles the block is well sized but cannot be turned into a region.
    Art.AddFile("type2.rgn", Patched(Art.File("normal.rgn"), 4, 2));
    struct Case {
        const char* Name;
        std::string ButtonLines;
        const char* Message;
    };
    // A missing block and an empty one must give the same message. The other two rows have a
    // block, so they get past that check and fail for their picture or for the making of the
    // region.
    const Case cases[] = {
        {"NoRgnData", kGlyphs, "Btn1 のﾘｰｼﾞｮﾝ情報がありません"},
        {"EmptyRgnData", kGlyphs + "    RgnData = {}\n", "Btn1 のﾘｰｼﾞｮﾝ情報がありません"},
        {"NoGlyph1", "    Glyph2.Data = {file 'pressed.bmp'}\n" + kBlock, "Btn1:Glyph1 のﾋﾞｯﾄﾏｯﾌﾟが正しくありません"},
        {"MalformedBlock", kGlyphs + "    RgnData = {file 'type2.rgn'}\n", "ﾘｰｼﾞｮﾝが作成できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A window of its own for each row, loaded without the fixture's Load: the load throws,
        // and the button must be examined afterwards.
        FrameForm f;
        try {
            f.Load(OneButtonForm(6, 5, c.ButtonLines), Art);
            ADD_FAILURE() << "loaded";
        } catch (const Exception& error) {
            // Looks for the message as a part, so text added around it on its way out of the
            // reader does not matter.
            EXPECT_THAT(error.what(), HasSubstr(c.Message));
        }
        // The button still exists in the form after the failed load, but it must not have been
        // left with a handle.
        const auto* button = dynamic_cast<TRgnBtn*>(f.Form.FindComponent("Btn1"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->RgnHandle(), nullptr);
    }
}

TEST_F(TRgnBtnTest, ConversionErrorClearsGlyph1AndPassesTheErrorOn)
{
    // A row of 102 single-pixel runs: more than a window region may take.
    Picture comb(2, std::string(204, '.'));
    // Red at the even columns 0 to 202 gives 102 runs, each one pixel wide and parted by a key
    // pixel. The second row stays all key, so the bottom left pixel is the key colour.
    for (int i = 0; i < 102; ++i)
        comb[0][std::size_t(2 * i)] = 'r';
    TRgnBtn* button = Load(OneButtonForm(6, 5, kPlacedButton + kGlyphs + kBlock));
    // The button starts out complete, so the empty state checked at the end can come just from the
    // failed assignment.
    ASSERT_EQ(Painted(), kShowsNormal);
    try {
        button->SetGlyph(1, MakePicture(comb).get());
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& error) {
        EXPECT_EQ(error.Message(), "ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です");
    }
    // The failure does not bring the old picture back: glyph, block and handle are all gone, and
    // callers that catch the error are left with a button that draws nothing.
    EXPECT_TRUE(button->GetGlyph(1)->Empty());
    EXPECT_EQ(button->RgnData(), nullptr);
    EXPECT_EQ(button->RgnDataSize(), 0);
    EXPECT_EQ(button->RgnHandle(), nullptr);
    EXPECT_EQ(Painted(), kShowsNothing);
}

} // namespace
