// The mouse router's rules, as the class library has them, through named
// sequences of presses, releases and moves on a window with two
// overlapping controls. Enter and leave follow the cursor, also while a
// control holds the capture; a disabled control is entered but gets no
// mouse messages. The buttons held are the system's (TSystemMouse): a
// release the system takes elsewhere is one the router never sees, and
// learns of from the next event or when it syncs with the system.
//
//      10        30        50        70
//   10 +---------+---------+                A  (10,10)-(50,50)
//      |    A    |         |                B  (30,30)-(70,70), in front
//   30 |         +---------+---------+
//      |         |   A+B   |         |      InA   (15,15)  A only
//   50 +---------+---------+         |      InBoth(40,40)  B over A
//                |    B              |      InB   (60,60)  B only
//   70           +-------------------+      Outside (90,5) the window itself
#include "platform/controls/SystemInput.h"
#include "platform/controls/VirtualKeyCodes.h"
#include "tests/support/LoggingControl.h"
#include "tests/support/ScriptedInput.h"
#include "tests/support/SystemMouse.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include "tests/support/NamedRows.h"

namespace {

// Plays short mouse histories on a window and compares the complete log with the expected one, so
// a missing, extra or misplaced message fails the test. A Sequence holds an optional set-up, the
// steps and the expected entries; MouseSequence builds a new Scene for it and applies the steps in
// order. Each step goes through the Scene, mostly to TSystemMouse, which keeps the held buttons
// and drives the window's router, and the controls write what reaches them to the scene's log. The
// tests named MouseRouter drive a Scene by hand, to look at the reported capture between steps or
// from inside event handlers.
constexpr TPoint InA {15, 15}, InBoth {40, 40}, InB {60, 60}, Outside {90, 5};

// Logged points are in the receiver's own coordinates, so the same cursor position reads
// differently for each control. InB, (60,60), is 50,50 for A, whose corner is at (10,10), and
// 30,30 for B, whose corner is at (30,30). The window starts at (0,0), so its entries show the
// points unchanged.
struct Scene {
    // Declared first and so destroyed last, because the window and both controls log through a
    // reference to it.
    EventLog log;
    std::unique_ptr<LoggingWindow> window = std::make_unique<LoggingWindow>(log, "W");
    // Held by pointer so that a step can destroy A in the middle of a press.
    std::unique_ptr<LoggingControl> a = std::make_unique<LoggingControl>(log, "A");
    std::unique_ptr<LoggingControl> b = std::make_unique<LoggingControl>(log, "B");
    // The time of the latest Down step. Other steps leave it alone, so only the delay between
    // presses decides whether two of them are quick.
    std::int64_t clock = 0;
    // The buttons as the system knows them. A step can change Held without telling the router,
    // which is how a lost release or an unseen press is made.
    TSystemMouse system;

    Scene()
    {
        window->SetBounds(0, 0, 100, 100);
        a->SetBounds(10, 10, 40, 40);
        b->SetBounds(30, 30, 40, 40);
        a->SetParent(window.get());
        // B is given its parent after A and therefore lies in front where the two overlap.
        b->SetParent(window.get());
    }
    // Destroys the controls while the window and the system mouse still exist; left to the member
    // order, system would go before them. A step may have destroyed A already, and resetting an
    // empty pointer does nothing.
    ~Scene()
    {
        a.reset();
        b.reset();
    }
    MouseRouter& mouse() { return window->MouseInput(); }
    // Time defaults to 0, so direct calls that need a gap between presses must pass it themselves;
    // the steps pass the scene's clock.
    void Press(TMouseButton Button, TPoint At, std::int64_t Time = 0) { system.Press(mouse(), Button, At, Time); }
    void Release(TMouseButton Button, TPoint At) { system.Release(mouse(), Button, At); }
    void Move(TPoint At) { system.Move(mouse(), At); }
    // The router asks the system, which has the cursor at At.
    void Sync(TPoint At) { system.Sync(*window, At); }
};

// One thing the mouse, the system or the program does. Presses are a
// second apart unless marked quick.
struct Step {
    // Selects the branch in Apply and so decides which of the other fields count: Leave uses none
    // of them, LoseRelease only the button, Sync and Move only the point.
    enum Kind { Down, Up, Move, Leave, LoseRelease, Sync, Do } kind;
    TMouseButton button = mbLeft;
    TPoint at;
    // Milliseconds added to the clock before a Down step; the other kinds ignore it.
    int delay = 1000;
    // Read by Do steps only, which must set it: calling an empty std::function throws.
    std::function<void(Scene&)> action = {};

    void Apply(Scene& scene) const
    {
        switch (kind) {
        case Down:
            // The clock moves first, so the delay is the gap since the previous press, however
            // many releases and moves lie between. A sequence that starts with Press has it at
            // 1000, and a QuickPress after it comes at 1100.
            scene.clock += delay;
            scene.Press(button, at, scene.clock);
            break;
        case Up: scene.Release(button, at); break;
        case Move: scene.Move(at); break;
        // Goes straight to the router, without the system mouse: the cursor has left, but the held
        // buttons are as before.
        case Leave: scene.mouse().LeftWindow(); break;
        // Only the system's record changes here. The router still believes the button is down
        // until a later event or a sync shows otherwise.
        case LoseRelease: scene.system.Held.Exclude(button); break;
        case Sync: scene.Sync(at); break;
        case Do: action(scene); break;
        }
    }
};

Step Press(TMouseButton Button, TPoint At)
{
    // The delay is left at its default of 1000, too long for this press to pair with the one
    // before it.
    return {Step::Down, Button, At};
}
// The short default lets the press pair with the one before it. A caller can pass a longer delay
// to test the limit, as the row with 501 does.
Step QuickPress(TMouseButton Button, TPoint At, int Delay = 100)
{
    return {Step::Down, Button, At, Delay};
}
Step Release(TMouseButton Button, TPoint At)
{
    return {Step::Up, Button, At};
}
Step MoveTo(TPoint At)
{
    return {Step::Move, mbLeft, At};
}
Step LeaveWindow()
{
    return {Step::Leave, mbLeft, {}};
}
// The button comes up where the window never hears of it: a popup menu, a
// modal loop or another client's grab takes the release.
Step ReleaseElsewhere(TMouseButton Button)
{
    return {Step::LoseRelease, Button, {}};
}
// A button goes down where the window never hears of it.
Step HoldElsewhere(TMouseButton Button)
{
    // Uses a Do step because no kind stands for an unseen press. Button is captured by value, as
    // the step runs long after this function has returned.
    return {Step::Do, Button, {}, 0, [Button](Scene& s) { s.system.Held.Include(Button); }};
}
// The window layer has the router sync with the system, the cursor being at At.
Step SyncAt(TPoint At)
{
    return {Step::Sync, mbLeft, At};
}
Step Run(std::function<void(Scene&)> Action)
{
    return {Step::Do, mbLeft, {}, 0, std::move(Action)};
}

// A control style is set as a whole, so each of these constants switches off whatever it does not
// list. This one lacks csCaptureMouse, so a left press does not hold later moves and releases on
// the control.
const TControlStyle NoCapture {csClickEvents, csDoubleClicks};
const TControlStyle NoDoubleClicks {csCaptureMouse, csClickEvents};
// Has csDoubleClicks but not csClickEvents: the control sees a double press, yet neither a click
// nor a double click event.
const TControlStyle ShineButtonStyle {csCaptureMouse, csOpaque, csDoubleClicks};

struct Sequence {
    const char* name;
    // Runs before the first step and may be empty; whatever it makes the controls log counts
    // towards the expected entries.
    std::function<void(Scene&)> setUp;
    std::vector<Step> steps;
    EventLog expected;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages, which
// then show the row's name instead of the raw bytes of the struct.
void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class MouseSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(MouseSequence, GivesTheClassLibrarysMessages)
{
    Scene scene;
    // An empty std::function tests false, so rows that pass nothing start from the plain scene.
    if (GetParam().setUp)
        GetParam().setUp(scene);
    for (const Step& step : GetParam().steps)
        step.Apply(scene);
    EXPECT_EQ(scene.log, GetParam().expected);
}

const auto nothing = std::function<void(Scene&)>();

// The order inside a log is part of the rule: the down comes before the enter, and the click
// before the up. A click needs the left button, csClickEvents and a release over the pressed
// control, wherever the drag went in between. When A is pressed and the button released at
// (60,60), A holds the capture and gets the up at 60 - 10 = 50; with the capture gone, B is
// entered and gets a move at 30,30. Without csCaptureMouse the up goes straight to B, and no extra
// move follows.
INSTANTIATE_TEST_SUITE_P(
    Clicks, MouseSequence,
    ::testing::Values(
        Sequence {"PressAndReleaseOnOneControlClicksIt",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5"}},
        Sequence {"ReleaseOverAnotherControlClicksNeither",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InB)},
                  {"A down left [L] 5,5", "A enter", "A up left 50,50", "A leave", "B enter", "B move 30,30"}},
        Sequence {"ReleaseOverAnotherControlWithoutCaptureClicksNeither",
                  [](Scene& s) { s.a->SetControlStyle(NoCapture); },
                  {Press(mbLeft, InA), Release(mbLeft, InB)},
                  {"A down left [L] 5,5", "A enter", "B up left 30,30", "A leave", "B enter"}},
        Sequence {"ReleaseBackOnThePressedControlClicksIt",
                  nothing,
                  {Press(mbLeft, InA), MoveTo(InB), MoveTo(InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A move 50,50", "A leave", "B enter", "A move 5,5", "B leave",
                   "A enter", "A click", "A up left 5,5"}},
        Sequence {"RightButtonNeverClicks",
                  nothing,
                  {Press(mbRight, InA), Release(mbRight, InA)},
                  {"A down right [R] 5,5", "A enter", "A up right 5,5"}},
        Sequence {"ControlWithoutClickEventsGetsNoClick",
                  [](Scene& s) { s.a->SetControlStyle({csCaptureMouse}); },
                  {Press(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A up left 5,5"}},
        Sequence {"PressLeftReleaseRightInsideThenLeftClicks",
                  nothing,
                  {Press(mbLeft, InA), QuickPress(mbRight, InA, 1000), Release(mbRight, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A down right [L R] 5,5", "A up right 5,5", "A click",
                   "A up left 5,5"}}),
    TRowName());

// Only a left press on a control with csCaptureMouse takes the capture, but it then lasts until no
// button is down, whichever goes up last. Until then A also gets presses and moves made elsewhere:
// the cursor at (90,5) reaches it as 90 - 10 = 80 and 5 - 10 = -5. The closing move to B marks the
// end of the capture. The window can capture as well, and in the last row it is clicked although
// the cursor is over A by then.
INSTANTIATE_TEST_SUITE_P(
    Capture, MouseSequence,
    ::testing::Values(
        Sequence {"CaptureHoldsUntilEveryButtonIsUp",
                  nothing,
                  {Press(mbLeft, InA), Press(mbRight, InB), Release(mbRight, InB), Release(mbLeft, InB)},
                  {"A down left [L] 5,5", "A enter", "A down right [L R] 50,50", "A leave", "B enter",
                   "A up right 50,50", "A up left 50,50", "B move 30,30"}},
        Sequence {"CaptureOutlastsTheLeftButtonWhileAnotherIsDown",
                  nothing,
                  {Press(mbLeft, InA), Press(mbRight, InA), Release(mbLeft, InB), MoveTo(InB), Release(mbRight, InB)},
                  {"A down left [L] 5,5", "A enter", "A down right [L R] 5,5", "A up left 50,50", "A leave", "B enter",
                   "A move 50,50", "A up right 50,50", "B move 30,30"}},
        Sequence {"WhileCapturedMovesGoToTheCapturingControlInItsCoordinates",
                  nothing,
                  {Press(mbLeft, InA), MoveTo(Outside), MoveTo(InB)},
                  {"A down left [L] 5,5", "A enter", "A move 80,-5", "A leave", "W enter", "A move 50,50", "W leave",
                   "B enter"}},
        Sequence {"RightPressDoesNotCapture",
                  nothing,
                  {Press(mbRight, InA), MoveTo(InB), Release(mbRight, InB)},
                  {"A down right [R] 5,5", "A enter", "B move 30,30", "A leave", "B enter", "B up right 30,30"}},
        Sequence {"ControlWithoutCaptureMouseLetsMovesGoElsewhere",
                  [](Scene& s) { s.a->SetControlStyle(NoCapture); },
                  {Press(mbLeft, InA), MoveTo(InB)},
                  {"A down left [L] 5,5", "A enter", "B move 30,30", "A leave", "B enter"}},
        Sequence {"PressOnTheWindowItselfCapturesAndClicksTheWindow",
                  nothing,
                  {Press(mbLeft, Outside), MoveTo(InA), Release(mbLeft, InA)},
                  {"W down left [L] 90,5", "W enter", "W move 15,15", "W leave", "A enter", "W click",
                   "W up left 15,15", "A move 5,5"}}),
    TRowName());

// Two different searches show here. The one for mouse messages passes over disabled controls, so a
// press at (40,40) with B disabled reaches A at 30,30, and one at (60,60) reaches the window. The
// one for enter does not look at whether a control is enabled, so B is entered in both cases. An
// invisible control is passed over by both. A disabled window is still entered, but gets neither
// the press nor the release.
INSTANTIATE_TEST_SUITE_P(
    Targets, MouseSequence,
    ::testing::Values(Sequence {"FrontControlGetsThePressWhereTheyOverlap",
                                nothing,
                                {Press(mbLeft, InBoth), Release(mbLeft, InBoth)},
                                {"B down left [L] 10,10", "B enter", "B click", "B up left 10,10"}},
                      Sequence {"DisabledFrontControlLetsThePressReachTheOneBehind",
                                [](Scene& s) { s.b->SetEnabled(false); },
                                {Press(mbLeft, InBoth), Release(mbLeft, InBoth)},
                                {"A down left [L] 30,30", "B enter", "A click", "A up left 30,30"}},
                      Sequence {"DisabledControlGetsNoMouseMessages",
                                [](Scene& s) { s.b->SetEnabled(false); },
                                {MoveTo(InB), Press(mbLeft, InB), Release(mbLeft, InB)},
                                {"W move 60,60", "B enter", "W down left [L] 60,60", "W click", "W up left 60,60"}},
                      Sequence {"InvisibleControlGetsNothing",
                                [](Scene& s) { s.b->SetVisible(false); },
                                {MoveTo(InBoth), Press(mbLeft, InBoth), Release(mbLeft, InBoth)},
                                {"A move 30,30", "A enter", "A down left [L] 30,30", "A click", "A up left 30,30"}},
                      Sequence {"DisabledWindowGetsNothing",
                                [](Scene& s) { s.window->SetEnabled(false); },
                                {Press(mbLeft, Outside), Release(mbLeft, Outside)},
                                {"W enter"}}),
    TRowName());

// A press is double when it follows one of the same button closely in time and place: a delay of
// 100 passes, while 501, or three pixels to the right, is too much. A double press uses up the
// pair, so three quick presses read plain, double, plain. With both styles set, the left button
// gives a dblclick and its release gives no second click. The right button gets the double mark in
// its shift but no dblclick. The enter appears once per row, since the cursor stays on A.
INSTANTIATE_TEST_SUITE_P(
    DoubleClicks, MouseSequence,
    ::testing::Values(
        Sequence {"QuickSecondPressIsADoubleClickWithDoubleClicks",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down left [L double] 5,5",
                   "A dblclick", "A up left 5,5"}},
        Sequence {"WithoutDoubleClicksTheSecondPressIsAPlainPress",
                  [](Scene& s) { s.a->SetControlStyle(NoDoubleClicks); },
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down left [L] 5,5", "A click",
                   "A up left 5,5"}},
        Sequence {"DoubleClicksWithoutClickEventsGiveTheDoublePressOnly",
                  [](Scene& s) { s.a->SetControlStyle(ShineButtonStyle); },
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A up left 5,5", "A down left [L double] 5,5", "A up left 5,5"}},
        Sequence {"SlowSecondPressIsAPlainPress",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, InA, 501), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down left [L] 5,5", "A click",
                   "A up left 5,5"}},
        Sequence {"FarSecondPressIsAPlainPress",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, {18, 15}), Release(mbLeft, {18, 15})},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down left [L] 8,5", "A click",
                   "A up left 8,5"}},
        Sequence {"ThirdQuickPressStartsANewPair",
                  nothing,
                  {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbLeft, InA), Release(mbLeft, InA),
                   QuickPress(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down left [L double] 5,5",
                   "A dblclick", "A up left 5,5", "A down left [L] 5,5", "A click", "A up left 5,5"}},
        Sequence {
            "QuickPressOfAnotherButtonIsNoDoubleClick",
            nothing,
            {Press(mbLeft, InA), Release(mbLeft, InA), QuickPress(mbRight, InA), Release(mbRight, InA)},
            {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5", "A down right [R] 5,5", "A up right 5,5"}},
        Sequence {
            "RightDoubleClickIsADoublePress",
            nothing,
            {Press(mbRight, InA), Release(mbRight, InA), QuickPress(mbRight, InA), Release(mbRight, InA)},
            {"A down right [R] 5,5", "A enter", "A up right 5,5", "A down right [R double] 5,5", "A up right 5,5"}}),
    TRowName());

// The move is logged before the leave and enter it causes. Leaving the window gives a leave with
// no enter to match, so the next move over B enters it again, even while A holds the capture and
// receives that move. A drag to (150,150), outside the 100 by 100 window, reaches A as 140,140 and
// leaves A without entering anything. After the release the window gets the closing move at
// 150,150, still without an enter.
INSTANTIATE_TEST_SUITE_P(
    EnterAndLeave, MouseSequence,
    ::testing::Values(Sequence {"MovingAcrossControlsLeavesOneAndEntersTheNext",
                                nothing,
                                {MoveTo(InA), MoveTo(InB), MoveTo(Outside)},
                                {"A move 5,5", "A enter", "B move 30,30", "A leave", "B enter", "W move 90,5",
                                 "B leave", "W enter"}},
                      Sequence {"MovesWithinOneControlEnterOnce",
                                nothing,
                                {MoveTo(InA), MoveTo({16, 16}), MoveTo({17, 17})},
                                {"A move 5,5", "A enter", "A move 6,6", "A move 7,7"}},
                      Sequence {"LeavingTheWindowLeavesTheControl",
                                nothing,
                                {MoveTo(InB), LeaveWindow()},
                                {"B move 30,30", "B enter", "B leave"}},
                      Sequence {"WhileCapturedEnterAndLeaveFollowTheCursor",
                                nothing,
                                {Press(mbLeft, InA), MoveTo(InB), LeaveWindow(), MoveTo(InB), Release(mbLeft, InB)},
                                {"A down left [L] 5,5", "A enter", "A move 50,50", "A leave", "B enter", "B leave",
                                 "A move 50,50", "B enter", "A up left 50,50", "B move 30,30"}},
                      Sequence {"DraggingOutAndBackLeavesAndEntersAsItHappens",
                                nothing,
                                {Press(mbLeft, InA), MoveTo(InB), MoveTo(InA), Release(mbLeft, InA)},
                                {"A down left [L] 5,5", "A enter", "A move 50,50", "A leave", "B enter", "A move 5,5",
                                 "B leave", "A enter", "A click", "A up left 5,5"}},
                      Sequence {"DraggingOutOfTheWindowLeavesTheControl",
                                nothing,
                                {Press(mbLeft, InA), MoveTo({150, 150}), Release(mbLeft, {150, 150})},
                                {"A down left [L] 5,5", "A enter", "A move 140,140", "A leave", "A up left 140,140",
                                 "W move 150,150"}}),
    TRowName());

// Releases the router never saw: it learns of them from the next event's
// buttons or when it syncs with the system, and the control the press went
// to gets its release then, with no click.
INSTANTIATE_TEST_SUITE_P(
    LostReleases, MouseSequence,
    ::testing::Values(
        Sequence {"PopupMenuTookTheRightReleaseTheControlGetsItOnSync",
                  nothing,
                  {Press(mbRight, InA), ReleaseElsewhere(mbRight), SyncAt(InA)},
                  {"A down right [R] 5,5", "A enter", "A up right 5,5"}},
        Sequence {"AfterAPopupMenuTheNextClickReachesAnotherControlAndEndsItsCapture",
                  nothing,
                  {Press(mbRight, InA), ReleaseElsewhere(mbRight), SyncAt(InA), Press(mbLeft, InB),
                   Release(mbLeft, InB), MoveTo(InA)},
                  {"A down right [R] 5,5", "A enter", "A up right 5,5", "B down left [L] 30,30", "A leave", "B enter",
                   "B click", "B up left 30,30", "A move 5,5", "B leave", "A enter"}},
        Sequence {"WithoutASyncTheNextPressBringsTheLostReleaseFirst",
                  nothing,
                  {Press(mbRight, InA), ReleaseElsewhere(mbRight), Press(mbLeft, InB), Release(mbLeft, InB)},
                  {"A down right [R] 5,5", "A enter", "A up right 50,50", "B down left [L] 30,30", "A leave", "B enter",
                   "B click", "B up left 30,30"}},
        Sequence {"TheNextMoveBringsTheLostReleaseToo",
                  nothing,
                  {Press(mbLeft, InA), ReleaseElsewhere(mbLeft), MoveTo(InB)},
                  {"A down left [L] 5,5", "A enter", "A up left 50,50", "B move 30,30", "A leave", "B enter"}},
        Sequence {"ModalLoopTookTheLeftReleaseTheCaptureEndsWithoutAClick",
                  nothing,
                  {Press(mbLeft, InA), ReleaseElsewhere(mbLeft), SyncAt(InA), MoveTo(InB)},
                  {"A down left [L] 5,5", "A enter", "A up left 5,5", "B move 30,30", "A leave", "B enter"}},
        Sequence {"GrabLostMidDragSyncReleasesWhereTheCursorIs",
                  nothing,
                  {Press(mbLeft, InA), MoveTo(InB), ReleaseElsewhere(mbLeft), SyncAt(Outside)},
                  {"A down left [L] 5,5", "A enter", "A move 50,50", "A leave", "B enter", "A up left 80,-5", "B leave",
                   "W enter", "W move 90,5"}},
        Sequence {
            "SyncWhileTheButtonIsStillHeldKeepsTheCapture",
            nothing,
            {Press(mbLeft, InA), SyncAt(InB), Release(mbLeft, InA)},
            {"A down left [L] 5,5", "A enter", "A leave", "B enter", "A click", "A up left 5,5", "B leave", "A enter"}},
        Sequence {
            "ALostReleaseOfOneButtonLeavesTheOtherHeld",
            nothing,
            {Press(mbLeft, InA), Press(mbRight, InA), ReleaseElsewhere(mbRight), MoveTo(InB), Release(mbLeft, InB)},
            {"A down left [L] 5,5", "A enter", "A down right [L R] 5,5", "A up right 50,50", "A move 50,50", "A leave",
             "B enter", "A up left 50,50", "B move 30,30"}},
        Sequence {"AButtonHeldUnseenShowsInTheShiftOfTheNextPress",
                  nothing,
                  {HoldElsewhere(mbRight), Press(mbLeft, InA), Release(mbLeft, InA)},
                  {"A down left [L R] 5,5", "A enter", "A click", "A up left 5,5"}},
        Sequence {"AReleaseWithoutItsPressGoesUnderTheCursorAndClicksNothing",
                  nothing,
                  {HoldElsewhere(mbLeft), MoveTo(InA), Release(mbLeft, InA)},
                  {"A move 5,5", "A enter", "A up left 5,5"}}),
    TRowName());

// A capturing control disabled or hidden during the press keeps the capture
// so that its release still reaches it, but it clicks no more.
INSTANTIATE_TEST_SUITE_P(
    TakenAwayDuringAPress, MouseSequence,
    ::testing::Values(
        Sequence {"DisabledGetsTheReleaseButNoClick",
                  nothing,
                  {Press(mbLeft, InA), Run([](Scene& s) { s.a->SetEnabled(false); }), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A up left 5,5", "W move 15,15"}},
        Sequence {"HiddenGetsTheReleaseButNoClick",
                  nothing,
                  {Press(mbLeft, InA), Run([](Scene& s) { s.a->SetVisible(false); }), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A leave", "W enter", "A up left 5,5", "W move 15,15"}},
        Sequence {"DisabledAndEnabledAgainStillClicks",
                  nothing,
                  {Press(mbLeft, InA), Run([](Scene& s) { s.a->SetEnabled(false); }),
                   Run([](Scene& s) { s.a->SetEnabled(true); }), Release(mbLeft, InA)},
                  {"A down left [L] 5,5", "A enter", "A click", "A up left 5,5"}},
        Sequence {
            "DisabledWhileItsReleaseIsLostGetsItOnSync",
            nothing,
            {Press(mbLeft, InA), Run([](Scene& s) { s.a->SetEnabled(false); }), ReleaseElsewhere(mbLeft), SyncAt(InB)},
            {"A down left [L] 5,5", "A enter", "A up left 50,50", "A leave", "B enter", "B move 30,30"}},
        Sequence {"DestroyedLosesTheCaptureAndTheReleaseGoesUnderTheCursor",
                  nothing,
                  {Press(mbLeft, InA), Run([](Scene& s) { s.a.reset(); }), Release(mbLeft, InB)},
                  {"A down left [L] 5,5", "A enter", "W enter", "B up left 30,30", "W leave", "B enter"}},
        Sequence {"DestroyedHearsOfNoLostRelease",
                  nothing,
                  {Press(mbRight, InA), Run([](Scene& s) { s.a.reset(); }), ReleaseElsewhere(mbRight), SyncAt(InB)},
                  {"A down right [R] 5,5", "A enter", "W enter", "W leave", "B enter"}}),
    TRowName());

TEST(MouseRouter, HidingOrRemovingTheControlUnderTheCursorMovesEnterToWhatIsUnderIt)
{
    Scene scene;
    scene.Move(InBoth);
    scene.b->SetVisible(false);
    scene.b->SetVisible(true);
    // By the time the router looks again, B no longer belongs to the window, so A is entered
    // without a leave for B. Hiding B did log that leave, as B was still a child then.
    scene.b->SetParent(nullptr);
    EXPECT_EQ(scene.log, (EventLog {"B move 10,10", "B enter", "B leave", "A enter", "A leave", "B enter", "A enter"}));
}

TEST(MouseRouter, ACapturingControlDisabledDuringThePressHoldsTheCaptureUntilTheRelease)
{
    Scene scene;
    scene.Press(mbLeft, InA);
    scene.a->SetEnabled(false);
    // Taking the capture away at this point would send the release to whatever is under the cursor
    // and leave A without the up that matches its down.
    EXPECT_EQ(GetCaptureControl(), scene.a.get());
    scene.Release(mbLeft, InA);
    EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST(MouseRouter, ReportsTheCaptureAndTheButtonsToTheSystemCalls)
{
    Scene scene;
    scene.Press(mbLeft, InA);
    // The two calls answer different questions: GetCapture names the window, since A has none of
    // its own, and GetCaptureControl names the control inside it.
    EXPECT_EQ(GetCapture(), scene.window.get());
    EXPECT_EQ(GetCaptureControl(), scene.a.get());
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(GetKeyState(VK_RBUTTON), 0);
    scene.Release(mbLeft, InA);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
}

TEST(MouseRouter, ASyncEndsTheCaptureTheSystemCallsReport)
{
    Scene scene;
    scene.Press(mbLeft, InA);
    // Clears the buttons behind the router's back, so the sync is what discovers the release and
    // ends the capture.
    scene.system.Held = {};
    scene.Sync(InA);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
}

TEST(MouseRouter, SyncingAllReachesEveryWindow)
{
    Scene first, second;
    TScriptedInput input;
    // Nothing is put in Held, so for this input the right button is up and both windows have
    // missed their release.
    input.Window = first.window.get();
    input.Cursor = InA;
    first.Press(mbRight, InA);
    second.Press(mbRight, InA);
    // Installed after the presses, so it is the sync that finds the buttons up.
    SetInputSource(&input);
    MouseRouter::SyncAllWithSystem();
    // input is destroyed before the two scenes, so it must not remain installed when the test
    // ends.
    SetInputSource(nullptr);
    // A right press takes no capture, yet the router remembers where it went and still brings A
    // its release.
    EXPECT_EQ(first.log, (EventLog {"A down right [R] 5,5", "A enter", "A up right 5,5"}));
    // The cursor is over the first window only, so the second one's control is left.
    EXPECT_EQ(second.log, (EventLog {"A down right [R] 5,5", "A enter", "A up right 5,5", "A leave"}));
}

TEST(MouseRouter, TheLastReleaseAndItsClickRunWithTheCaptureAlreadyGone)
{
    Scene scene;
    std::vector<TWinControl*> captureSeen;
    // The handlers read the capture while the router is in the middle of a release, which a check
    // after the call could not do.
    scene.a->OnClick = [&](TObject*) { captureSeen.push_back(GetCapture()); };
    scene.a->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { captureSeen.push_back(GetCapture()); };
    scene.Press(mbLeft, InA, 0);
    scene.Press(mbRight, InA, 10);
    // The left button is still down here, so this up is the one that sees the window holding the
    // capture.
    scene.Release(mbRight, InA);
    scene.Release(mbLeft, InA);
    // The three entries are the right button's up, the click and the left button's up. A handler
    // of the last two can therefore open a dialog or start another capture without the old one in
    // its way.
    EXPECT_EQ(captureSeen, (std::vector<TWinControl*> {scene.window.get(), nullptr, nullptr}));
}

TEST(MouseRouter, ControlsInsideAWindowlessContainerGetTheirOwnCoordinates)
{
    Scene scene;
    LoggingWindow panel(scene.log, "P");
    LoggingControl inner(scene.log, "I");
    panel.SetBounds(60, 0, 40, 40);
    // Offsets add up through the container: the inner control starts at (60 + 5, 0 + 5) = (65,5),
    // so a press at (67,8) is 2,3 inside it. The panel itself logs nothing.
    inner.SetBounds(5, 5, 10, 10);
    panel.SetParent(scene.window.get());
    inner.SetParent(&panel);
    scene.Press(mbLeft, {67, 8});
    scene.Release(mbLeft, {67, 8});
    // Compared before the controls are detached, because removing a control from under the cursor
    // can add an enter to the log.
    EXPECT_EQ(scene.log, (EventLog {"I down left [L] 2,3", "I enter", "I click", "I up left 2,3"}));
    // Both are locals of this test, so they are taken out from the inside outwards before they go
    // out of scope.
    inner.SetParent(nullptr);
    panel.SetParent(nullptr);
}

} // namespace
