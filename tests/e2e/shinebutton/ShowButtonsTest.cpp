// Shine buttons on a real X server through zelvano-design show: the form of
// Buttons.dfm (beside this file) driven with xdotool, checked by the event
// lines the tool prints.
//
//   B1 (10,10) group 1 "One"      B2 (80,10) group 1, down, "&Open"
//   B3 (150,10) no group "Three"  S1 (220,10) TSpeedButton, group 1
//   B4 (10,45) disabled "&Quiet"  all 60 x 30; the form at (120, 90), 320 x 80
#include "tests/e2e/shinebutton/DesignShow.h"

namespace {

// Screen coordinates, unlike the spots below, which count from the form's own corner: B1's middle
// is 10 + 60 / 2 = 40 across and 10 + 30 / 2 = 25 down.
constexpr int kFormLeft = 120, kFormTop = 90;
constexpr const char* kTitle = "Shine buttons";

using Spot = DesignShow::Spot;
// Middles of the buttons, in form coordinates.
constexpr Spot B1 {40, 25}, B2 {110, 25}, B3 {180, 25}, S1 {250, 25}, B4 {40, 60}, Empty {300, 70};

// Starts the tool afresh for each test, so B2 is down again at the start whatever an earlier test
// clicked. A test drives the cursor or keys, then compares the complete list of printed lines, so
// an extra, missing or reordered event fails it.
class ShowButtons : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a form.
    void SetUp() override { ASSERT_TRUE(FShow.Start(ZELVANO_SHOW_FORM, kTitle)) << "the form did not appear"; }

    // The assertion returns from this helper only: the test is marked failed, but its body goes on
    // with the next step.
    void Xdotool(const std::string& arguments) { ASSERT_TRUE(FShow.Xdotool(arguments)); }
    void MoveTo(Spot at) { FShow.MoveTo(at); }
    void ClickAt(Spot at) { FShow.ClickAt(at); }
    // Tests pass the final line they expect. It must occur only once in the expected list, or an
    // earlier twin could be taken for the end.
    std::vector<std::string> NewLines(const std::string& last) { return FShow.NewLines(last); }

    // Must stay declared before the two references below, which are initialised from it in
    // declaration order.
    DesignShow FShow;
    XSession& FX = FShow.X();
    // Bound before SetUp() starts the tool, so it has to be a reference: a copy would keep the
    // value from before the form appeared.
    const Window& FWindow = FShow.FormWindow();
};

TEST_F(ShowButtons, TheFormAppearsAtItsStoredPlaceWithItsStoredSize)
{
    EXPECT_EQ(FX.Position(FWindow), std::make_pair(kFormLeft, kFormTop));
    // Zeroed, so a call that fails without filling it leaves 0 by 0 and the size checks fail.
    XWindowAttributes attributes {};
    XGetWindowAttributes(FX.Connection(), FWindow, &attributes);
    EXPECT_EQ(attributes.width, 320);
    EXPECT_EQ(attributes.height, 80);
}

TEST_F(ShowButtons, AClickOnAGroupMemberLatchesItAndRaisesTheOneDown)
{
    ClickAt(B1);
    MoveTo(Empty);
    // OnMouseUp still reports Down=False and OnClick already True, so the latch falls between
    // them. After the click the button reports an enter again, from sbsDown, though the cursor has
    // not moved.
    const std::vector<std::string> expected {
        "B1.OnMouseEnter Down=False sbsUp",       "B1.OnMouseEnter Down=False sbsActive",
        "B1.OnMouseDown Down=False sbsActive",    "B1.OnMouseUp Down=False sbsActiveDown",
        "B1.OnClick Down=True sbsDown",           "B1.OnMouseEnter Down=True sbsDown",
        "B1.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << Joined(lines);
}

// B2 starts down, yet its first line here says Down=False: the click on S1 has raised it across
// the two button types.
TEST_F(ShowButtons, TheSpeedButtonAndTheShineButtonsShareTheGroup)
{
    ClickAt(S1);
    ClickAt(B2);
    MoveTo(Empty);
    const std::vector<std::string> expected {"S1.OnMouseDown Down=False",
                                             "S1.OnMouseUp Down=False",
                                             "S1.OnClick Down=True",
                                             "B2.OnMouseEnter Down=False sbsUp",
                                             "B2.OnMouseEnter Down=False sbsActive",
                                             "B2.OnMouseDown Down=False sbsActive",
                                             "B2.OnMouseUp Down=False sbsActiveDown",
                                             "B2.OnClick Down=True sbsDown",
                                             "B2.OnMouseEnter Down=True sbsDown",
                                             "B2.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << Joined(lines);
}

TEST_F(ShowButtons, ADoubleClickOnTheLatchedButtonFiresOnDblClickAfterTheSecondPress)
{
    MoveTo(B2);
    // One command sends both presses, 60 ms apart, so that they count as a double click.
    Xdotool("click --repeat 2 --delay 60 1");
    MoveTo(Empty);
    // Both releases give an OnClick, with OnDblClick between the second OnMouseDown and its
    // OnMouseUp. Down stays True throughout, as clicking the latched member does not raise it.
    const std::vector<std::string> expected {
        "B2.OnMouseEnter Down=True sbsDown",       "B2.OnMouseEnter Down=True sbsActiveDown",
        "B2.OnMouseDown Down=True sbsActiveDown",  "B2.OnMouseUp Down=True sbsActiveDown",
        "B2.OnClick Down=True sbsActiveDown",      "B2.OnMouseEnter Down=True sbsActiveDown",
        "B2.OnMouseDown Down=True sbsActiveDown",  "B2.OnDblClick Down=True sbsActiveDown",
        "B2.OnMouseUp Down=True sbsActiveDown",    "B2.OnClick Down=True sbsActiveDown",
        "B2.OnMouseEnter Down=True sbsActiveDown", "B2.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << Joined(lines);
}

TEST_F(ShowButtons, TheAcceleratorClicksAndADisabledButtonIgnoresItsOwn)
{
    MoveTo(Empty);
    // The disabled button's key goes first: the line from "o" then marks the end, and anything "q"
    // had fired would stand before it.
    Xdotool("key q");
    Xdotool("key o");
    // The cursor is off the button, hence sbsDown and not sbsActiveDown, and no mouse events.
    const std::vector<std::string> expected {"B2.OnClick Down=True sbsDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << Joined(lines);
}

TEST_F(ShowButtons, AButtonWithoutGroupClicksAndStaysUp)
{
    ClickAt(B3);
    MoveTo(Empty);
    // Same order of events as for B1, but with no group OnClick finds Down=False and the look back
    // at sbsUp.
    const std::vector<std::string> expected {
        "B3.OnMouseEnter Down=False sbsUp",    "B3.OnMouseEnter Down=False sbsActive",
        "B3.OnMouseDown Down=False sbsActive", "B3.OnMouseUp Down=False sbsActiveDown",
        "B3.OnClick Down=False sbsUp",         "B3.OnMouseEnter Down=False sbsUp",
        "B3.OnMouseLeave Down=False sbsActive"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << Joined(lines);
}

// Hover while pressed: the leave and the enter come as the cursor goes out
// and back, not at the release; the pressed look follows the cursor.
TEST_F(ShowButtons, APressedButtonDraggedOutAndBackLeavesAndEntersAsItHappens)
{
    MoveTo(B3);
    // Press and release are sent separately so that the button is held during the moves between
    // them.
    Xdotool("mousedown 1");
    FShow.SettledLog();
    MoveTo(Empty);
    MoveTo(B3);
    Xdotool("mouseup 1");
    MoveTo(Empty);
    // Going out while pressed shows sbsUp; coming back gives a single enter, already
    // sbsActiveDown, where an unpressed hover gives two. The release over the button still clicks.
    const std::vector<std::string> expected {"B3.OnMouseEnter Down=False sbsUp",
                                             "B3.OnMouseEnter Down=False sbsActive",
                                             "B3.OnMouseDown Down=False sbsActive",
                                             "B3.OnMouseLeave Down=False sbsUp",
                                             "B3.OnMouseEnter Down=False sbsActiveDown",
                                             "B3.OnMouseUp Down=False sbsActiveDown",
                                             "B3.OnClick Down=False sbsUp",
                                             "B3.OnMouseEnter Down=False sbsUp",
                                             "B3.OnMouseLeave Down=False sbsActive"};
    // B3 leaves twice, and only the state tells the leaves apart: sbsUp in the drag, sbsActive at
    // the end.
    const auto lines = NewLines("B3.OnMouseLeave Down=False sbsActive");
    EXPECT_EQ(lines, expected) << Joined(lines);
}

// The cursor does not move: a disabled button hears no leave and no enter.
TEST_F(ShowButtons, AClickOnTheDisabledButtonFiresNothing)
{
    MoveTo(B4);
    Xdotool("click 1");
    // Entering B3 prints lines that close the list; without them, silence after the click could
    // not be told from output still to come.
    MoveTo(B3);
    // B3's first enter comes before B4's leave and its second after it.
    const std::vector<std::string> expected {
        "B4.OnMouseEnter Down=False sbsDisabled", "B3.OnMouseEnter Down=False sbsUp",
        "B4.OnMouseLeave Down=False sbsDisabled", "B3.OnMouseEnter Down=False sbsActive"};
    const auto lines = NewLines("B3.OnMouseEnter Down=False sbsActive");
    EXPECT_EQ(lines, expected) << Joined(lines);
}

TEST_F(ShowButtons, ClosingTheWindowEndsTheToolWithStatusZero)
{
    RequestClose(FX, FWindow);
    // A tool still running after five seconds gives an empty optional, which differs from one
    // holding 0, so a hang fails as a nonzero status does.
    EXPECT_EQ(FShow.Tool().WaitForExit(5s), std::optional<int>(0));
}

} // namespace
