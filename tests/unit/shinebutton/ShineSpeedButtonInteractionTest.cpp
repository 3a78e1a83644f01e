// The shine button's interaction as named sequences of mouse, key, timer and
// enabling steps on the three-button scene (see ButtonScene.h). Each
// sequence gives every event fired, with Down and the state at that moment,
// and the buttons' final Down and state. Steps go through the window's mouse
// router, so capture, click and enter/leave rules are the platform's.
#include "tests/support/ScriptedInput.h"
#include "tests/unit/shinebutton/ButtonScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include "tests/support/NamedRows.h"

namespace {

using Step = std::function<void(ButtonScene&)>;

// Each builder returns a step that runs later, when the test body has a scene. The steps capture
// by value because the builder's arguments are gone by then.
Step MoveTo(TPoint At)
{
    return [At](ButtonScene& s) { s.Move(At); };
}
Step Press(TPoint At, TMouseButton Button = mbLeft)
{
    return [=](ButtonScene& s) { s.Press(At, Button); };
}
// A press soon after the last one at the same place: the second of a double click.
Step QuickPress(TPoint At)
{
    return [=](ButtonScene& s) { s.Press(At, mbLeft, 100); };
}
// The button is a parameter of its own, so a sequence can release a different button from the one
// it pressed.
Step Release(TPoint At, TMouseButton Button = mbLeft)
{
    return [=](ButtonScene& s) { s.Release(At, Button); };
}
Step ClickAt(TPoint At)
{
    return [=](ButtonScene& s) { s.Click(At); };
}
// Tells the router directly that the cursor is outside the window, with no move to a point outside
// any button.
Step LeaveWindow()
{
    return [](ButtonScene& s) { s.mouse().LeftWindow(); };
}
Step Key(char Char)
{
    // The cast to unsigned char keeps a character above 127 from being sign-extended into a huge
    // key code.
    return [=](ButtonScene& s) { s.window->KeyChar(static_cast<unsigned char>(Char)); };
}
Step Mark(const char* Text)
{
    // The mark goes into the same log as the events, so the expected list shows which events came
    // before and after that moment of the sequence.
    return [=](ButtonScene& s) { s.log.push_back(std::string("-- ") + Text); };
}
Step Clear()
{
    // Drops what the earlier steps fired, so a row lists the events of the part it is about and
    // not those of bringing the cursor there.
    return [](ButtonScene& s) { s.log.clear(); };
}
// The button comes up where the window never hears of it (a popup menu or a
// modal loop takes the release).
Step ReleaseElsewhere(TMouseButton Button)
{
    // Changes the system's record of held buttons and sends nothing to the window. The window
    // finds out at the next SyncAt, so a sequence needs both steps, in this order.
    return [=](ButtonScene& s) { s.system.Held.Exclude(Button); };
}
// The window syncs with the system, whose cursor is at At.
Step SyncAt(TPoint At)
{
    return [=](ButtonScene& s) { s.system.Sync(*s.window, At); };
}

struct Sequence {
    const char* Name;
    // May be null, which leaves the scene as it was constructed.
    std::function<void(ButtonScene&)> Setup;
    std::vector<Step> Steps;
    // Compared as a whole, so a missing event, an extra one or a changed order all fail.
    EventLog Expected;
    // "B1 Down=False sbsActive, B2 ..." for the three buttons afterwards.
    std::string Final;
};

// GoogleTest prints a failing row through this operator, which gives its name instead of raw
// bytes.
std::ostream& operator<<(std::ostream& Out, const Sequence& Case)
{
    return Out << Case.Name;
}

std::string Finals(const ButtonScene& Scene)
{
    std::ostringstream text;
    // Empty before the first button and ", " afterwards, so the text has no separator at either
    // end and matches the Final strings character for character.
    const char* separator = "";
    for (const TShineSpeedButton* button : {Scene.b1.get(), Scene.b2.get(), Scene.b3.get()}) {
        text << separator << button->Name() << " Down=" << (button->Down() ? "True " : "False ")
             << StateName(button->State());
        separator = ", ";
    }
    return text.str();
}

class ButtonSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(ButtonSequence, FiresItsEventsAndEndsInItsStates)
{
    ButtonScene scene;
    // Calling an empty std::function throws, so the rows with a null Setup have to be skipped
    // here.
    if (GetParam().Setup)
        GetParam().Setup(scene);
    // Anything the set-up itself fired is dropped. The expected list starts with the first step.
    scene.log.clear();
    for (const Step& step : GetParam().Steps)
        step(scene);
    EXPECT_EQ(scene.log, GetParam().Expected);
    EXPECT_EQ(Finals(scene), GetParam().Final);
}

const std::string AllUp = "B1 Down=False sbsUp, B2 Down=False sbsUp, B3 Down=False sbsUp";

void Group1(ButtonScene& s)
{
    s.Group(1);
}
// The second argument turns AllowAllUp on, which lets a click raise the latched button and leave
// the group with none down.
void Group1AllowAllUp(ButtonScene& s)
{
    s.Group(1, true);
}
// Starts the sequence with B1 latched, so the rows show what a click does to a button that is
// already down.
void Group1WithB1Down(ButtonScene& s)
{
    s.Group(1);
    s.b1->SetDown(true);
}

// The log shows the state at the moment of the event. In PressAndReleaseInside OnMouseDown still
// sees sbsActive, so the pressed look comes after it. OnMouseUp sees sbsActiveDown, and by OnClick
// the button is back at sbsUp. The enter that follows the click still reports sbsUp, and the
// button ends as sbsActive. While the button is held, moving out gives sbsUp and moving back in
// gives sbsActiveDown.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ButtonSequence,
    ::testing::Values(
        // The first move turns the button active itself; the router's enter follows.
        Sequence {"EnterFromAMove",
                  nullptr,
                  {MoveTo(InB1)},
                  {"B1.OnMouseEnter Down=False sbsUp", "B1.OnMouseEnter Down=False sbsActive"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"EnterAndLeave",
                  nullptr,
                  {MoveTo(InB1), Clear(), MoveTo(Outside)},
                  {"B1.OnMouseLeave Down=False sbsActive"},
                  AllUp},
        Sequence {"LeavingTheWindowLeavesTheButton",
                  nullptr,
                  {MoveTo(InB1), Clear(), LeaveWindow()},
                  {"B1.OnMouseLeave Down=False sbsActive"},
                  AllUp},
        Sequence {"PressAndReleaseInside",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1), Release(InB1)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActiveDown",
                   "B1.OnClick Down=False sbsUp", "B1.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        // Outside the pressed look goes; back inside it returns; released outside, no click.
        Sequence {"PressMoveOutAndBackReleaseOutside",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1), MoveTo(Outside), Mark("outside"), MoveTo(InB1), Mark("inside"),
                   MoveTo(Outside), Release(Outside)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseLeave Down=False sbsUp", "-- outside",
                   "B1.OnMouseEnter Down=False sbsActiveDown", "-- inside", "B1.OnMouseLeave Down=False sbsUp",
                   "B1.OnMouseUp Down=False sbsUp", "B1.OnMouseLeave Down=False sbsUp"},
                  AllUp},
        Sequence {"ClickOnADisabledButtonFiresNoEnterOrLeave",
                  [](ButtonScene& s) { s.b1->SetEnabled(false); },
                  {MoveTo(InB1), Clear(), Press(InB1), Release(InB1)},
                  {},
                  "B1 Down=False sbsDisabled, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"ReleaseTakenByAModalLoopEndsThePressWithoutAClick",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1), ReleaseElsewhere(mbLeft), SyncAt(Outside)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActiveDown",
                   "B1.OnMouseLeave Down=False sbsUp", "B1.OnMouseLeave Down=False sbsUp"},
                  AllUp},
        Sequence {"AfterAPopupMenuTookTheRightReleaseAnotherButtonClicks",
                  nullptr,
                  {MoveTo(InB1), Press(InB1, mbRight), ReleaseElsewhere(mbRight), SyncAt(InB1), Clear(), MoveTo(InB2),
                   Press(InB2), Release(InB2)},
                  {"B2.OnMouseEnter Down=False sbsUp", "B1.OnMouseLeave Down=False sbsActive",
                   "B2.OnMouseEnter Down=False sbsActive", "B2.OnMouseDown Down=False sbsActive",
                   "B2.OnMouseUp Down=False sbsActiveDown", "B2.OnClick Down=False sbsUp",
                   "B2.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsUp, B2 Down=False sbsActive, B3 Down=False sbsUp"},
        Sequence {"ReleasedOverAnotherButtonClicksNeither",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1), MoveTo(InB2), Release(InB2)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseLeave Down=False sbsUp",
                   "B2.OnMouseEnter Down=False sbsUp", "B1.OnMouseUp Down=False sbsUp",
                   "B1.OnMouseLeave Down=False sbsUp", "B2.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsUp, B2 Down=False sbsActive, B3 Down=False sbsUp"},
        // The right button's release ends the press the left one began.
        Sequence {"LeftPressEndedByTheRightRelease",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1), Press(InB1, mbRight), Release(InB1, mbRight)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseDown Down=False sbsActiveDown",
                   "B1.OnMouseUp Down=False sbsActiveDown", "B1.OnClick Down=False sbsUp",
                   "B1.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsUp, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"RightButtonGivesNoPressedLook",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1, mbRight), Mark("down"), Release(InB1, mbRight)},
                  {"B1.OnMouseDown Down=False sbsActive", "-- down", "B1.OnMouseUp Down=False sbsActive"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"MiddleButtonGivesNoPressedLook",
                  nullptr,
                  {MoveTo(InB1), Clear(), Press(InB1, mbMiddle), Release(InB1, mbMiddle)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActive"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        // Two clicks of a double click on a button that is not latched: two clicks, no double click.
        Sequence {"DoubleClickOnAnUnlatchedButton",
                  nullptr,
                  {MoveTo(InB1), ClickAt(InB1), Clear(), QuickPress(InB1), Release(InB1)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseUp Down=False sbsActiveDown",
                   "B1.OnClick Down=False sbsUp", "B1.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"}),
    TRowName());

// Down changes before OnClick fires: in the first row B2's OnMouseUp reports Down=False and its
// OnClick Down=True, so a handler sees the new latch. B1 rises without firing an event of its own.
// A press released outside gives no click and leaves Down as it was.
INSTANTIATE_TEST_SUITE_P(
    Groups, ButtonSequence,
    ::testing::Values(
        // Pressed before any move: the router's enter comes during the capture and
        // changes nothing; the look follows the cursor only after the click.
        Sequence {"ClickLatchesAndRaisesTheOneDown",
                  Group1WithB1Down,
                  {ClickAt(InB2)},
                  {"B2.OnMouseDown Down=False sbsUp", "B2.OnMouseEnter Down=False sbsActiveDown",
                   "B2.OnMouseUp Down=False sbsActiveDown", "B2.OnClick Down=True sbsDown",
                   "B2.OnMouseEnter Down=True sbsDown"},
                  "B1 Down=False sbsUp, B2 Down=True sbsActiveDown, B3 Down=False sbsUp"},
        // Without AllowAllUp the latched one stays down, and still clicks.
        Sequence {"ClickingTheLatchedOneKeepsItDown",
                  Group1WithB1Down,
                  {MoveTo(InB1), Clear(), ClickAt(InB1)},
                  {"B1.OnMouseDown Down=True sbsActiveDown", "B1.OnMouseUp Down=True sbsActiveDown",
                   "B1.OnClick Down=True sbsActiveDown", "B1.OnMouseEnter Down=True sbsActiveDown"},
                  "B1 Down=True sbsActiveDown, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"AllowAllUpLetsTheLatchedOneRise",
                  [](ButtonScene& s) {
                      Group1AllowAllUp(s);
                      // B1 has to start latched for the click to raise it: Down is still True at
                      // OnMouseUp and False at OnClick.
                      s.b1->SetDown(true);
                  },
                  {MoveTo(InB1), Clear(), ClickAt(InB1)},
                  {"B1.OnMouseDown Down=True sbsActiveDown", "B1.OnMouseUp Down=True sbsActiveDown",
                   "B1.OnClick Down=False sbsUp", "B1.OnMouseEnter Down=False sbsUp"},
                  "B1 Down=False sbsActive, B2 Down=False sbsUp, B3 Down=False sbsUp"},
        Sequence {"ReleasedOutsideLeavesTheLatchAlone",
                  Group1,
                  {MoveTo(InB1), Clear(), Press(InB1), MoveTo(Outside), Release(Outside)},
                  {"B1.OnMouseDown Down=False sbsActive", "B1.OnMouseLeave Down=False sbsUp",
                   "B1.OnMouseUp Down=False sbsUp", "B1.OnMouseLeave Down=False sbsActive"},
                  AllUp},
        // The second press of a double click on a latched button fires OnDblClick after its press.
        Sequence {"DoubleClickOnALatchedButton",
                  Group1WithB1Down,
                  {MoveTo(InB1), ClickAt(InB1), Clear(), QuickPress(InB1), Release(InB1)},
                  {"B1.OnMouseDown Down=True sbsActiveDown", "B1.OnDblClick Down=True sbsActiveDown",
                   "B1.OnMouseUp Down=True sbsActiveDown", "B1.OnClick Down=True sbsActiveDown",
                   "B1.OnMouseEnter Down=True sbsActiveDown"},
                  "B1 Down=True sbsActiveDown, B2 Down=False sbsUp, B3 Down=False sbsUp"}),
    TRowName());

// Gives B2 the accelerator O. The other two buttons keep the captions of the scene.
void AccelO(ButtonScene& s)
{
    s.b2->SetCaption("&Open");
}

// A key click fires OnClick alone, with no mouse events around it, and the button is in its
// resting state again afterwards. Upper and lower case of the marked letter count as the same key.
INSTANTIATE_TEST_SUITE_P(
    Accelerators, ButtonSequence,
    ::testing::Values(Sequence {"UpperCaseKeyClicks", AccelO, {Key('O')}, {"B2.OnClick Down=False sbsUp"}, AllUp},
                      Sequence {"LowerCaseKeyClicks", AccelO, {Key('o')}, {"B2.OnClick Down=False sbsUp"}, AllUp},
                      Sequence {"OtherKeyIsIgnored", AccelO, {Key('p')}, {}, AllUp},
                      Sequence {"AccelCharDownWithoutGroupOnlyClicks",
                                [](ButtonScene& s) {
                                    AccelO(s);
                                    // No group is set in this row, so the key has nothing to
                                    // latch: Down stays False in the handler and afterwards.
                                    s.b2->SetAccelCharDown(true);
                                },
                                {Key('o')},
                                {"B2.OnClick Down=False sbsUp"},
                                AllUp},
                      Sequence {"AccelCharDownTogglesDownFirst",
                                [](ButtonScene& s) {
                                    AccelO(s);
                                    // AllowAllUp is needed for the second key press, which has to
                                    // raise the button again. The log then reads Down=True
                                    // followed by Down=False, both already changed when OnClick
                                    // runs.
                                    s.Group(1, true);
                                    s.b2->SetAccelCharDown(true);
                                },
                                {Key('o'), Key('o')},
                                {"B2.OnClick Down=True sbsDown", "B2.OnClick Down=False sbsUp"},
                                AllUp},
                      Sequence {"DisabledButtonIgnoresTheKey",
                                [](ButtonScene& s) {
                                    AccelO(s);
                                    // The key fires nothing, and the button must still be in its
                                    // disabled state at the end.
                                    s.b2->SetEnabled(false);
                                },
                                {Key('o')},
                                {},
                                "B1 Down=False sbsUp, B2 Down=False sbsDisabled, B3 Down=False sbsUp"},
                      Sequence {"InvisibleButtonIgnoresTheKey",
                                [](ButtonScene& s) {
                                    AccelO(s);
                                    s.b2->SetVisible(false);
                                },
                                {Key('o')},
                                {},
                                AllUp},
                      Sequence {"HiddenParentIgnoresTheKey",
                                [](ButtonScene& s) {
                                    AccelO(s);
                                    // The button's own Visible is not touched. It is the window
                                    // that is not showing, and that alone must keep the key from
                                    // clicking.
                                    s.window->ShowingOnScreen = false;
                                },
                                {Key('o')},
                                {},
                                AllUp}),
    TRowName());

TEST(ShineSpeedButtonInteraction, ClickDownHookShowsThePressedLookWhileOnClickRuns)
{
    ButtonScene scene;
    scene.b1->SetClickDownHook(true);
    scene.b1->SetCaption("&A");
    // A list instead of a single value, so the comparison also fails if the handler runs twice or
    // not at all.
    std::vector<TShineButtonState> seen;
    int repaintsBefore = 0;
    scene.b1->OnClick = [&](TObject*) {
        seen.push_back(scene.b1->State());
        // Read inside the handler, this counts the repaints made before OnClick. One means that
        // the pressed look was already on screen, and the total of two afterwards means that the
        // button was painted once more when its state came back.
        repaintsBefore = scene.window->Repaints;
    };
    // Clears the repaints caused by setting the scene up, since the counts below are exact.
    scene.ResetCounts();
    scene.window->KeyChar('a');
    EXPECT_EQ(seen, std::vector<TShineButtonState> {sbsActiveDown});
    EXPECT_EQ(repaintsBefore, 1);
    EXPECT_EQ(scene.window->Repaints, 2);
    EXPECT_EQ(scene.b1->State(), sbsUp);
}

TEST(ShineSpeedButtonInteraction, ClickDownHookRestoresTheStateWhenTheHandlerFails)
{
    ButtonScene scene;
    scene.b1->SetClickDownHook(true);
    scene.b1->SetCaption("&A");
    scene.b1->OnClick = [](TObject*) { throw std::runtime_error("handler failed"); };
    // The exception has to reach the caller as well. Swallowing it would restore the state but
    // hide the handler's failure.
    EXPECT_THROW(scene.window->KeyChar('a'), std::runtime_error);
    EXPECT_EQ(scene.b1->State(), sbsUp);
}

TEST(ShineSpeedButtonInteraction, WithoutClickDownHookOnClickSeesTheStateOfTheMoment)
{
    ButtonScene scene;
    scene.b1->SetCaption("&A");
    // Starts with a state the test does not expect, so a handler that never ran would fail the
    // comparison.
    TShineButtonState seen = sbsDisabled;
    scene.b1->OnClick = [&](TObject*) { seen = scene.b1->State(); };
    scene.window->KeyChar('a');
    EXPECT_EQ(seen, sbsUp);
}

TEST(ShineSpeedButtonInteraction, TheAcceleratorTakesTheKeySoTheFormDoesNotSeeIt)
{
    ButtonScene scene;
    scene.b3->SetCaption("&Open");
    std::vector<std::uint32_t> pressed;
    // Records the keys that get as far as the window's own handler. The 'o' is taken by B3 and
    // must be missing from the list. The 'x' belongs to no button and must arrive, which shows
    // that the handler is connected.
    scene.window->OnKeyPress = [&](TObject*, std::uint32_t& Key) { pressed.push_back(Key); };
    scene.window->KeyChar('o');
    scene.window->KeyChar('x');
    EXPECT_EQ(pressed, std::vector<std::uint32_t> {'x'});
}

// The button paints its caption and answers its key by one rule: of two
// marks the last is underlined, and its key is the one that clicks.
TEST(ShineSpeedButtonInteraction, TheUnderlinedLastOfTwoMarksIsTheKeyThatClicks)
{
    ButtonScene scene;
    scene.b1->SetCaption("&a&b");
    scene.window->KeyChar('a');
    // The first mark's letter must do nothing. An empty log here also means that the entry
    // expected further down comes from 'b' alone.
    EXPECT_EQ(scene.log, EventLog {});
    scene.window->KeyChar('b');
    EXPECT_EQ(scene.log, EventLog {"B1.OnClick Down=False sbsUp"});

    // Paints a fresh button with default settings and the given caption. The result can match the
    // scene's button only while that one has the same size and differs from the defaults in
    // nothing that is painted.
    const auto lookWith = [](const std::string& Caption) {
        TShineSpeedButton button(nullptr);
        button.SetBounds(0, 0, 25, 25);
        button.SetCaption(Caption);
        return PaintShineButtonLook(button, sbsUp);
    };
    // The loops run over A's size and the sizes are not compared, so both pictures have to be
    // equally large.
    const auto samePixels = [](const TBitmap& A, const TBitmap& B) {
        for (int y = 0; y < A.Height(); ++y)
            for (int x = 0; x < A.Width(); ++x)
                if (A.PixelColor(x, y) != B.PixelColor(x, y))
                    return false;
        return true;
    };
    const auto drawn = PaintShineButtonLook(*scene.b1, sbsUp);
    // "a&b" and "&ab" show the same letters and differ in the underline alone, so the two
    // comparisons together tell which letter the button marks.
    EXPECT_TRUE(samePixels(*drawn, *lookWith("a&b"))) << "the second letter underlined";
    EXPECT_FALSE(samePixels(*drawn, *lookWith("&ab"))) << "the first letter underlined";
}

// A cursor that left for another application without the window noticing.
struct TimerScene : ButtonScene {
    TScriptedInput cursor;
    TimerScene()
    {
        cursor.Window = window.get();
        // From here on the button code gets the cursor position and the held keys from this
        // object, so a test can change them without sending the window a message.
        SetInputSource(&cursor);
    }
    // Moves the cursor and tells the window, as an ordinary move does. The position is set first,
    // so code that asks for it while the move is handled already gets the new one. Tests that
    // assign cursor.Cursor directly leave the window uninformed.
    void CursorTo(TPoint At)
    {
        cursor.Cursor = At;
        Move(At);
    }
};

TEST(ShineSpeedButtonTimer, TheTimerRunsWhileTheButtonIsActive)
{
    TimerScene scene;
    scene.CursorTo(InB1);
    // The timer is started by activation and stopped by an ordinary leave, so it does not go on
    // ticking for a button the cursor has left.
    EXPECT_TRUE(scene.b1->ActiveButtonTimer()->Ticking());
    EXPECT_EQ(scene.timers.LastInterval(), 200u);
    scene.CursorTo(Outside);
    EXPECT_FALSE(scene.b1->ActiveButtonTimer()->Ticking());
}

TEST(ShineSpeedButtonTimer, TheTimerCatchesAMissedLeave)
{
    TimerScene scene;
    scene.CursorTo(InB1);
    // The cursor is now far from the button but no move was sent, so the button still takes itself
    // for active until the tick checks the position.
    scene.cursor.Cursor = {500, 500};
    scene.log.clear();
    scene.timers.Tick();
    // The leave event still reports sbsActive, so it fires before the state changes. It is the
    // same event, with the same state, as the one an ordinary leave gives.
    EXPECT_EQ(scene.log, EventLog {"B1.OnMouseLeave Down=False sbsActive"});
    EXPECT_EQ(scene.b1->State(), sbsUp);
    EXPECT_FALSE(scene.b1->MouseInControl());
    EXPECT_FALSE(scene.b1->ActiveButtonTimer()->Ticking());
}

TEST(ShineSpeedButtonTimer, ALatchedButtonFallsBackToDown)
{
    TimerScene scene;
    scene.Group(1);
    scene.b1->SetDown(true);
    scene.CursorTo(InB1);
    EXPECT_EQ(scene.b1->State(), sbsActiveDown);
    scene.cursor.Cursor = {500, 500};
    scene.timers.Tick();
    // Down, not up: a missed leave takes away the active look and leaves the latch alone.
    EXPECT_EQ(scene.b1->State(), sbsDown);
}

TEST(ShineSpeedButtonTimer, TicksWhileTheCursorStaysChangeNothing)
{
    TimerScene scene;
    scene.CursorTo(InB1);
    scene.log.clear();
    scene.timers.Tick();
    // The second tick makes sure that the first one left the timer and the state ready to go on.
    scene.timers.Tick();
    EXPECT_TRUE(scene.log.empty());
    EXPECT_EQ(scene.b1->State(), sbsActive);
    EXPECT_TRUE(scene.b1->ActiveButtonTimer()->Ticking());
}

TEST(ShineSpeedButtonTimer, ATickDuringAPressStopsTheTimerWithoutLeaving)
{
    TimerScene scene;
    scene.CursorTo(InB1);
    // The press is still held when the tick comes. The tick then fires no leave and keeps the
    // pressed look although the cursor is far away, but it does stop the timer.
    scene.Press(InB1);
    scene.cursor.Cursor = {500, 500};
    scene.log.clear();
    scene.timers.Tick();
    EXPECT_TRUE(scene.log.empty());
    EXPECT_EQ(scene.b1->State(), sbsActiveDown);
    EXPECT_FALSE(scene.b1->ActiveButtonTimer()->Ticking());
}

TEST(ShineSpeedButtonTimer, CurrentShiftStateReadsTheKeyboardAndButtons)
{
    TimerScene scene;
    scene.cursor.Held = {VK_LBUTTON, VK_SHIFT, VK_MENU};
    EXPECT_EQ(CurrentShiftState(), (TShiftState {ssLeft, ssShift, ssAlt}));
    // The whole set is replaced, so the second comparison also fails if anything from the first
    // reading is left over. The two sets together cover three mouse buttons and the Shift, Alt and
    // Ctrl keys.
    scene.cursor.Held = {VK_RBUTTON, VK_MBUTTON, VK_CONTROL};
    EXPECT_EQ(CurrentShiftState(), (TShiftState {ssRight, ssMiddle, ssCtrl}));
}

TEST(ShineSpeedButtonHover, WhileAnotherControlHoldsTheCaptureEnterFiresButDoesNotActivate)
{
    ButtonScene scene;
    // The press gives B2 the mouse capture, which it keeps because no release follows in this
    // test.
    scene.Press(InB2);
    scene.log.clear();
    // Sent to B1 directly, so that the button's own check of the capture is tested and not the
    // router's handling of moves.
    scene.b1->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(scene.log, EventLog {"B1.OnMouseEnter Down=False sbsUp"});
    EXPECT_EQ(scene.b1->State(), sbsUp);
    EXPECT_FALSE(scene.b1->MouseInControl());
}

TEST(ShineSpeedButtonHover, AnAutomaticDragModeNeverActivatesAndEveryMoveEntersAgain)
{
    ButtonScene scene;
    // In this drag mode the button does not become active. It therefore takes the next move for
    // another arrival and fires OnMouseEnter again: two moves inside B1 give two events.
    scene.b1->SetDragMode(dmAutomatic);
    scene.Move(InB1);
    scene.log.clear();
    scene.Move({21, 21});
    scene.Move({22, 22});
    EXPECT_EQ(scene.log, (EventLog {"B1.OnMouseEnter Down=False sbsUp", "B1.OnMouseEnter Down=False sbsUp"}));
    EXPECT_EQ(scene.b1->State(), sbsUp);
}

TEST(ShineSpeedButtonHover, ADisabledButtonHearsEnterAndLeaveButKeepsItsLook)
{
    ButtonScene scene;
    scene.b1->SetEnabled(false);
    scene.log.clear();
    scene.Move(InB1);
    scene.Move(Outside);
    // Both events are heard with the state at sbsDisabled, so handlers still learn about the
    // cursor while the button keeps its disabled look throughout.
    EXPECT_EQ(scene.log,
              (EventLog {"B1.OnMouseEnter Down=False sbsDisabled", "B1.OnMouseLeave Down=False sbsDisabled"}));
    EXPECT_EQ(scene.b1->State(), sbsDisabled);
}

// Counts the group announcements that reach the parent's controls.
class PressedListener : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Heard = 0;

protected:
    void Dispatch(TMessage& Message) override
    {
        // Counts the message and then passes it on, so the control goes on handling it as usual.
        if (Message.Msg == CM_BUTTONPRESSED)
            ++Heard;
        TGraphicControl::Dispatch(Message);
    }
};

TEST(ShineSpeedButtonEnabling, DisablingALatchedButtonClearsDownWithoutTellingTheGroup)
{
    ButtonScene scene;
    scene.Group(1);
    scene.b1->SetDown(true);
    // Created after B1 was latched, so an announcement made by SetDown is not counted. It has no
    // owner and is declared after the scene, so it is destroyed first, while its parent window
    // still exists.
    PressedListener listener(nullptr);
    listener.SetParent(scene.window.get());
    scene.b1->SetEnabled(false);
    EXPECT_FALSE(scene.b1->Down());
    EXPECT_EQ(scene.b1->State(), sbsDisabled);
    // Down was cleared above, yet no CM_BUTTONPRESSED reached the listener, so the other buttons
    // of the group are not told that the latch is gone.
    EXPECT_EQ(listener.Heard, 0);
}

TEST(ShineSpeedButtonEnabling, EnablingAgainShowsUpOrActiveByTheCursor)
{
    ButtonScene scene;
    scene.b1->SetEnabled(false);
    scene.b2->SetEnabled(false);
    // The cursor arrives while B1 is disabled and does not move again. After enabling, B1 has to
    // find out by itself that the cursor is over it, and B2 that it is not.
    scene.Move(InB1);
    scene.b1->SetEnabled(true);
    scene.b2->SetEnabled(true);
    EXPECT_EQ(scene.b1->State(), sbsActive);
    EXPECT_EQ(scene.b2->State(), sbsUp);
}

TEST(ShineSpeedButtonMessages, FontTextAndSystemColourChangesOnlyRequestARepaint)
{
    ButtonScene scene;
    for (unsigned message : {CM_FONTCHANGED, CM_TEXTCHANGED, CM_SYSCOLORCHANGE}) {
        // Reset for each message, so every count belongs to one message alone.
        scene.ResetCounts();
        scene.b1->Perform(message, 0, 0);
        EXPECT_EQ(scene.window->InvalidationCount(), 1) << std::hex << message;
        // The message marks the button for painting and leaves the painting for later. An
        // immediate repaint would be counted here.
        EXPECT_EQ(scene.window->Repaints, 0) << std::hex << message;
        EXPECT_EQ(scene.b1->State(), sbsUp);
    }
}

} // namespace
