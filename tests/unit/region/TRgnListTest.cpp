// The frame list shaping the pure test window: the window's shape against
// the listed frames' outlines, who draws, the z-order, the window made ready
// for a shape, and the failure paths.
#include "platform/base/Exception.h"
#include "region/Region.h"
#include "tests/unit/region/FrameWindow.h"

#include <gtest/gtest.h>

namespace {

const Picture kCross = {
    ".r..",
    "rgr.",
    ".r..",
};
const Picture kArch = {
    ".gg.",
    "g..g",
    "...g",
};
const Picture kBar = {
    "....",
    "bbbb",
    "....",
};

// Must equal the Width and Height in kDescription, since the shapes are turned into text of this
// size.
constexpr int kWidth = 10;
constexpr int kHeight = 8;

// Three frames side by side and below, none overlapping.
const char* const kDescription = R"(object Form1: TTestWindow
  Width = 10
  Height = 8
  object Rgn1: TRgn
    Width = 4
    Height = 3
    RgnBitmap.Data = {file 'cross.bmp'}
    RgnData = {file 'cross.rgn'}
  end
  object Rgn2: TRgn
    Left = 5
    Width = 4
    Height = 3
    RgnBitmap.Data = {file 'arch.bmp'}
    RgnData = {file 'arch.rgn'}
  end
  object Rgn3: TRgn
    Top = 4
    Width = 4
    Height = 3
    RgnBitmap.Data = {file 'bar.bmp'}
    RgnData = {file 'bar.rgn'}
  end
end
)";

// The offsets repeat the frames' Left and Top from kDescription: Rgn1 lies at (0, 0), Rgn2 at (5,
// 0).
const std::string kCrossOutline = OutlineText(kCross, 0, 0, kWidth, kHeight);
const std::string kArchOutline = OutlineText(kArch, 5, 0, kWidth, kHeight);
const std::string kNothing = Text(Picture(kHeight, std::string(kWidth, '.')));

// After the frames, in this order: Decor1, Panel (a windowed control), Decor2;
// the window also owns two plain components, and a frame list.
class TRgnListTest : public testing::Test {
protected:
    // The description names TRgn as text, so the class is registered before the first window is
    // loaded.
    static void SetUpTestSuite() { RegisterRegionClasses(); }

    TRgnListTest()
    {
        Art.AddPicture("cross", kCross);
        Art.AddPicture("arch", kArch);
        Art.AddPicture("bar", kBar);
        // The frames are loaded first and the controls made after them. Tests compare the z-order
        // by name, so this order of creation is part of what they expect.
        F.Load(kDescription, Art);
        Rgn1 = F.Frame("Rgn1");
        Rgn2 = F.Frame("Rgn2");
        Rgn3 = F.Frame("Rgn3");
        Decor1 = Make<TDecor>("Decor1");
        // Columns 8 and 9 of the last two rows. With Decor2 in the two rows above, this gives the
        // 'dd' at the lower right of the painted texts.
        Decor1->SetBounds(8, 6, 2, 2);
        Panel = Make<TWinControl>("Panel");
        Decor2 = Make<TDecor>("Decor2");
        Decor2->SetBounds(8, 4, 2, 2);
        // Components that are not controls, so the list, when it goes through what the window
        // owns, has to pass over them.
        new TComponent(&F.Form);
        new TComponent(&F.Form);
        List = new TRgnList(&F.Form);
    }

    template <class T>
    T* Make(const char* Name)
    {
        // The form is made both owner and parent: as owner it holds the control among its
        // components and frees it, as parent it displays it.
        auto* control = new T(&F.Form);
        control->SetName(Name);
        control->SetParent(&F.Form);
        return control;
    }

    // The window's shape as text; "none" while it has none.
    std::string Shape() const
    {
        // No region and an empty region are different results: without one the whole window shows,
        // with an empty one nothing does, and the text is then equal to kNothing.
        return F.Form.WindowRgn() != nullptr ? RegionText(F.Form.WindowRgn(), kWidth, kHeight) : "none";
    }
    std::vector<bool> Shown() const { return {Rgn1->Shown(), Rgn2->Shown(), Rgn3->Shown()}; }

    Artwork Art;
    FrameForm F;
    TRgn* Rgn1;
    TRgn* Rgn2;
    TRgn* Rgn3;
    TDecor* Decor1;
    TWinControl* Panel;
    TDecor* Decor2;
    TRgnList* List;
};

TEST_F(TRgnListTest, WindowTakesExactlyTheListedFramesOutlineAndLosesItsBorder)
{
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(Shape(), kCrossOutline);
    EXPECT_EQ(F.Form.ShapeChanges, 1);
    EXPECT_TRUE(F.Form.ShapePrepared);
    // The frame keeps its own handle; the window has a region of its own.
    EXPECT_NE(Rgn1->RgnHandle(), nullptr);
    // On Windows a window takes over the region handle it is given. The list must therefore pass a
    // region of its own, or the frame would lose control of its handle.
    EXPECT_NE(Rgn1->RgnHandle(), F.Form.WindowRgn());
}

TEST_F(TRgnListTest, OnlyListedFramesDraw)
{
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(Shown(), (std::vector<bool> {true, false, false}));
    // An unlisted frame stops drawing but is not hidden: Visible is left alone. In the text its
    // place shows the backdrop, while the listed frame paints its whole picture, '.' cells
    // included.
    EXPECT_TRUE(Rgn2->Visible());
    EXPECT_EQ(PaintedText(F.Form), Text({
                                       ".r..xyxyxy",
                                       "rgr.xyxyxy",
                                       ".r..xyxyxy",
                                       "xyxyxyxyxy",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                   }));
}

TEST_F(TRgnListTest, OtherControlsStayInFrontAndWindowedOnesKeepTheirPlace)
{
    // Fatal, because the order expected below makes sense just from this starting point.
    ASSERT_EQ(F.ZOrder(), (std::vector<std::string> {"Backdrop", "Rgn1", "Rgn2", "Rgn3", "Decor1", "Panel", "Decor2"}));
    List->Add(Rgn1);
    List->SetWndRgn();
    // Rgn1, then Decor1 and Decor2 went to the front; the panel stayed behind them.
    EXPECT_EQ(F.ZOrder(), (std::vector<std::string> {"Backdrop", "Rgn2", "Rgn3", "Panel", "Rgn1", "Decor1", "Decor2"}));
    EXPECT_TRUE(Panel->Visible());
}

TEST_F(TRgnListTest, AutoClearEmptiesTheListAndOffKeepsItForTheNextCall)
{
    List->Add(Rgn1);
    List->SetWndRgn();
    // AutoClear is on from the start, so using the list once empties it.
    EXPECT_EQ(List->GetCount(), 0);

    // With it off, Rgn2 is still listed when Rgn1 is added, so the second call unites both. Had
    // the list been cleared, the shape would be the cross alone.
    List->SetAutoClear(false);
    List->Add(Rgn2);
    List->SetWndRgn();
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(List->GetCount(), 2);
    EXPECT_EQ(Shape(), UnionText(kCrossOutline, kArchOutline));
    EXPECT_EQ(Shown(), (std::vector<bool> {true, true, false}));
}

TEST_F(TRgnListTest, EmptyListLeavesNothingOfTheWindowAndNoFrameDraws)
{
    List->SetWndRgn();
    ASSERT_NE(F.Form.WindowRgn(), nullptr); // a shape is set, not removed
    EXPECT_EQ(Shape(), kNothing);
    // The region exists but covers nothing, which is how an empty list differs from a window
    // without a shape.
    EXPECT_TRUE(RegionIsEmpty(F.Form.WindowRgn()));
    EXPECT_EQ(Shown(), (std::vector<bool> {false, false, false}));
    EXPECT_EQ(PaintedText(F.Form), Text({
                                       "xyxyxyxyxy",
                                       "xyxyxyxyxy",
                                       "xyxyxyxyxy",
                                       "xyxyxyxyxy",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                       "xyxyxyxydd",
                                   }));
}

TEST_F(TRgnListTest, FrameAddedTwiceIsCountedTwiceAndShownOnce)
{
    List->Add(Rgn2);
    List->Add(Rgn2);
    EXPECT_EQ(List->GetCount(), 2);
    // Items count from 0, so this is the second entry, the same frame again.
    EXPECT_EQ(List->GetItem(1), Rgn2);
    List->SetWndRgn();
    EXPECT_EQ(Shape(), kArchOutline);
    // Rgn2 appears once and in the place a single entry would give it, so moving it to the front
    // twice does no harm.
    EXPECT_EQ(F.ZOrder(), (std::vector<std::string> {"Backdrop", "Rgn1", "Rgn3", "Panel", "Rgn2", "Decor1", "Decor2"}));
}

TEST_F(TRgnListTest, TwoListedFramesUniteAndTheLaterComponentEndsInFront)
{
    // Added in the opposite order to their order in the window. Rgn2 still ends in front of Rgn1
    // below, so the order follows the window's components, not the list.
    List->Add(Rgn2);
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(Shape(), UnionText(kCrossOutline, kArchOutline));
    EXPECT_EQ(Shown(), (std::vector<bool> {true, true, false}));
    EXPECT_EQ(F.ZOrder(), (std::vector<std::string> {"Backdrop", "Rgn3", "Panel", "Rgn1", "Rgn2", "Decor1", "Decor2"}));
}

TEST_F(TRgnListTest, FrameOfAnotherOwnerIsIgnored)
{
    Artwork art;
    // The foreign bar would lie at (5, 4), inside this window's 10 × 8. If the list took it in, it
    // would show in the shape.
    art.AddPicture("bar", kBar);
    FrameForm other;
    other.Load(
        "object Form2: TTestWindow\n  object Rgn9: TRgn\n    Left = 5\n    Top = 4\n    Width = 4\n    Height = 3\n"
        "    RgnBitmap.Data = {file 'bar.bmp'}\n    RgnData = {file 'bar.rgn'}\n  end\nend\n",
        art);
    TRgn* foreign = other.Frame("Rgn9");
    (new TRgnList(&other.Form))->SetWndRgn(); // silences Rgn9
    // The frame must start out not shown, or the check at the end could not tell whether the list
    // had switched it on.
    ASSERT_FALSE(foreign->Shown());

    List->Add(foreign);
    List->Add(Rgn1);
    List->SetWndRgn();
    EXPECT_EQ(Shape(), kCrossOutline);
    EXPECT_FALSE(foreign->Shown());
}

TEST_F(TRgnListTest, OnShowWndRunsWithFlagsAndBorderSetButTheOldShape)
{
    struct Seen {
        TObject* Sender;
        std::vector<bool> Shown;
        bool Prepared;
        std::vector<std::string> ZOrder;
        bool Shaped;
    };
    std::vector<Seen> seen;
    List->OnShowWnd = [&](TObject* Sender) {
        // Copies the state at the moment of the call, since the rest of SetWndRgn goes on to
        // change the window.
        seen.push_back({Sender, Shown(), F.Form.ShapePrepared, F.ZOrder(), F.Form.WindowRgn() != nullptr});
    };
    List->Add(Rgn2);
    List->SetWndRgn();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Sender, List);
    EXPECT_EQ(seen[0].Shown, (std::vector<bool> {false, true, false}));
    EXPECT_TRUE(seen[0].Prepared);
    // Equal to the final order, so all moving is done before the event. Flags and border are also
    // set by then, and the shape follows last.
    EXPECT_EQ(seen[0].ZOrder, F.ZOrder());
    EXPECT_FALSE(seen[0].Shaped);
    EXPECT_EQ(Shape(), kArchOutline);
}

TEST_F(TRgnListTest, GetItemOutOfRangeRaisesTheListIndexError)
{
    List->Add(Rgn1);
    List->Add(Rgn3);
    // With two frames listed the valid indices are 0 and 1: the values test below the range, just
    // past it and far past it.
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        try {
            List->GetItem(index);
            ADD_FAILURE() << "no error";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), "リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
        }
    }
}

TEST_F(TRgnListTest, WorkingRegionFailureKeepsBorderShapeAndList)
{
    // A second list on the same window, whose working region cannot be made. The fixture's own
    // list takes no part in this test.
    auto* failing = new TRgnListWithoutRegions(&F.Form);
    bool called = false;
    failing->OnShowWnd = [&](TObject*) { called = true; };
    failing->Add(Rgn2);
    try {
        failing->SetWndRgn();
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "ﾘｰｼﾞｮﾝが合成できません．");
    }
    // Flags and the frames' order were set before the failure; the rest was not reached.
    EXPECT_EQ(Shown(), (std::vector<bool> {false, true, false}));
    // Rgn2 is already in front, but Decor1 and Decor2 have not followed it as they do on success:
    // the call stopped between the two steps.
    EXPECT_EQ(F.ZOrder(), (std::vector<std::string> {"Backdrop", "Rgn1", "Rgn3", "Decor1", "Panel", "Decor2", "Rgn2"}));
    EXPECT_FALSE(called);
    EXPECT_FALSE(F.Form.ShapePrepared);
    EXPECT_EQ(F.Form.WindowRgn(), nullptr);
    EXPECT_EQ(F.Form.ShapeChanges, 0);
    // The entry is kept, although a call that succeeds would have cleared it.
    EXPECT_EQ(failing->GetCount(), 1);
}

TEST_F(TRgnListTest, FrameWhoseHandleWasGivenAwayAddsNothingButIsShown)
{
    // Shapes the form by Rgn3 alone and leaves Rgn3 without a handle. The list's call below then
    // replaces that shape, so nothing of the bar may remain.
    Rgn3->SetWndRgn();
    List->Add(Rgn1);
    List->Add(Rgn3);
    List->SetWndRgn();
    EXPECT_EQ(Shape(), kCrossOutline);
    EXPECT_EQ(Shown(), (std::vector<bool> {true, false, true}));
}

TEST_F(TRgnListTest, FrameShapesItsFormAloneAndASecondCallRemovesTheShape)
{
    // Set so that the check below can see SetWndRgn switch it off again.
    Rgn2->SetTransparent(true);
    Rgn2->SetWndRgn();
    EXPECT_EQ(Shape(), kArchOutline);
    EXPECT_TRUE(F.Form.ShapePrepared);
    EXPECT_FALSE(Rgn2->Transparent());
    EXPECT_EQ(Rgn2->RgnHandle(), nullptr);

    // The first call gave the handle away, so this one passes on none, which removes the window's
    // shape. It counts as a second change.
    Rgn2->SetWndRgn();
    EXPECT_EQ(Shape(), "none");
    EXPECT_EQ(F.Form.ShapeChanges, 2);

    // Makes the handle anew, after which the frame can shape the form again.
    Rgn2->UpdateRgn();
    Rgn2->SetWndRgn();
    EXPECT_EQ(Shape(), kArchOutline);
}

TEST_F(TRgnListTest, FrameInAPanelGivesItsHandleAwayAndLeavesTheFormAlone)
{
    // The form remains the owner and just the parent changes, so it is the parent that decides
    // whether the form is shaped. The handle is given up all the same.
    Rgn3->SetParent(Panel);
    Rgn3->SetWndRgn();
    EXPECT_EQ(Rgn3->RgnHandle(), nullptr);
    EXPECT_FALSE(F.Form.ShapePrepared);
    EXPECT_EQ(F.Form.ShapeChanges, 0);
}

} // namespace
