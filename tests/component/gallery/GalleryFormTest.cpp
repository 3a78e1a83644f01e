// The gallery's form as it is built into the program: every control its
// description names is there and working, the description survives being
// written and read again, and real mouse input is told in the status line.
#include "gallery/GalleryResources.h"
#include "gallery/TGalleryForm.h"
#include "gallery/TGalleryLabel.h"
#include "platform/base/TWriter.h"
#include "region/TRgn.h"
#include "region/TRgnBtn.h"
#include "shinebutton/ShineSpdBtn.h"
#include "platform/controls/TSpeedButton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>
#include "tests/support/QtEvents.h"

namespace {

// Each test gets a new form built from the program's own description. The helpers find controls by
// name and send real mouse events to the form's widget, and the tests then read the outcome from
// the controls and the status line.
class GalleryFormTest : public testing::Test {
protected:
    // Throws when the name is missing or belongs to another type of control, so a renamed button
    // fails the test with its name instead of a null pointer being used.
    TRgnBtn* Button(const std::string& Name) const
    {
        auto* button = dynamic_cast<TRgnBtn*>(Form->FindComponent(Name));
        if (button == nullptr)
            throw std::invalid_argument("no button " + Name);
        return button;
    }

    TShineSpeedButton* Shine(const std::string& Name) const
    {
        auto* button = dynamic_cast<TShineSpeedButton*>(Form->FindComponent(Name));
        if (button == nullptr)
            throw std::invalid_argument("no shine button " + Name);
        return button;
    }
    // Found by type, not by name, so a shine button added to the description is covered without a
    // change here.
    std::vector<TShineSpeedButton*> ShineButtons() const
    {
        std::vector<TShineSpeedButton*> buttons;
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* button = dynamic_cast<TShineSpeedButton*>(Form->Components(i)))
                buttons.push_back(button);
        return buttons;
    }
    // Press and release at the same point. The centre is used because a region button may not
    // cover its corners.
    void ClickOn(const TControl& Control)
    {
        Press(Centre(Control));
        Release(Centre(Control));
    }

    // The middle of a control, in the form's client coordinates.
    QPoint Centre(const TControl& Button) const
    {
        return {Button.Left() + Button.Width() / 2, Button.Top() + Button.Height() / 2};
    }

    void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButtons Held)
    {
        QWidget* window = Form->Widget();
        // The buttons look for the cursor after a release: it is where the mouse is.
        QCursor::setPos(window->mapToGlobal(At));
        // Held is the state after the event: the left button for a press, none for its release.
        SendMouse(*window, Type, Qt::LeftButton, At, Held);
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
        // The pictures are numbered from 1, and the first one gives the button its size and
        // outline.
        for (int glyph = 1; glyph <= 3; ++glyph)
            EXPECT_FALSE(button->GetGlyph(glyph)->Empty()) << name << " Glyph" << glyph;
        ASSERT_NE(button->RgnHandle(), nullptr) << name;
        EXPECT_EQ(button->Width(), button->GetGlyph(1)->Width()) << name;
        // The outline leaves the corners out: the button is not a rectangle.
        EXPECT_FALSE(PtInRegion(button->RgnHandle(), 0, button->Height() - 1)) << name;
        EXPECT_TRUE(PtInRegion(button->RgnHandle(), button->Width() / 2, button->Height() / 2)) << name;
        // This holds for the disabled button too: its handler is connected, and only Enabled keeps
        // it from being called.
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
    // Compared by area, since the window and the frame need not share one region handle.
    EXPECT_TRUE(RegionsEqual(Form->FrameWindow().WindowRgn(), round->RgnHandle()));
}

TEST_F(GalleryFormTest, BothDescriptionsReadBackAsTheyWereWritten)
{
    // The form is written, built again from that text and written once more. Equal texts mean that
    // no written property was lost or altered on the way.
    const std::string written = WriteComponentTree(*Form);
    TGalleryForm again(nullptr, written, GalleryAsset);
    EXPECT_EQ(WriteComponentTree(again), written);
    // Two equal texts could both lack the buttons, so the text is also searched for what must be
    // in it.
    for (const char* name : kButtons)
        EXPECT_NE(written.find(std::string("object ") + name + ": TRgnBtn"), std::string::npos) << name;
    EXPECT_NE(written.find("OnClick = FrameSwitchClick"), std::string::npos);

    const std::string frameWritten = WriteComponentTree(Form->FrameWindow());
    // The second form reads its main description as usual, but for the small window's file this
    // loader hands it the text just written. Every other name still goes to GalleryAsset.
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
    // The point is told in the button's own coordinates, so the centre is half its width and
    // height, without its place on the form.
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
    // Compared with the text from before the click, so the test doesn't depend on what the status
    // line says at the start.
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
    // The form starts with FrameRound, so the first click must bring the heart. The third one
    // shows that the switch goes on and doesn't stop after one round trip.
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
    // The handlers are called directly, so the form needn't be shown and the points can be chosen
    // freely, even -1 for a place outside the button.
    Form->ControlMouseEnter(round, {}, 3, 4);
    EXPECT_EQ(Status(), "OnMouseEnter: RoundBtn (3, 4)");
    Form->ControlMouseLeave(round, {}, -1, 60);
    EXPECT_EQ(Status(), "OnMouseLeave: RoundBtn (-1, 60)");
}

// Every value of an enumeration, from its stored names.
std::set<std::int64_t> AllValuesOf(const TIdentMap& Idents)
{
    std::set<std::int64_t> values;
    // Counts up from 0 until a value has no name. This needs values without gaps: a missing one
    // would end the set early.
    for (std::int64_t value = 0; Idents.IdentOf(value) != nullptr; ++value)
        values.insert(value);
    return values;
}

TEST_F(GalleryFormTest, TheShineButtonsShowEveryFrameTypeEveryActiveImageAndEveryDisabledImage)
{
    std::set<std::int64_t> frames, active, disabled;
    for (TShineSpeedButton* button : ShineButtons()) {
        frames.insert(button->FrameType());
        // Without a picture the setting has no visible effect, so such a button doesn't count as
        // showing it. The disabled image also needs the button to be disabled.
        if (!button->Glyph()->Empty())
            active.insert(button->ActiveImage());
        if (!button->Enabled() && !button->Glyph()->Empty())
            disabled.insert(button->DisabledImage());
    }
    // Equality of sets fails both for a value that no button shows and for a value that has no
    // stored name.
    EXPECT_EQ(frames, AllValuesOf(FrameTypeIdents()));
    EXPECT_EQ(active, AllValuesOf(ActiveImageTypeIdents()));
    EXPECT_EQ(disabled, AllValuesOf(DisabledImageTypeIdents()));
}

TEST_F(GalleryFormTest, EveryShineButtonTellsItsClickEnterAndLeave)
{
    const std::vector<TShineSpeedButton*> buttons = ShineButtons();
    // A lower bound, so that the loop can't pass because few or no buttons were found.
    ASSERT_GE(buttons.size(), 30u);
    for (TShineSpeedButton* button : buttons) {
        EXPECT_TRUE(button->OnClick) << button->Name();
        EXPECT_TRUE(button->OnMouseEnter) << button->Name();
        EXPECT_TRUE(button->OnMouseLeave) << button->Name();
        EXPECT_FALSE(button->Caption().empty()) << button->Name();
    }
}

TEST_F(GalleryFormTest, EveryControlFitsTheFormAndNoneOverlapsAnother)
{
    // Components that aren't controls have no place on the form and are passed over.
    std::vector<TControl*> controls;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Form->Components(i)))
            controls.push_back(control);
    for (TControl* control : controls) {
        EXPECT_GE(control->Left(), 0) << control->Name();
        EXPECT_GE(control->Top(), 0) << control->Name();
        EXPECT_LE(control->Left() + control->Width(), Form->ClientWidth()) << control->Name();
        EXPECT_LE(control->Top() + control->Height(), Form->ClientHeight()) << control->Name();
    }
    // Starting j at i + 1 takes each pair once and never compares a control with itself.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const TControl& a = *controls[i];
            const TControl& b = *controls[j];
            // Two rectangles are apart when one ends at or before the start of the other in at
            // least one direction. Touching is allowed: a control from 0 to 10 and one from 10 to
            // 20 are apart, as 0 + 10 <= 10.
            const bool apart = a.Left() + a.Width() <= b.Left() || b.Left() + b.Width() <= a.Left()
                               || a.Top() + a.Height() <= b.Top() || b.Top() + b.Height() <= a.Top();
            EXPECT_TRUE(apart) << a.Name() << " overlaps " << b.Name();
        }
    // Room beside it for the small window on a 1024 x 768 screen.
    EXPECT_LE(Form->Width() + 16 + Form->FrameWindow().Width(), 1024);
    EXPECT_LE(Form->Height(), 700);
}

TEST_F(GalleryFormTest, AClickOnAShineButtonIsToldWithTheFaceItShowsWhileItsHandlerRuns)
{
    Form->Show();
    // The text is written by the click handler, so it holds the face at that moment, which may
    // differ from the one after the click.
    struct Case {
        const char* button;
        const char* told;
    };
    const Case cases[] = {
        {"NormalFrameBtn", "OnClick: NormalFrameBtn sbsUp"},
        {"ClickDownHookBtn", "OnClick: ClickDownHookBtn sbsActiveDown"},
        {"OneDownABtn", "OnClick: OneDownABtn sbsDown"},
    };
    for (const Case& c : cases) {
        // Each case uses another button, so no click depends on the state an earlier case left on
        // the same one.
        ClickOn(*Shine(c.button));
        EXPECT_EQ(Status(), c.told);
    }
}

TEST_F(GalleryFormTest, TheGroupWithoutAllowAllUpKeepsOneDownAndSharesItWithItsSpeedButton)
{
    Form->Show();
    TShineSpeedButton* a = Shine("OneDownABtn");
    TShineSpeedButton* b = Shine("OneDownBBtn");
    auto* speed = dynamic_cast<TSpeedButton*>(Form->FindComponent("OneDownSpeedBtn"));
    ASSERT_NE(speed, nullptr);
    // B is down from the start, so the first click must both press A and raise B.
    EXPECT_TRUE(b->Down());
    ClickOn(*a);
    EXPECT_TRUE(a->Down());
    EXPECT_FALSE(b->Down());
    // A second click on the button that is down must leave it down, or the group would have none.
    ClickOn(*a);
    EXPECT_TRUE(a->Down()) << "the down button of the group rose by itself";
    // The speed button is of another class but in the same group, so pressing it must raise the
    // shine button.
    ClickOn(*speed);
    EXPECT_TRUE(speed->Down());
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(Status(), "OnClick: OneDownSpeedBtn");
}

TEST_F(GalleryFormTest, TheGroupWithAllowAllUpCanHaveNoneDown)
{
    Form->Show();
    TShineSpeedButton* a = Shine("AllUpABtn");
    TShineSpeedButton* b = Shine("AllUpBBtn");
    ClickOn(*a);
    EXPECT_TRUE(a->Down());
    ClickOn(*b);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    // The same second click as in the other group, but here the button rises and nothing is left
    // down.
    ClickOn(*b);
    EXPECT_FALSE(b->Down());
}

TEST_F(GalleryFormTest, AnEnterIsToldOnceUntilTheControlIsLeft)
{
    TShineSpeedButton* hook = Shine("ClickDownHookBtn");
    Form->ControlMouseEnter(hook, {}, 3, 4);
    // The click puts its own text in the status line. If the enter that follows were told again,
    // it would overwrite that text, and the check below would see it.
    Form->ControlClick(hook);
    Form->ControlMouseEnter(hook, {}, 5, 6);
    // The face is sbsUp here because the handler is called directly and the button was never
    // pressed; a real click on it tells sbsActiveDown.
    EXPECT_EQ(Status(), "OnClick: ClickDownHookBtn sbsUp");
    Form->ControlMouseLeave(hook, {}, -1, 6);
    EXPECT_EQ(Status(), "OnMouseLeave: ClickDownHookBtn (-1, 6)");
    // After the leave the same control counts as new, so this enter is told with its own point.
    Form->ControlMouseEnter(hook, {}, 7, 8);
    EXPECT_EQ(Status(), "OnMouseEnter: ClickDownHookBtn (7, 8)");
}

} // namespace
