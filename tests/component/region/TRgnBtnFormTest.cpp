// The region-shaped button on a real form, reached through real Qt mouse
// events: the form's translation of presses, releases and Qt's double-click
// event. What the button does with its input is tested on the pure window.
#include "region/Region.h"
#include "tests/component/region/FrameFixtures.h"
#include "tests/support/QtEvents.h"

#include <gtest/gtest.h>

namespace {

// The same stair in two colours.
const Picture kNormal = {
    "rr..",
    ".rr.",
    "..r.",
};
const Picture kPressed = {
    "bb..",
    ".bb.",
    "..b.",
};

// A 6 × 5 form with the button at (1, 1) in its picture's size.
const char* const kDescription = "object Form1: TForm\n  Width = 6\n  Height = 5\n  object Btn1: TRgnBtn\n"
                                 "    Left = 1\n    Top = 1\n    Width = 4\n    Height = 3\n"
                                 "    Glyph1.Data = {file 'normal.bmp'}\n    Glyph2.Data = {file 'pressed.bmp'}\n"
                                 "    RgnData = {file 'normal.rgn'}\n  end\nend\n";

// On the stair's top step, in form coordinates.
const QPoint kInsideRegion(2, 1);

class TRgnBtnOnAForm : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterRegionClasses(); }

    TRgnBtnOnAForm()
    {
        Art.AddPicture("normal", kNormal);
        Art.AddPicture("pressed", kPressed);
        Form.Load(kDescription, Art);
        Form.Form.Show();
        Button = dynamic_cast<TRgnBtn*>(Form.Form.FindComponent("Btn1"));
        Button->OnClick = [this](TObject*) { ++Clicks; };
        Button->OnDblClick = [this](TObject*) { ++DoubleClicks; };
        Button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ++Presses; };
    }

    void Mouse(QEvent::Type Type, QPoint At, ulong Time = 0)
    {
        SendMouse(*Form.Form.Widget(), Type, Qt::LeftButton, At, HeldAfter(Type, Qt::LeftButton), Time);
    }
    std::string Painted()
    {
        Form.Form.PaintSurface();
        return SurfaceText(Form.Form.Surface());
    }

    Artwork Art;
    FrameForm Form;
    TRgnBtn* Button = nullptr;
    int Clicks = 0;
    int DoubleClicks = 0;
    int Presses = 0;
};

TEST_F(TRgnBtnOnAForm, QtPressShowsThePressedPictureUntilQtsRelease)
{
    const std::string normal = Painted();
    Mouse(QEvent::MouseButtonPress, kInsideRegion);
    EXPECT_TRUE(Button->Pressed());
    EXPECT_EQ(Painted(), Text({
                             "xyxyxy",
                             "xbbyxy",
                             "xybbxy",
                             "xyxbxy",
                             "xyxyxy",
                         }));

    Mouse(QEvent::MouseButtonRelease, kInsideRegion);
    EXPECT_FALSE(Button->Pressed());
    EXPECT_EQ(Painted(), normal);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TRgnBtnOnAForm, ADoubleClickArrivesAsTwoPressesAndNeverAsADoubleClick)
{
    Mouse(QEvent::MouseButtonPress, kInsideRegion, 5000);
    Mouse(QEvent::MouseButtonRelease, kInsideRegion, 5010);
    Mouse(QEvent::MouseButtonDblClick, kInsideRegion, 5100);
    EXPECT_TRUE(Button->Pressed());
    Mouse(QEvent::MouseButtonRelease, kInsideRegion, 5110);
    EXPECT_EQ(Presses, 2);
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(DoubleClicks, 0);
}

} // namespace
