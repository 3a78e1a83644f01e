// What controls publish besides their bounds and looks: size constraints,
// the reading order followed from the parent, anchors and alignment as
// stored values, and the action a click runs.
#include "platform/controls/TBasicAction.h"
#include "platform/controls/TSizeConstraints.h"
#include "tests/support/LoggingControl.h"

#include <gtest/gtest.h>

namespace {

// The width 10 is raised to 20 and the height 50 cut to 30 while the corner stays at (1,2), so the
// far corner is (1+20, 2+30) = (21,32).
TEST(SizeConstraints, SetBoundsKeepsTheSizeWithinTheLimits)
{
    TGraphicControl control(nullptr);
    control.Constraints()->SetMinWidth(20);
    control.Constraints()->SetMaxHeight(30);
    control.SetBounds(1, 2, 10, 50);
    EXPECT_EQ(control.BoundsRect(), Rect(1, 2, 21, 32));
}

// Setting a limit resizes a control that already breaks it, with no further SetBounds call. The
// height has no limit and keeps its 100.
TEST(SizeConstraints, NewLimitsApplyAtOnce)
{
    TGraphicControl control(nullptr);
    control.SetBounds(0, 0, 100, 100);
    control.Constraints()->SetMaxWidth(40);
    EXPECT_EQ(control.Width(), 40);
    EXPECT_EQ(control.Height(), 100);
}

// With 10 as maximum and 15 as minimum no width fits both. Applying the maximum last would give
// 10, so the minimum has to win.
TEST(SizeConstraints, AMinimumWinsOverASmallerMaximum)
{
    TGraphicControl control(nullptr);
    control.Constraints()->SetMaxWidth(10);
    control.Constraints()->SetMinWidth(15);
    control.SetWidth(5);
    EXPECT_EQ(control.Width(), 15);
}

// No limit is set here. Were zero taken as a real maximum, the width 5000 would be cut to nothing.
TEST(SizeConstraints, ZeroMeansNoLimit)
{
    TGraphicControl control(nullptr);
    control.SetBounds(0, 0, 5000, 1);
    EXPECT_EQ(control.Width(), 5000);
    EXPECT_EQ(control.Height(), 1);
}

// Giving the child a mode of its own also switches following off. Switching it on again takes the
// parent's mode at once, without waiting for the parent to change.
TEST(BiDiMode, AChildFollowsItsParentUntilGivenItsOwn)
{
    TWinControl parent(nullptr);
    parent.SetBiDiMode(bdRightToLeft);
    TGraphicControl child(nullptr);
    child.SetParent(&parent);
    EXPECT_EQ(child.BiDiMode(), bdRightToLeft);
    EXPECT_TRUE(child.ParentBiDiMode());
    child.SetBiDiMode(bdLeftToRight);
    EXPECT_FALSE(child.ParentBiDiMode());
    child.SetParentBiDiMode(true);
    EXPECT_EQ(child.BiDiMode(), bdRightToLeft);
}

// Setting a mode ends following, and that turns the Stored answer from false to true.
TEST(BiDiMode, IsStoredOnlyWhenNotFollowingTheParent)
{
    TGraphicControl control(nullptr);
    const TPropertyInfo property = TControl::BiDiModeProperty();
    EXPECT_FALSE(property.Stored(control));
    control.SetBiDiMode(bdLeftToRight);
    EXPECT_TRUE(property.Stored(control));
}

TEST(ControlPlacement, AnchorsStartAtTheLeftAndTopEdgesAndAlignAtNone)
{
    TGraphicControl control(nullptr);
    EXPECT_EQ(control.Anchors(), (TAnchors {akLeft, akTop}));
    EXPECT_EQ(control.Align(), alNone);
    EXPECT_TRUE(TControl::AnchorsProperty().IsDefault(control));
    control.SetAnchors({akRight});
    EXPECT_FALSE(TControl::AnchorsProperty().IsDefault(control));
}

// The handler's Sender is the action, not the control that was clicked.
TEST(ControlAction, AClickWithoutOnClickExecutesTheAction)
{
    TBasicAction action(nullptr);
    int executed = 0;
    action.OnExecute = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &action);
        ++executed;
    };
    // Declared after the action, so the control is destroyed first and its action outlives it.
    TGraphicControl control(nullptr);
    control.SetAction(&action);
    control.Click();
    EXPECT_EQ(executed, 1);
}

// The handler is added after the action is attached, and the click still runs the handler alone.
TEST(ControlAction, TheControlsOwnOnClickComesInsteadOfTheAction)
{
    TBasicAction action(nullptr);
    int executed = 0, clicked = 0;
    action.OnExecute = [&](TObject*) { ++executed; };
    TGraphicControl control(nullptr);
    control.SetAction(&action);
    control.OnClick = [&](TObject*) { ++clicked; };
    control.Click();
    EXPECT_EQ(executed, 0);
    EXPECT_EQ(clicked, 1);
}

// An empty OnExecute is skipped, and the false result tells the caller so.
TEST(ControlAction, AnActionWithoutOnExecuteReportsThatNothingRan)
{
    TBasicAction action(nullptr);
    EXPECT_FALSE(action.Execute());
}

} // namespace
