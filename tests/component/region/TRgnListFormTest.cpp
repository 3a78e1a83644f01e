// The frame list shaping a real form: the shape reaches the widget's mask,
// the form loses its border and frame, and a shape that is not set or is
// removed leaves no mask. What the list does with its frames is tested on
// the pure window.
#include "platform/base/Exception.h"
#include "platform/qt/TTimer.h"
#include "region/Region.h"
#include "tests/component/region/FrameFixtures.h"

#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Three rows of four pixels, the same size as Rgn1 below. The form is larger by two columns and
// one row, so an expected text made from this picture also covers the part of the form that the
// frame does not reach.
const Picture kCorner = {"g...", "gg..", ".ggg"};

// These must agree with the form's Width and Height in kDescription: they set the size of the
// texts in which masks and regions are compared.
constexpr int kWidth = 6;
constexpr int kHeight = 4;

// One frame at the origin of a 6 × 4 form.
const char* const kDescription = "object Form1: TForm\n  Width = 6\n  Height = 4\n  object Rgn1: TRgn\n    Width = 4\n"
                                 "    Height = 3\n    RgnBitmap.Data = {file 'corner.bmp'}\n"
                                 "    RgnData = {file 'corner.rgn'}\n  end\nend\n";

class TRgnListOnAForm : public testing::Test {
protected:
    // Runs once, ahead of the suite's first test. The plain TEST at the end has no fixture and
    // makes the same call itself.
    static void SetUpTestSuite() { RegisterRegionClasses(); }

    TRgnListOnAForm()
    {
        // The picture goes in before the load because the description refers to corner.bmp and
        // corner.rgn, and Rgn1 can be looked up only once the form is loaded. The timer and the
        // list are handed the form, and the fixture does not delete them.
        Art.AddPicture("corner", kCorner);
        F.Load(kDescription, Art);
        Rgn1 = F.Frame("Rgn1");
        Timer = new TTimer(&F.Form);
        List = new TRgnList(&F.Form);
    }

    // Reads the mask from the QWindow, past the form's own record of its region. Qt's
    // windowHandle() is null until the widget has a native window, so the form must have one by
    // then.
    QRegion WidgetMask() const { return F.Form.Widget()->windowHandle()->mask(); }
    std::string Mask() const { return MaskText(WidgetMask(), kWidth, kHeight); }
    bool Frameless() const { return F.Form.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint); }

    Artwork Art;
    FrameForm F;
    TRgn* Rgn1;
    TTimer* Timer;
    TRgnList* List;
};

TEST_F(TRgnListOnAForm, ShapeReachesTheMaskAndTheFormLosesBorderFrameAndBackground)
{
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(Mask(), OutlineText(kCorner, 0, 0, kWidth, kHeight));
    // The first check ties the mask to the picture, this one to the region the form itself
    // reports, so the two cannot drift apart unnoticed.
    EXPECT_EQ(Mask(), RegionText(F.Form.WindowRgn(), kWidth, kHeight));
    EXPECT_TRUE(Frameless());
    EXPECT_EQ(F.Form.BorderStyle(), bsNone);
    EXPECT_EQ(F.Form.Brush()->Style(), bsClear);
    EXPECT_TRUE(Timer->Enabled());
}

TEST_F(TRgnListOnAForm, EmptyListSetsAMaskThatLeavesNothing)
{
    List->SetWndRgn();
    // Qt takes an empty region as no mask at all. A shape that hides the whole form therefore has
    // to be a region with some area but no pixel within the 6 × 4.
    EXPECT_FALSE(WidgetMask().isEmpty()); // a shape is set, not removed
    EXPECT_EQ(Mask(), Text(Picture(kHeight, std::string(kWidth, '.'))));
}

TEST_F(TRgnListOnAForm, OnShowWndSeesTheFormFramelessButNoMaskYet)
{
    // Both flags start at the opposite of what is expected, so a handler that is not called fails
    // the test.
    bool frameless = false;
    bool masked = true;
    List->OnShowWnd = [&](TObject*) {
        frameless = Frameless() && F.Form.BorderStyle() == bsNone;
        masked = !WidgetMask().isEmpty();
    };
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_TRUE(frameless);
    EXPECT_FALSE(masked);
    EXPECT_FALSE(WidgetMask().isEmpty());
}

TEST_F(TRgnListOnAForm, WorkingRegionFailureKeepsTheBorderAndNoMask)
{
    // A second list on the same form; the fixture's own stays unused. The exception has to come
    // before the form is touched, which is why border, frame and mask are all checked afterwards.
    auto* failing = new TRgnListWithoutRegions(&F.Form);
    failing->Add(Rgn1);
    EXPECT_THROW(failing->SetWndRgn(), Exception);
    EXPECT_EQ(F.Form.BorderStyle(), bsSizeable);
    EXPECT_FALSE(Frameless());
    EXPECT_TRUE(WidgetMask().isEmpty());
}

TEST_F(TRgnListOnAForm, FrameShapesTheFormAloneAndASecondCallRemovesTheMask)
{
    Rgn1->SetWndRgn();
    EXPECT_EQ(Mask(), OutlineText(kCorner, 0, 0, kWidth, kHeight));
    EXPECT_TRUE(Frameless());
    EXPECT_EQ(F.Form.Brush()->Style(), bsClear);

    Rgn1->SetWndRgn();
    EXPECT_TRUE(WidgetMask().isEmpty());
}

TEST_F(TRgnListOnAForm, FrameInAPanelLeavesTheFormsBorderAndMask)
{
    auto* panel = new TWinControl(&F.Form);
    panel->SetParent(&F.Form);
    Rgn1->SetParent(panel);
    Rgn1->SetWndRgn();
    EXPECT_EQ(F.Form.BorderStyle(), bsSizeable);
    EXPECT_TRUE(WidgetMask().isEmpty());
}

std::vector<std::uint8_t> AssetBytes(const std::string& Name)
{
    // Opened as binary so the bytes arrive unchanged. A missing asset throws with its name instead
    // of giving an empty vector that would fail later and less clearly.
    std::ifstream file(std::string(ZELVANO_ASSETS_DIR) + "/" + Name, std::ios::binary);
    if (!file)
        throw std::runtime_error("no asset " + Name);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(TRgnListRealFrame, WindowTakesTheStoredOutlineOfTheFirstFrame)
{
    RegisterRegionClasses();
    Artwork art;
    for (const char* name : {"Rgn1.bmp", "Rgn1.rgn"})
        art.AddFile(name, AssetBytes(name));
    FrameForm f;
    f.Load("object Form1: TForm\n  Width = 189\n  Height = 271\n  object Rgn1: TRgn\n    Width = 165\n"
           "    Height = 231\n    RgnBitmap.Data = {file 'Rgn1.bmp'}\n    RgnData = {file 'Rgn1.rgn'}\n  end\nend\n",
           art);
    auto* list = new TRgnList(&f.Form);
    list->Add(f.Frame("Rgn1"));
    list->SetWndRgn();

    const QRegion mask = f.Form.Widget()->windowHandle()->mask();
    const std::vector<std::uint8_t>& block = art.File("Rgn1.rgn");
    // The pixel count is held against the stored block, the shape against the region the frame
    // holds, so a fault in reading the block is not hidden by comparing the region with itself.
    EXPECT_EQ(MaskPixelCount(mask), BlockPixelCount(block));
    EXPECT_EQ(MaskText(mask, 189, 271), RegionText(f.Frame("Rgn1")->RgnHandle(), 189, 271));
}

// The window path keeps the frames it was shown and finds them again by the
// form's key, so equal keys must paint equal pixels where the shape lets them
// show: the same frame shown again has the same key; a frame whose picture
// was changed in place has another. Where something cannot tell (a
// transparent frame, the backdrop), or the frames leave part of what is seen
// as it was painted before, the form has no key.
TEST_F(TRgnListOnAForm, ThePictureKeyFollowsWhatTheShownFramesPaint)
{
    const auto keySeen = [this] {
        const RgnRect seen = RegionBounds(F.Form.WindowRgn());
        return F.Form.PictureKey({seen.Left, seen.Top, seen.Right, seen.Bottom});
    };
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_FALSE(keySeen().has_value()) << "the backdrop cannot tell what it paints";
    // Frames alone, as the character's form has.
    F.Backdrop->SetVisible(false);
    EXPECT_FALSE(F.Form.PictureKey({0, 0, kWidth, kHeight}).has_value())
        << "beside the frame what was painted before shows through";
    const auto shown = keySeen();
    ASSERT_TRUE(shown.has_value());
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(keySeen(), shown) << "the same frame again";

    Rgn1->RgnBitmap()->ScanLine(0)[0] ^= 0xFF;
    const auto changed = keySeen();
    ASSERT_TRUE(changed.has_value());
    EXPECT_NE(changed, shown) << "its picture changed in place";

    List->SetWndRgn();
    EXPECT_FALSE(keySeen().has_value()) << "no frame shown";

    Rgn1->SetTransparent(true);
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_FALSE(keySeen().has_value()) << "a transparent frame mixes with what lies under it";
}

// Showing a frame brings it to the front, so the hidden frames change places
// at every step; they paint nothing, and a frame shown again is still known.
TEST(TRgnListOnAFormOfThreeFrames, AFrameShownAgainAfterAnotherHasTheSameKey)
{
    RegisterRegionClasses();
    Artwork art;
    art.AddPicture("corner", kCorner);
    std::string description = "object Form1: TForm\n  Width = 6\n  Height = 4\n";
    for (const char* name : {"Rgn1", "Rgn2", "Rgn3"})
        description += std::string("  object ") + name
                       + ": TRgn\n    Width = 4\n    Height = 3\n    RgnBitmap.Data = {file 'corner.bmp'}\n"
                         "    RgnData = {file 'corner.rgn'}\n  end\n";
    description += "end\n";
    FrameForm f;
    f.Load(description, art);
    f.Backdrop->SetVisible(false);
    auto* list = new TRgnList(&f.Form);
    const auto show = [&](const char* name) {
        list->Add(f.Frame(name));
        list->SetWndRgn();
        const RgnRect seen = RegionBounds(f.Form.WindowRgn());
        return f.Form.PictureKey({seen.Left, seen.Top, seen.Right, seen.Bottom});
    };
    const auto first = show("Rgn1");
    ASSERT_TRUE(first.has_value());
    const auto second = show("Rgn2");
    EXPECT_NE(second, first);
    EXPECT_EQ(show("Rgn1"), first);
}

} // namespace
