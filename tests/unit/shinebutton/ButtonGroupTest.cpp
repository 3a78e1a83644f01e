// Groups of speed buttons on one parent: SetDown's rules, the announcement
// through the stand-in TSpeedButton, AllowAllUp passed on, and a group that
// mixes shine buttons with the platform's TSpeedButton.
#include "tests/unit/shinebutton/ButtonScene.h"

#include <gtest/gtest.h>

namespace {

TEST(ButtonGroup, SetDownOutsideAGroupDoesNothing)
{
    ButtonScene scene;
    // Building the scene sizes and parents the buttons, which may already have requested repaints.
    // Clearing the counts here makes the zero below speak for SetDown alone.
    scene.ResetCounts();
    scene.b1->SetDown(true);
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_EQ(scene.b1->State(), sbsUp);
    EXPECT_EQ(scene.window->InvalidationCount(), 0);
}

TEST(ButtonGroup, SetDownLatchesOneAndRaisesTheOther)
{
    ButtonScene scene;
    scene.Group(1);
    scene.b1->SetDown(true);
    scene.b2->SetDown(true);
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_EQ(scene.b1->State(), sbsUp);
    EXPECT_TRUE(scene.b2->Down());
    EXPECT_EQ(scene.b2->State(), sbsDown);
}

TEST(ButtonGroup, WithoutAllowAllUpTheDownButtonCannotRaiseItself)
{
    ButtonScene scene;
    scene.Group(1);
    scene.b1->SetDown(true);
    scene.b1->SetDown(false);
    EXPECT_TRUE(scene.b1->Down());
}

TEST(ButtonGroup, WithAllowAllUpTheDownButtonRisesLeavingNoneDown)
{
    ButtonScene scene;
    scene.Group(1, true);
    scene.b1->SetDown(true);
    scene.b1->SetDown(false);
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_EQ(scene.b1->State(), sbsUp);
}

TEST(ButtonGroup, OtherGroupsAreNotTouched)
{
    ButtonScene scene;
    scene.b1->SetGroupIndex(1);
    scene.b2->SetGroupIndex(2);
    scene.b1->SetDown(true);
    scene.b2->SetDown(true);
    EXPECT_TRUE(scene.b1->Down());
    EXPECT_TRUE(scene.b2->Down());
}

TEST(ButtonGroup, AllowAllUpSetOnOneMemberReachesTheWholeGroup)
{
    ButtonScene scene;
    scene.Group(1);
    // b3 has to leave before b2 sets the flag. Group(1) put all three buttons in one group with
    // the flag off, so b3 would otherwise receive it as well.
    scene.b3->SetGroupIndex(2);
    scene.b2->SetAllowAllUp(true);
    EXPECT_TRUE(scene.b1->AllowAllUp());
    EXPECT_TRUE(scene.b2->AllowAllUp());
    EXPECT_FALSE(scene.b3->AllowAllUp());
}

TEST(ButtonGroup, JoiningAGroupWhileDownRaisesTheMemberThatWasDown)
{
    ButtonScene scene;
    scene.b1->SetGroupIndex(1);
    scene.b1->SetDown(true);
    // In a group of its own b2 can latch while b1 is down. Changing its index then brings two
    // latched buttons together, and the newcomer is the one that stays down.
    scene.b2->SetGroupIndex(2);
    scene.b2->SetDown(true);
    scene.b2->SetGroupIndex(1);
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_TRUE(scene.b2->Down());
}

TEST(ButtonGroup, AGroupIndexSetWithoutAParentIsOnlyStored)
{
    ButtonScene scene;
    scene.b1->SetGroupIndex(1);
    scene.b1->SetDown(true);
    // This button shares index 1 with the latched b1 but has no parent, so b1 must keep its latch
    // and its flag. Declared after the scene, it is also destroyed before the window it joins
    // below.
    TShineSpeedButton loose(nullptr);
    loose.SetGroupIndex(1);
    loose.SetDown(true);
    loose.SetAllowAllUp(true);
    EXPECT_TRUE(loose.Down());
    // Nothing is sent when the parent comes later.
    loose.SetParent(scene.window.get());
    EXPECT_TRUE(scene.b1->Down());
    EXPECT_FALSE(scene.b1->AllowAllUp());
}

TEST(ButtonGroup, TheStandInLeavesNoTraceInTheParent)
{
    ButtonScene scene;
    const int controls = scene.window->ControlCount();
    const int components = scene.window->ComponentCount();
    scene.Group(1);
    scene.b1->SetDown(true);
    EXPECT_EQ(scene.window->ControlCount(), controls);
    EXPECT_EQ(scene.window->ComponentCount(), components);
}

TEST(ButtonGroup, TheStandInNeverComesBetweenTheCursorAndAButton)
{
    ButtonScene scene;
    scene.Group(1);
    scene.Move(InB1);
    // The move has made b1 active and may have logged events. With the log emptied, whatever it
    // holds afterwards was set off by latching b2.
    scene.log.clear();
    scene.b2->SetDown(true);
    // The streamed message is evaluated when the check fails, and then the log has an entry, so
    // front() is not called on an empty log.
    EXPECT_TRUE(scene.log.empty()) << scene.log.front();
    EXPECT_EQ(scene.b1->State(), sbsActive);
}

// A mixed group: two shine buttons and the platform's speed button S.
struct MixedScene : ButtonScene {
    std::unique_ptr<TSpeedButton> speed = std::make_unique<TSpeedButton>(nullptr);
    MixedScene()
    {
        speed->SetName("S");
        speed->SetBounds(100, 10, 25, 25);
        speed->SetParent(window.get());
        WatchEvents(*speed, log);
        b1->SetGroupIndex(1);
        b2->SetGroupIndex(1);
        speed->SetGroupIndex(1);
    }
    // The speed button goes before the base destructor runs, while its parent window and the log
    // its events write to still exist.
    ~MixedScene() { speed.reset(); }
};

// Inside S, which covers x 100 to 125 and y 10 to 35; B3 ends at x 95.
constexpr TPoint InS {110, 20};

TEST(ButtonGroup, LatchingTheSpeedButtonRaisesALatchedShineButton)
{
    MixedScene scene;
    scene.b1->SetDown(true);
    scene.Click(InS);
    EXPECT_TRUE(scene.speed->Down());
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_EQ(scene.b1->State(), sbsUp);
}

TEST(ButtonGroup, LatchingAShineButtonRaisesTheSpeedButton)
{
    MixedScene scene;
    scene.speed->SetDown(true);
    scene.Click(InB2);
    EXPECT_TRUE(scene.b2->Down());
    EXPECT_FALSE(scene.speed->Down());
    EXPECT_EQ(scene.speed->State(), bsUp);
}

TEST(ButtonGroup, AllowAllUpPassesBetweenTheKinds)
{
    MixedScene scene;
    scene.b1->SetAllowAllUp(true);
    EXPECT_TRUE(scene.speed->AllowAllUp());
    EXPECT_TRUE(scene.b2->AllowAllUp());
    scene.speed->SetAllowAllUp(false);
    EXPECT_FALSE(scene.b1->AllowAllUp());
    EXPECT_FALSE(scene.b2->AllowAllUp());
}

TEST(ButtonGroup, TheSpeedButtonClicksLatchesAndDoubleClicksOnlyWhenLatched)
{
    MixedScene scene;
    scene.Click(InS);
    // Click advanced the clock to 1000 and this press comes at 1100, close enough to count as a
    // double click. S is latched by then, so OnDblClick follows OnMouseDown.
    scene.Press(InS, mbLeft, 100);
    scene.Release(InS);
    EXPECT_EQ(scene.log, (EventLog {"S.OnMouseDown Down=False", "S.OnMouseUp Down=False", "S.OnClick Down=True",
                                    "S.OnMouseDown Down=True", "S.OnDblClick Down=True", "S.OnMouseUp Down=True",
                                    "S.OnClick Down=True"}));
}

TEST(ButtonGroup, TheSpeedButtonOutsideAGroupNeverLatches)
{
    ButtonScene scene;
    // The scene is the plain one and no group index is set, so neither the click nor SetDown may
    // latch this button.
    TSpeedButton speed(nullptr);
    speed.SetBounds(100, 10, 25, 25);
    speed.SetParent(scene.window.get());
    scene.Click(InS);
    speed.SetDown(true);
    EXPECT_FALSE(speed.Down());
    EXPECT_EQ(speed.State(), bsUp);
}

TEST(ButtonGroup, TheSpeedButtonAnswersItsAccelerator)
{
    MixedScene scene;
    scene.speed->SetCaption("&Save");
    scene.window->KeyChar('s');
    EXPECT_EQ(scene.log, EventLog {"S.OnClick Down=False"});
}

} // namespace
