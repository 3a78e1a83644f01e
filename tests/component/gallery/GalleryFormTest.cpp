// The gallery's form as it is built into the program: every control its
// description names is there and working, the description survives being
// written and read again, and real mouse input is told in the status line.
#include "gallery/GalleryResources.h"
#include "gallery/TGalleryForm.h"
#include "gallery/TGalleryLabel.h"
#include "platform/base/TWriter.h"
#include "region/TRgn.h"
#include "region/TRgnBtn.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class GalleryFormTest : public testing::Test {
protected:
    TRgnBtn* Button(const std::string& Name) const
    {
        auto* button = dynamic_cast<TRgnBtn*>(Form->FindComponent(Name));
        if (button == nullptr)
            throw std::invalid_argument("no button " + Name);
        return button;
    }

    // The middle of a button, in the form's client coordinates.
    QPoint Centre(const TRgnBtn& Button) const
    {
        return {Button.Left() + Button.Width() / 2, Button.Top() + Button.Height() / 2};
    }

    void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButtons Held)
    {
        QWidget* window = Form->Widget();
        QMouseEvent event(Type, QPointF(At), QPointF(window->mapToGlobal(At)), Qt::LeftButton, Held,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    void Press(QPoint At) { Mouse(QEvent::MouseButtonPress, At, Qt::LeftButton); }
    void Release(QPoint At) { Mouse(QEvent::MouseButtonRelease, At, Qt::NoButton); }

    std::string Status() const { return Form->StatusLine->Caption(); }

    std::unique_ptr<TGalleryForm> Form = std::make_unique<TGalleryForm>(nullptr);
};

const char* const kButtons[] = {"RoundBtn", "StarBtn", "DiamondBtn", "DisabledStarBtn"};

TEST_F(GalleryFormTest, EveryRegionButtonHasItsThreePicturesAndTheOutlineOfTheFirst)
{
    for (const char* name : kButtons) {
        TRgnBtn* button = Button(name);
        for (int glyph = 1; glyph <= 3; ++glyph)
            EXPECT_FALSE(button->GetGlyph(glyph)->Empty()) << name << " Glyph" << glyph;
        ASSERT_NE(button->RgnHandle(), nullptr) << name;
        EXPECT_EQ(button->Width(), button->GetGlyph(1)->Width()) << name;
        // The outline leaves the corners out: the button is not a rectangle.
        EXPECT_FALSE(PtInRegion(button->RgnHandle(), 0, button->Height() - 1)) << name;
        EXPECT_TRUE(PtInRegion(button->RgnHandle(), button->Width() / 2, button->Height() / 2)) << name;
        EXPECT_TRUE(button->OnClick) << name;
    }
    EXPECT_FALSE(Button("DisabledStarBtn")->Enabled());
    EXPECT_TRUE(Button("StarBtn")->Enabled());
}

TEST_F(GalleryFormTest, TheSmallWindowStartsShapedByItsRoundFrame)
{
    TRgn* round = Form->ShownFrame();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->Name(), "FrameRound");
    ASSERT_NE(Form->FrameWindow().WindowRgn(), nullptr);
    EXPECT_TRUE(RegionsEqual(Form->FrameWindow().WindowRgn(), round->RgnHandle()));
}

TEST_F(GalleryFormTest, BothDescriptionsReadBackAsTheyWereWritten)
{
    const std::string written = WriteComponentTree(*Form);
    TGalleryForm again(nullptr, written, GalleryAsset);
    EXPECT_EQ(WriteComponentTree(again), written);
    for (const char* name : kButtons)
        EXPECT_NE(written.find(std::string("object ") + name + ": TRgnBtn"), std::string::npos) << name;
    EXPECT_NE(written.find("OnClick = FrameSwitchClick"), std::string::npos);

    const std::string frameWritten = WriteComponentTree(Form->FrameWindow());
    TGalleryForm fromFrame(nullptr, GalleryDescription(), [&](const std::string& Name) {
        return Name == FrameWindowFile ? std::vector<std::uint8_t>(frameWritten.begin(), frameWritten.end())
                                       : GalleryAsset(Name);
    });
    EXPECT_EQ(WriteComponentTree(fromFrame.FrameWindow()), frameWritten);
}

TEST_F(GalleryFormTest, PressAndReleaseOnAButtonAreToldWithItsName)
{
    Form->Show();
    TRgnBtn* star = Button("StarBtn");
    const QPoint at = Centre(*star);
    Press(at);
    EXPECT_EQ(Status(), "OnMouseDown: StarBtn mbLeft (" + std::to_string(star->Width() / 2) + ", "
                            + std::to_string(star->Height() / 2) + ")");
    EXPECT_TRUE(star->Pressed());
    Release(at);
    EXPECT_EQ(Status(), "OnClick: StarBtn");
    EXPECT_FALSE(star->Pressed());
}

TEST_F(GalleryFormTest, ADisabledButtonTellsNothing)
{
    Form->Show();
    const std::string before = Status();
    const QPoint at = Centre(*Button("DisabledStarBtn"));
    Press(at);
    Release(at);
    EXPECT_EQ(Status(), before);
}

TEST_F(GalleryFormTest, TheDiamondSwitchesTheSmallWindowBetweenItsTwoFrames)
{
    Form->Show();
    const QPoint at = Centre(*Button("DiamondBtn"));
    for (const char* expected : {"FrameHeart", "FrameRound", "FrameHeart"}) {
        Press(at);
        Release(at);
        ASSERT_EQ(Form->ShownFrame()->Name(), expected);
        EXPECT_TRUE(RegionsEqual(Form->FrameWindow().WindowRgn(), Form->ShownFrame()->RgnHandle())) << expected;
        EXPECT_EQ(Status(), std::string("OnClick: DiamondBtn → ") + expected);
    }
}

TEST_F(GalleryFormTest, EnterAndLeaveAreToldWithTheSenderAndThePoint)
{
    TRgnBtn* round = Button("RoundBtn");
    Form->ControlMouseEnter(round, {}, 3, 4);
    EXPECT_EQ(Status(), "OnMouseEnter: RoundBtn (3, 4)");
    Form->ControlMouseLeave(round, {}, -1, 60);
    EXPECT_EQ(Status(), "OnMouseLeave: RoundBtn (-1, 60)");
}

} // namespace
