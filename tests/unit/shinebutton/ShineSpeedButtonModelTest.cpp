// The shine button's data: what a new button holds, what each setter
// notifies, how owned objects copy what they are given, how the glyph
// becomes a 32-bit device-independent picture however it arrives, and how
// the button is stored and read back.
#include "platform/base/Exception.h"
#include "platform/base/TReader.h"
#include "platform/base/TStream.h"
#include "platform/base/TWriter.h"
#include "platform/controls/TBasicAction.h"
#include "platform/controls/TSizeConstraints.h"
#include "platform/graphics/TCanvas.h"
#include "tests/unit/shinebutton/ButtonScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

// The rows of SetterNotification whose names end in Same pass these very values again, for example
// Margin -1, Spacing 4 and ShineColor clYellow. A changed initial value therefore has to be
// followed in those rows, and it can also alter which lines the stored text further down contains.
TEST(ShineSpeedButtonModel, ANewButtonHoldsTheDocumentedInitialValues)
{
    TShineSpeedButton button(nullptr);
    EXPECT_EQ(button.Width(), 25);
    EXPECT_EQ(button.Height(), 25);
    EXPECT_EQ(button.Caption(), "");
    EXPECT_FALSE(button.Down());
    EXPECT_EQ(button.GroupIndex(), 0);
    EXPECT_FALSE(button.AllowAllUp());
    EXPECT_FALSE(button.ClickDownHook());
    EXPECT_FALSE(button.AccelCharDown());
    EXPECT_EQ(button.FrameType(), ftNormalFrame);
    EXPECT_EQ(button.Layout(), blGlyphLeft);
    EXPECT_EQ(button.Margin(), -1);
    EXPECT_EQ(button.Spacing(), 4);
    EXPECT_FALSE(button.Transparent());
    EXPECT_TRUE(button.ActiveFrame());
    EXPECT_TRUE(button.UpFrame());
    EXPECT_TRUE(button.DownFrame());
    EXPECT_EQ(button.ActiveImage(), aiFrameLight);
    EXPECT_EQ(button.DisabledImage(), diDefault);
    EXPECT_EQ(button.DisabledShadow(), clBtnShadow);
    EXPECT_EQ(button.DisabledHighlight(), clBtnHighlight);
    EXPECT_EQ(button.Colors()->Color(), clBtnFace);
    EXPECT_EQ(button.Colors()->GradColor(), clBlue);
    EXPECT_EQ(button.PressedColors()->Color(), clBtnHighlight);
    EXPECT_EQ(button.ShineColor(), clYellow);
    EXPECT_EQ(button.Font()->Color(), clBtnText);
    EXPECT_EQ(button.ActiveFont()->Color(), clHighlight);
    EXPECT_EQ(button.FontHighlight(), clNone);
    EXPECT_EQ(button.FontShadow(), clNone);
    EXPECT_EQ(button.State(), sbsUp);
    EXPECT_FALSE(button.MouseInControl());
    EXPECT_FALSE(button.Dragging());
}

TEST(ShineSpeedButtonModel, TheStyleCapturesTheMouseIsOpaqueTakesDoubleClicksAndNothingElse)
{
    TShineSpeedButton button(nullptr);
    // The whole set is compared, so an extra flag fails the test just as a missing one does.
    EXPECT_EQ(button.ControlStyle(), (TControlStyle {csCaptureMouse, csOpaque, csDoubleClicks}));
}

// The exact style set checked above has no csSetCaption, the flag by which a VCL control takes its
// name as its caption.
TEST(ShineSpeedButtonModel, TheNameNeverBecomesTheCaption)
{
    TShineSpeedButton button(nullptr);
    button.SetName("ShineSpeedButton1");
    EXPECT_EQ(button.Caption(), "");
}

TEST(ShineSpeedButtonModel, TheGlyphStartsAsAnEmpty32BitDibWithOliveAsItsTransparentColour)
{
    TShineSpeedButton button(nullptr);
    EXPECT_TRUE(button.Glyph()->Empty());
    EXPECT_EQ(button.Glyph()->PixelFormat(), pf32bit);
    EXPECT_EQ(button.Glyph()->HandleType(), bmDIB);
    EXPECT_EQ(button.Glyph()->TransparentColor(), clOlive);
}

TEST(ShineSpeedButtonModel, TheButtonOwnsAStopped200MillisecondTimerAsItsOneComponent)
{
    // Declared before the button, so it is destroyed after it and is there for the button's whole
    // life.
    ManualTimerDriver timers;
    TShineSpeedButton button(nullptr);
    // Fatal on purpose: the next line reads component 0, which needs at least one component to
    // exist.
    ASSERT_EQ(button.ComponentCount(), 1);
    EXPECT_EQ(button.Components(0), button.ActiveButtonTimer());
    EXPECT_EQ(button.ActiveButtonTimer()->Interval(), 200u);
    EXPECT_FALSE(button.ActiveButtonTimer()->Enabled());
    // The handler is already attached while the timer is still disabled, so starting it later
    // takes no more than enabling it.
    EXPECT_TRUE(button.ActiveButtonTimer()->OnTimer());
    EXPECT_EQ(timers.RunningCount(), 0);
}

// One setter call on a button that already has a given value, or not.
struct SetterCase {
    const char* Name;
    // Takes the button by reference, so one row may make several calls; the counts below are then
    // the sum over all of them.
    std::function<void(TShineSpeedButton&)> Set;
    // Requests expected from Set alone, since the scene's counts are cleared just before it runs.
    int Requests;
    // Left at 0 unless a row names it. DownInAGroup expects one request and one repaint: the
    // GroupIndexChanged row shows that setting the group adds no request, so the request comes
    // from SetDown(true).
    int Repaints = 0;
};

// GoogleTest uses this operator to print the parameter of a failing row; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& Out, const SetterCase& Case)
{
    return Out << Case.Name;
}

class SetterNotification : public ::testing::TestWithParam<SetterCase> {};

TEST_P(SetterNotification, RequestsTheRepaintsOfItsRule)
{
    ButtonScene scene;
    // Building the scene can already have asked for repaints, so the counts are cleared to leave
    // those of the one call under test.
    scene.ResetCounts();
    GetParam().Set(*scene.b1);
    EXPECT_EQ(scene.window->InvalidationCount(), GetParam().Requests);
    EXPECT_EQ(scene.window->Repaints, GetParam().Repaints);
}

// Arial differs from the font a new button stores, as the expected text below shows, so copying
// this font is a real change and sets off the owned font's notification. With an equal font the
// rows expecting 2 requests would not test that.
TFont ArialFont()
{
    TFont font;
    font.SetName("Arial");
    return font;
}

// Compared properties request one repaint when changed and none when given
// their value; FontHighlight and FontShadow request one either way; the
// group's properties never repaint the button itself.
INSTANTIATE_TEST_SUITE_P(ShineSpeedButtonModel, SetterNotification, ::testing::Values(
    SetterCase {"ClickDownHookChanged", [](auto& b) { b.SetClickDownHook(true); }, 1},
    SetterCase {"ClickDownHookSame", [](auto& b) { b.SetClickDownHook(false); }, 0},
    SetterCase {"AccelCharDownChanged", [](auto& b) { b.SetAccelCharDown(true); }, 1},
    SetterCase {"AccelCharDownSame", [](auto& b) { b.SetAccelCharDown(false); }, 0},
    SetterCase {"ActiveFrameChanged", [](auto& b) { b.SetActiveFrame(false); }, 1},
    SetterCase {"ActiveFrameSame", [](auto& b) { b.SetActiveFrame(true); }, 0},
    SetterCase {"UpFrameChanged", [](auto& b) { b.SetUpFrame(false); }, 1},
    SetterCase {"UpFrameSame", [](auto& b) { b.SetUpFrame(true); }, 0},
    SetterCase {"DownFrameChanged", [](auto& b) { b.SetDownFrame(false); }, 1},
    SetterCase {"DownFrameSame", [](auto& b) { b.SetDownFrame(true); }, 0},
    SetterCase {"FrameTypeChanged", [](auto& b) { b.SetFrameType(ftEnclosedFrame); }, 1},
    SetterCase {"FrameTypeSame", [](auto& b) { b.SetFrameType(ftNormalFrame); }, 0},
    SetterCase {"ActiveImageChanged", [](auto& b) { b.SetActiveImage(aiMaskLight); }, 1},
    SetterCase {"ActiveImageSame", [](auto& b) { b.SetActiveImage(aiFrameLight); }, 0},
    SetterCase {"DisabledImageChanged", [](auto& b) { b.SetDisabledImage(diGrayscale); }, 1},
    SetterCase {"DisabledImageSame", [](auto& b) { b.SetDisabledImage(diDefault); }, 0},
    SetterCase {"DisabledHighlightChanged", [](auto& b) { b.SetDisabledHighlight(clRed); }, 1},
    SetterCase {"DisabledHighlightSame", [](auto& b) { b.SetDisabledHighlight(clBtnHighlight); }, 0},
    SetterCase {"DisabledShadowChanged", [](auto& b) { b.SetDisabledShadow(clRed); }, 1},
    SetterCase {"DisabledShadowSame", [](auto& b) { b.SetDisabledShadow(clBtnShadow); }, 0},
    SetterCase {"ShineColorChanged", [](auto& b) { b.SetShineColor(clRed); }, 1},
    SetterCase {"ShineColorSame", [](auto& b) { b.SetShineColor(clYellow); }, 0},
    SetterCase {"LayoutChanged", [](auto& b) { b.SetLayout(blGlyphTop); }, 1},
    SetterCase {"LayoutSame", [](auto& b) { b.SetLayout(blGlyphLeft); }, 0},
    SetterCase {"MarginChanged", [](auto& b) { b.SetMargin(2); }, 1},
    SetterCase {"MarginSame", [](auto& b) { b.SetMargin(-1); }, 0},
    SetterCase {"SpacingChanged", [](auto& b) { b.SetSpacing(0); }, 1},
    SetterCase {"SpacingSame", [](auto& b) { b.SetSpacing(4); }, 0},
    SetterCase {"TransparentChanged", [](auto& b) { b.SetTransparent(true); }, 1},
    SetterCase {"TransparentSame", [](auto& b) { b.SetTransparent(false); }, 0},
    SetterCase {"FontHighlightChanged", [](auto& b) { b.SetFontHighlight(clWhite); }, 1},
    SetterCase {"FontHighlightSame", [](auto& b) { b.SetFontHighlight(clNone); }, 1},
    SetterCase {"FontShadowChanged", [](auto& b) { b.SetFontShadow(clBlack); }, 1},
    SetterCase {"FontShadowSame", [](auto& b) { b.SetFontShadow(clNone); }, 1},
    SetterCase {"FontNil", [](auto& b) { b.SetFont(nullptr); }, 0},
    SetterCase {"ActiveFontNil", [](auto& b) { b.SetActiveFont(nullptr); }, 0},
    // The owned font's own notification, then the setter's request.
    SetterCase {"FontCopied", [](auto& b) { const TFont f = ArialFont(); b.SetFont(&f); }, 2},
    SetterCase {"ActiveFontCopied", [](auto& b) { const TFont f = ArialFont(); b.SetActiveFont(&f); }, 2},
    SetterCase {"FontChangedInPlace", [](auto& b) { b.Font()->SetSize(20); }, 1},
    SetterCase {"ColorsCopied", [](auto& b) { TShineBtnColors c; b.SetColors(&c); }, 1},
    SetterCase {"PressedColorsCopied", [](auto& b) { TShineBtnColors c; b.SetPressedColors(&c); }, 1},
    SetterCase {"ColorsChangedInPlace", [](auto& b) { b.Colors()->SetGradation(true); }, 1},
    SetterCase {"PressedColorsChangedInPlace", [](auto& b) { b.PressedColors()->SetGradColor(clRed); }, 1},
    SetterCase {"GlyphNil", [](auto& b) { b.SetGlyph(nullptr); }, 1},
    SetterCase {"GroupIndexChanged", [](auto& b) { b.SetGroupIndex(3); }, 0},
    SetterCase {"GroupIndexSame", [](auto& b) { b.SetGroupIndex(0); }, 0},
    SetterCase {"AllowAllUpChanged", [](auto& b) { b.SetAllowAllUp(true); }, 0},
    SetterCase {"AllowAllUpSame", [](auto& b) { b.SetAllowAllUp(false); }, 0},
    SetterCase {"DownWithoutGroup", [](auto& b) { b.SetDown(true); }, 0},
    SetterCase {"DownInAGroup", [](auto& b) { b.SetGroupIndex(1); b.SetDown(true); }, 1, 1}), TRowName());

TEST(ShineSpeedButtonModel, TransparentTogglesOnlyCsOpaque)
{
    TShineSpeedButton button(nullptr);
    button.SetTransparent(true);
    // Comparing the full set also proves that the other two flags stay; the second half then
    // checks that csOpaque returns and the set is the initial one again.
    EXPECT_EQ(button.ControlStyle(), (TControlStyle {csCaptureMouse, csDoubleClicks}));
    button.SetTransparent(false);
    EXPECT_EQ(button.ControlStyle(), (TControlStyle {csCaptureMouse, csOpaque, csDoubleClicks}));
}

TEST(ShineSpeedButtonModel, ColorsAreCopiedIntoTheButtonsOwnSet)
{
    TShineSpeedButton button(nullptr);
    // The pointer is taken before the assignment, so the later comparison shows that the button
    // keeps its own object and takes over just the values.
    TShineBtnColors* own = button.Colors();
    TShineBtnColors given;
    given.SetColor(clRed);
    given.SetGradation(true);
    button.SetColors(&given);
    EXPECT_EQ(button.Colors(), own);
    EXPECT_EQ(own->Color(), clRed);
    EXPECT_TRUE(own->Gradation());
    // Changing the source afterwards tells a copy from a shared object: with sharing, own would
    // turn lime as well.
    given.SetColor(clLime);
    EXPECT_EQ(own->Color(), clRed);
}

TEST(ShineSpeedButtonModel, ColorsRefuseNilAndOtherClassesAndKeepTheirValues)
{
    TShineSpeedButton button(nullptr);
    button.Colors()->SetColor(clRed);
    // A plain try block is used because the message is checked too, which EXPECT_THROW cannot do.
    try {
        button.SetColors(nullptr);
        // Reached when SetColors returns without throwing; without this line a missing exception
        // would go unnoticed.
        ADD_FAILURE() << "no error for nil";
    } catch (const EConvertError& e) {
        // The text is compared byte for byte, so it depends on the wording as well as on the
        // encoding in which the literal is compiled.
        EXPECT_STREQ(e.what(), "nil を TShineBtnColors に代入することはできません");
    }
    const TFont font;
    // A font is accepted by the compiler here, so the refusal of a foreign class has to happen at
    // run time.
    EXPECT_THROW(button.SetPressedColors(&font), EConvertError);
    // Red was set before the failed assignment and must survive it; the pressed set was never
    // touched and still holds its initial colour.
    EXPECT_EQ(button.Colors()->Color(), clRed);
    EXPECT_EQ(button.PressedColors()->Color(), clBtnHighlight);
}

TEST(ShineSpeedButtonModel, FontsAreCopiedNotAdopted)
{
    TShineSpeedButton button(nullptr);
    TFont* own = button.Font();
    TFont given = ArialFont();
    button.SetFont(&given);
    EXPECT_EQ(button.Font(), own);
    EXPECT_EQ(own->Name(), "Arial");
    // The source is renamed after the copy for the same reason as with the colours: a shared font
    // would now read Courier.
    given.SetName("Courier");
    EXPECT_EQ(own->Name(), "Arial");
}

// Width and Height must both be at least 2, because the marked pixel lies at (1, 1); the smallest
// picture asked for in these tests is 3 by 2.
std::unique_ptr<TBitmap> Bitmap24(int Width, int Height)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(Width, Height);
    // The three channels all differ, so a conversion that swapped red and blue or dropped a
    // channel would change the colour read back.
    bitmap->SetPixelColor(1, 1, RGB(200, 10, 20));
    return bitmap;
}

// The checks are non-fatal, so a caller goes on to test size and pixels even when the format is
// wrong.
void ExpectDib32(const TBitmap& Glyph)
{
    EXPECT_EQ(Glyph.PixelFormat(), pf32bit);
    EXPECT_EQ(Glyph.HandleType(), bmDIB);
}

TEST(ShineSpeedButtonModel, AGlyphGivenToTheSetterBecomesA32BitDibCopy)
{
    TShineSpeedButton button(nullptr);
    const auto given = Bitmap24(4, 3);
    button.SetGlyph(given.get());
    ExpectDib32(*button.Glyph());
    EXPECT_EQ(button.Glyph()->Width(), 4);
    EXPECT_EQ(button.Glyph()->PixelColor(1, 1), RGB(200, 10, 20));
    // The conversion must work on the button's copy; the caller's bitmap keeps its 24 bits.
    EXPECT_EQ(given->PixelFormat(), pf24bit);
}

TEST(ShineSpeedButtonModel, GlyphNilLeavesAnEmptyZeroByZeroGlyph)
{
    TShineSpeedButton button(nullptr);
    const auto given = Bitmap24(4, 3);
    // A picture is put in first, so that nil has something to clear; a new button's glyph is empty
    // anyway.
    button.SetGlyph(given.get());
    button.SetGlyph(nullptr);
    EXPECT_TRUE(button.Glyph()->Empty());
    // The size is checked besides Empty because the two are not the same: a 0 by 5 bitmap counts
    // as not empty in the state glyph tests.
    EXPECT_EQ(button.Glyph()->Width(), 0);
    EXPECT_EQ(button.Glyph()->Height(), 0);
}

// None of these changes goes through SetGlyph. They are made on the bitmap the button owns, so the
// button has to notice them there, and after each one the glyph must already be a 32-bit DIB again
// when it is next looked at.
TEST(ShineSpeedButtonModel, ChangesMadeOnTheGlyphItselfAreConvertedBack)
{
    TShineSpeedButton button(nullptr);
    button.Glyph()->SetPixelFormat(pf8bit);
    ExpectDib32(*button.Glyph());
    button.Glyph()->SetHandleType(bmDDB);
    ExpectDib32(*button.Glyph());
    button.Glyph()->SetMonochrome(true);
    ExpectDib32(*button.Glyph());
    // The glyph has no pixels up to here, so it needs a size before anything can be drawn on it.
    button.Glyph()->SetSize(3, 3);
    button.Glyph()->Canvas().Brush().SetColor(clRed);
    // The right and bottom edges of a rectangle are exclusive, so this fills the single pixel (0,
    // 0).
    button.Glyph()->Canvas().FillRect(Rect(0, 0, 1, 1));
    ExpectDib32(*button.Glyph());
    // The cast is valid because clRed is a plain colour value. A system colour such as clBtnFace
    // is an index with a high bit set and would not equal the pixel.
    EXPECT_EQ(button.Glyph()->PixelColor(0, 0), static_cast<COLORREF>(clRed));
}

TEST(ShineSpeedButtonModel, AFileLoadedIntoTheGlyphBecomesA32BitDib)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "shine-glyph-24.bmp";
    Bitmap24(5, 2)->SaveToFile(file.string());
    TShineSpeedButton button(nullptr);
    button.Glyph()->LoadFromFile(file.string());
    // Removed before the checks, which therefore also show that the glyph holds its pixels itself
    // and does not go back to the file.
    std::filesystem::remove(file);
    ExpectDib32(*button.Glyph());
    EXPECT_EQ(button.Glyph()->Width(), 5);
    EXPECT_EQ(button.Glyph()->PixelColor(1, 1), RGB(200, 10, 20));
}

// Stored descriptions.

std::unique_ptr<TTestWindow> Load(const std::string& Text)
{
    // The text names its classes as strings, so they are registered before it is read. This runs
    // again with each Load and each ButtonOnForm in the same process, so registering twice must do
    // no harm.
    RegisterShineButtonClasses();
    // The caller's root stands for the outer object of the text; the objects nested in it are then
    // found through the root.
    auto root = std::make_unique<TTestWindow>(nullptr);
    ReadComponentTree(Text, *root);
    return root;
}

template <class T>
T& Find(const TComponent& Root, const char* Name)
{
    // A failed lookup and an object of another class both end as a null pointer here, since
    // dynamic_cast of null is null.
    auto* found = dynamic_cast<T*>(Root.FindComponent(Name));
    // Throws because a reference cannot stand for "not found"; GoogleTest reports the exception as
    // a failure of the running test. The returned reference is valid as long as the root is.
    if (found == nullptr)
        throw std::runtime_error(std::string("no ") + Name);
    return *found;
}

// Down as stored, against what the button comes back with: Down is read
// before Enabled, and only a button of a group can be down.
struct StoredDownCase {
    const char* Name;
    // Spliced into the description as it stands, so each property needs its four spaces of indent
    // and its own line break; otherwise it would run into the "end" that follows.
    const char* Lines; // the button's property lines
    bool Down;
    TShineButtonState State;
};
void PrintTo(const StoredDownCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class StoredDown : public ::testing::TestWithParam<StoredDownCase> {};

TEST_P(StoredDown, ComesBackAsTheRulesSay)
{
    const auto root = Load(std::string("object Form1: TTestWindow\n  object B1: TShineSpeedButton\n") + GetParam().Lines
                           + "  end\nend\n");
    const auto& b1 = Find<TShineSpeedButton>(*root, "B1");
    EXPECT_EQ(b1.Down(), GetParam().Down);
    // State is checked besides Down because both the disabled and the ungrouped button report Down
    // as false, yet one is sbsDisabled and the other sbsUp.
    EXPECT_EQ(b1.State(), GetParam().State);
}

INSTANTIATE_TEST_SUITE_P(
    ShineSpeedButtonStored, StoredDown,
    ::testing::Values(StoredDownCase {"ALatchedButtonComesBackLatched", "    GroupIndex = 1\n    Down = True\n", true,
                                      sbsDown},
                      StoredDownCase {"ADisabledButtonComesBackRaisedBecauseEnabledIsReadAfterDown",
                                      "    GroupIndex = 1\n    Down = True\n    Enabled = False\n", false, sbsDisabled},
                      StoredDownCase {"DownWithoutAGroupIsIgnored", "    Down = True\n", false, sbsUp}),
    TRowName());

// Form1 holding the shine button B1, as the descriptions below name them.
struct ButtonOnForm {
    ButtonOnForm()
    {
        RegisterShineButtonClasses();
        Root.SetName("Form1");
        // Root is passed as the owner and frees the button, so nothing here deletes the raw
        // pointer. Root is a member and is fully built before this body runs.
        Button = new TShineSpeedButton(&Root);
        Button->SetName("B1");
        // Owner and parent are separate links: the first governs lifetime, the second places the
        // button inside the window.
        Button->SetParent(&Root);
    }
    TTestWindow Root {nullptr};
    TShineSpeedButton* Button = nullptr;
};

TEST(ShineSpeedButtonStored, OnlyValuesOtherThanTheDefaultsAreWrittenInDeclaredOrder)
{
    ButtonOnForm form;
    TTestWindow& root = form.Root;
    TShineSpeedButton* button = form.Button;
    button->SetBounds(8, 16, 60, 25);
    button->SetCaption("&Open");
    // The group must be set before Down, since Down is ignored on a button without a group.
    button->SetGroupIndex(2);
    button->SetDown(true);
    button->SetFrameType(ftEnclosedFrame);
    button->SetActiveImage(aiXorLight);
    button->Colors()->SetGradation(true);
    // The calls do not follow the order of the expected text: AllowAllUp comes after the colours
    // here as there, but Caption is set near the start and written near the end. The order written
    // is that of the properties, not of the changes.
    button->SetAllowAllUp(true);
    button->SetMargin(3);
    // Disabling clears Down, so the stored button is not latched.
    button->SetEnabled(false);
    button->SetAnchors({akLeft, akBottom});
    const std::string text = WriteComponentTree(root);
    // Layout and Spacing are absent because they were left alone, and Down because disabling
    // cleared it. Colors.Color, PressedColors.Color and the font lines do appear although they
    // hold a new button's values, so a property's stored default is not always its initial value.
    // Indentation and the last line break count in the comparison.
    const std::string expected = R"(object Form1: TTestWindow
  Left = 0
  Top = 0
  Width = 0
  Height = 0
  object B1: TShineSpeedButton
    Left = 8
    Top = 16
    Width = 60
    Height = 25
    GroupIndex = 2
    FrameType = ftEnclosedFrame
    ActiveImage = aiXorLight
    Colors.Gradation = True
    Colors.Color = clBtnFace
    PressedColors.Color = clBtnHighlight
    Font.Color = clBtnText
    Font.Height = -12
    Font.Name = 'ＭＳ Ｐゴシック'
    ActiveFont.Color = clHighlight
    ActiveFont.Height = -12
    ActiveFont.Name = 'ＭＳ Ｐゴシック'
    AllowAllUp = True
    Margin = 3
    Anchors = [akLeft, akBottom]
    Caption = '&Open'
    Enabled = False
  end
end
)";
    EXPECT_EQ(text, expected);
}

TEST(ShineSpeedButtonStored, AWrittenButtonReadsBackTheSame)
{
    ButtonOnForm form;
    TTestWindow& root = form.Root;
    TShineSpeedButton* button = form.Button;
    // Again the group goes first, or SetDown would have no effect and the latched state would not
    // be tested.
    button->SetGroupIndex(1);
    button->SetDown(true);
    button->SetAccelCharDown(true);
    button->SetClickDownHook(true);
    button->SetTransparent(true);
    button->SetUpFrame(false);
    button->SetDisabledImage(diMaskTrans);
    button->SetDisabledHighlight(clRed);
    button->SetShineColor(clAqua);
    button->SetFontShadow(clGray);
    button->SetLayout(blGlyphBottom);
    button->SetSpacing(7);
    button->PressedColors()->SetGradColor(clLime);
    button->ActiveFont()->SetStyle({fsBold});
    // The temporary bitmap lives to the end of this statement, which is enough because SetGlyph
    // copies it.
    button->SetGlyph(Bitmap24(3, 2).get());
    button->SetBiDiMode(bdRightToLeft);
    // The limit of 40 lies above the initial width of 25, so it does not change the button's size.
    button->Constraints()->SetMaxWidth(40);
    const std::string text = WriteComponentTree(root);

    const auto loaded = Load(text);
    const auto& b1 = Find<TShineSpeedButton>(*loaded, "B1");
    // Equal text covers every property that is written. The checks after it read the loaded button
    // directly, because a value lost in both writings would leave the two texts equal.
    EXPECT_EQ(WriteComponentTree(*loaded), text);
    EXPECT_TRUE(b1.Down());
    EXPECT_TRUE(b1.Transparent());
    // Reading Transparent has to have the setter's effect on the style as well, not just store the
    // flag.
    EXPECT_FALSE(b1.ControlStyle().Contains(csOpaque));
    EXPECT_EQ(b1.PressedColors()->GradColor(), clLime);
    EXPECT_EQ(b1.Glyph()->Width(), 3);
    ExpectDib32(*b1.Glyph());
    EXPECT_EQ(b1.Glyph()->PixelColor(1, 1), RGB(200, 10, 20));
    // ParentBiDiMode was never set by the test: giving the button its own BiDiMode ends following
    // the parent, and that has to survive loading.
    EXPECT_FALSE(b1.ParentBiDiMode());
}

std::string HexOf(const std::vector<std::uint8_t>& Bytes)
{
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (std::uint8_t byte : Bytes) {
        // The high four bits go first, so 0x2F gives index 2 and then 15, which is "2F". An empty
        // input gives an empty string.
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

TEST(ShineSpeedButtonStored, AStored24BitGlyphIsReadAsA32BitDib)
{
    TMemoryStream bmp;
    // The bitmap is saved directly instead of through a button, because a button's own glyph is
    // already 32-bit and its stored text would not contain a 24-bit picture.
    Bitmap24(3, 2)->SaveToStream(bmp);
    const auto root = Load("object Form1: TTestWindow\n  object B1: TShineSpeedButton\n    Glyph.Data = {"
                           + HexOf(bmp.Bytes()) + "}\n  end\nend\n");
    const TBitmap& glyph = *Find<TShineSpeedButton>(*root, "B1").Glyph();
    ExpectDib32(glyph);
    EXPECT_EQ(glyph.Width(), 3);
    EXPECT_EQ(glyph.PixelColor(1, 1), RGB(200, 10, 20));
}

TEST(ShineSpeedButtonStored, AStoredActionRunsWhenTheButtonHasNoOnClick)
{
    const auto root = Load(R"(object Form1: TTestWindow
  object Action1: TBasicAction
  end
  object B1: TShineSpeedButton
    Action = Action1
  end
end
)");
    auto& action = Find<TBasicAction>(*root, "Action1");
    int runs = 0;
    // Attached after loading, since the description carries just the action's name and no handler.
    action.OnExecute = [&](TObject*) { ++runs; };
    auto& b1 = Find<TShineSpeedButton>(*root, "B1");
    // The name in the text must have been resolved to the very object in the same tree, not to a
    // copy.
    EXPECT_EQ(b1.Action(), &action);
    // Press and release at the same point, (3, 3), which lies inside the default 25 by 25 button,
    // make one click. The release passes 0 because the mouse button is no longer held.
    b1.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeMousePos(3, 3));
    b1.Perform(WM_LBUTTONUP, 0, MakeMousePos(3, 3));
    EXPECT_EQ(runs, 1);
}

} // namespace
