/*
 * Exercises the walking character by key and by mouse against fakes that record what they are
 * told. Key events change the direction, the halt flag and the sound; ticks advance a phase of 0
 * to 3, show a frame and move the window 8 pixels. Both kinds of control work on the same
 * WalkState, so a key release also pauses mouse following. The last group checks how a walk ends
 * when the key release went to another window: the state asks the keyboard for the key itself.
 */
#include "character/Walk.h"

#include "tests/support/NamedRows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
constexpr std::uint16_t Pad2 = 0x62, Pad4 = 0x64, Pad6 = 0x66, Pad8 = 0x68;

// Starts at (100, 100), so the expected positions below are 100 plus or minus 8 for each step.
// Frames are kept in the order shown, since one mouse tick can show two.
struct FakeWindow : WalkWindow {
    int left = 100, top = 100;
    std::vector<int> frames;
    int Left() const override { return left; }
    int Top() const override { return top; }
    void SetLeft(int v) override { left = v; }
    void SetTop(int v) override { top = v; }
    void ShowFrame(int frame) override { frames.push_back(frame); }
};

struct FakeSound : WalkSound {
    bool chosen = true;
    // A test may clear this directly to act as a sound that ran to its end, which leaves no "S" in
    // calls.
    bool playing = false;
    // One letter for each call, P for Play and S for Stop, so a single string checks both number
    // and order.
    std::string calls;
    bool IsPlaying() override { return playing; }
    bool HasSound() override { return chosen; }
    void Play() override
    {
        playing = true;
        calls += "P";
    }
    void Stop() override
    {
        playing = false;
        calls += "S";
    }
};

// The keyboard as the window system would tell it, and what was asked of it.
struct FakeKeyboard : WalkKeyboard {
    bool focused = false;
    bool wereAway = false;
    KeyReport report = KeyReport::Down;
    std::vector<std::uint16_t> asked;
    bool HasFocus() override { return focused; }
    // Reading the notice clears it: a second call returns false until a test sets it again.
    bool TakeKeysWereAway() override { return std::exchange(wereAway, false); }
    KeyReport Key(std::uint16_t key) override
    {
        asked.push_back(key);
        return report;
    }
};

struct Walker {
    WalkState state;
    FakeWindow window;
    FakeSound sound;
    void keyboardTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            KeyboardTick(state, true, window);
    }
    // The cursor is given relative to where the window stands now, so the same arguments after a
    // step mean another point on the screen.
    void mouseTick(int relX, int relY) { MouseTick(state, {window.left + relX, window.top + relY}, window, sound); }
};

} // namespace

TEST(WalkKeys, SteeringKeyTable)
{
    struct Case {
        std::uint16_t key;
        std::optional<TWalkDirection> direction;
    };
    // The last three are keys that do not steer: 0x65 lies between the pad's 4 and 6, and 0 is no
    // key.
    const std::vector<Case> cases = {
        {Up, wdUp},           {Pad8, wdUp},         {Down, wdDown},    {Pad2, wdDown},
        {Left, wdLeft},       {Pad4, wdLeft},       {Right, wdRight},  {Pad6, wdRight},
        {0x41, std::nullopt}, {0x65, std::nullopt}, {0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SteeringDirection(c.key), c.direction) << c.key;
}

TEST(WalkKeys, FrameTableRunsThroughEachDirectionsFourFrames)
{
    // A frame is the direction's first frame plus the phase: right starts at 1, left at 5, up at 9
    // and down at 13, so up in phase 3 is 9 + 3 = 12.
    EXPECT_EQ(FrameFor(wdRight, 0), 1);
    EXPECT_EQ(FrameFor(wdRight, 3), 4);
    EXPECT_EQ(FrameFor(wdLeft, 0), 5);
    EXPECT_EQ(FrameFor(wdUp, 0), 9);
    EXPECT_EQ(FrameFor(wdUp, 3), 12);
    EXPECT_EQ(FrameFor(wdDown, 0), 13);
    EXPECT_EQ(FrameFor(wdDown, 3), 16);
}

TEST(WalkKeys, FirstPressStartsTheSoundAndTicksCycleFromPhaseOne)
{
    Walker w;
    w.keyboardTicks(2);
    EXPECT_TRUE(w.window.frames.empty()) << "halted before any key";

    WalkKeyDown(w.state, Left, w.sound);
    EXPECT_EQ(w.sound.calls, "P");
    w.keyboardTicks(5);
    // The phase advances before the frame is shown, so a walk starts at phase 1. Left's first
    // frame is 5, and the phases 1, 2, 3, 0, 1 give 6, 7, 8, 5, 6.
    EXPECT_EQ(w.window.frames, (std::vector<int> {6, 7, 8, 5, 6}));
    EXPECT_EQ(w.window.left, 100 - 5 * 8);
    EXPECT_EQ(w.window.top, 100);
}

TEST(WalkKeys, ReleasingHaltsOnTheLastPoseAndPressingAgainContinuesTheCycle)
{
    Walker w;
    WalkKeyDown(w.state, Down, w.sound);
    w.keyboardTicks(2);
    WalkKeyUp(w.state, Down, w.sound);
    EXPECT_EQ(w.sound.calls, "PS");
    w.keyboardTicks(3);
    EXPECT_EQ(w.window.frames, (std::vector<int> {14, 15}));
    EXPECT_EQ(w.window.top, 116);

    WalkKeyDown(w.state, Down, w.sound);
    w.keyboardTicks(1);
    // The halt kept phase 2, so the next tick shows phase 3: 13 + 3 = 16.
    EXPECT_EQ(w.window.frames.back(), 16);
    EXPECT_EQ(w.sound.calls, "PSP") << "resumes the sound";
}

TEST(WalkKeys, RepeatsDoNotRestartAPlayingSoundButRestartAnEndedOne)
{
    Walker w;
    WalkKeyDown(w.state, Right, w.sound);
    WalkKeyDown(w.state, Right, w.sound);
    EXPECT_EQ(w.sound.calls, "P");
    w.sound.playing = false; // the sound played to its end
    WalkKeyDown(w.state, Right, w.sound);
    EXPECT_EQ(w.sound.calls, "PP");
}

TEST(WalkKeys, TurningAndReleasingTheOldKeyKeepsWalkingButStopsTheSound)
{
    Walker w;
    WalkKeyDown(w.state, Up, w.sound);
    w.keyboardTicks(1);
    WalkKeyDown(w.state, Right, w.sound);
    w.keyboardTicks(1);
    WalkKeyUp(w.state, Up, w.sound);
    w.keyboardTicks(1);
    // The phase does not restart on a turn: up in phase 1 is 10, then right in phases 2 and 3 is 3
    // and 4. The window made one step up and two to the right.
    EXPECT_EQ(w.window.frames, (std::vector<int> {10, 3, 4})) << "the phase simply continues";
    EXPECT_EQ(w.window.left, 116);
    EXPECT_EQ(w.window.top, 92);
    EXPECT_FALSE(w.state.FStopped);
    // Releasing a key that is no longer the direction stops the sound but not the walk. The next
    // repeat of the held key finds the sound silent and starts it again.
    EXPECT_EQ(w.sound.calls, "PS");
    WalkKeyDown(w.state, Right, w.sound); // the held key repeats
    EXPECT_EQ(w.sound.calls, "PSP");
}

TEST(WalkKeys, KeyUpWhileHaltedOnlyStopsTheSound)
{
    Walker w;
    w.sound.playing = true;
    WalkKeyUp(w.state, Left, w.sound);
    EXPECT_EQ(w.sound.calls, "S");
    EXPECT_TRUE(w.state.FStopped);
    EXPECT_EQ(w.state.FPhase, 0);
}

TEST(WalkKeys, OtherKeysAndNoChosenSoundChangeNothing)
{
    Walker w;
    w.sound.chosen = false;
    WalkKeyDown(w.state, 0x20, w.sound);
    EXPECT_TRUE(w.state.FStopped);
    WalkKeyDown(w.state, Up, w.sound);
    EXPECT_FALSE(w.state.FStopped);
    EXPECT_EQ(w.sound.calls, "") << "silent walk without a chosen sound";
}

TEST(WalkKeys, KeyboardPartDoesNothingInMouseControl)
{
    Walker w;
    WalkKeyDown(w.state, Up, w.sound);
    KeyboardTick(w.state, false, w.window);
    EXPECT_TRUE(w.window.frames.empty());
    EXPECT_EQ(w.state.FPhase, 0);
}

TEST(WalkMouse, CursorFarDownRightMovesOnBothAxesAndLeavesTheSideView)
{
    Walker w;
    // Set by hand because no key press starts the walk in these mouse tests; a fresh state is
    // halted.
    w.state.FStopped = false;
    MouseTick(w.state, {300, 400}, w.window, w.sound);
    EXPECT_EQ(w.window.left, 108);
    EXPECT_EQ(w.window.top, 108);
    // The cursor is at (200, 300) relative to the window, beyond the box on both axes. The
    // vertical test runs first and shows 13 + 1, the horizontal one then shows 1 + 1; both use the
    // same phase, which advances once a tick.
    EXPECT_EQ(w.window.frames, (std::vector<int> {14, 2})) << "front view first, then right-facing";
    EXPECT_EQ(w.sound.calls, "P") << "the second start rule finds it playing";
    // Counts the directions that did not fire: here up and left. Inside the box it reaches 4, and
    // the sound stops.
    EXPECT_EQ(w.state.FMissCount, 2);
}

TEST(WalkMouse, CursorInsideTheDeadBoxStopsTheSoundAndMovesNothing)
{
    struct Case {
        int x, y;
    };
    // The box includes its edges, 50 to 115 across and 50 to 181 down, relative to the window.
    // Four cases are its corners and the last is an inner point.
    for (const Case c : {Case {50, 50}, Case {115, 181}, Case {50, 181}, Case {115, 50}, Case {80, 120}}) {
        Walker w;
        w.state.FStopped = false;
        w.sound.playing = true;
        w.mouseTick(c.x, c.y);
        EXPECT_EQ(w.window.left, 100) << c.x << "," << c.y;
        EXPECT_EQ(w.window.top, 100) << c.x << "," << c.y;
        EXPECT_TRUE(w.window.frames.empty()) << c.x << "," << c.y;
        EXPECT_EQ(w.sound.calls, "S") << c.x << "," << c.y;
        EXPECT_EQ(w.state.FMissCount, 4);
        EXPECT_EQ(w.state.FPhase, 1) << "the phase advances on every following tick";
    }
}

TEST(WalkMouse, EachTestOnTheBoundaryJustOutsideFires)
{
    struct Case {
        int x, y;
        int left, top, frame;
    };
    // Each point is one pixel past an edge on one axis and within the box on the other, so one
    // direction fires, with one step of 8 and that direction's frame for phase 1.
    const std::vector<Case> cases = {
        {80, 49, 100, 92, 10},
        {80, 182, 100, 108, 14},
        {49, 100, 92, 100, 6},
        {116, 100, 108, 100, 2},
    };
    for (const Case& c : cases) {
        Walker w;
        w.state.FStopped = false;
        w.mouseTick(c.x, c.y);
        EXPECT_EQ(w.window.left, c.left) << c.x << "," << c.y;
        EXPECT_EQ(w.window.top, c.top) << c.x << "," << c.y;
        EXPECT_EQ(w.window.frames, (std::vector<int> {c.frame})) << c.x << "," << c.y;
    }
}

TEST(WalkMouse, OneStepLeftBringsTheCursorIntoTheBoxAndTheNextTickStops)
{
    Walker w;
    w.state.FStopped = false;
    MouseTick(w.state, {149, 200}, w.window, w.sound); // relative (49, 100)
    EXPECT_EQ(w.window.left, 92);
    EXPECT_EQ(w.sound.calls, "P");
    // The step to 92 changed the relative position from 149 - 100 = 49 to 149 - 92 = 57, which is
    // inside the box. The cursor itself did not move.
    MouseTick(w.state, {149, 200}, w.window, w.sound); // now relative (57, 100)
    EXPECT_EQ(w.window.left, 92);
    EXPECT_EQ(w.sound.calls, "PS");
}

TEST(WalkMouse, PausedFollowingMovesNothingAndLeavesTheSound)
{
    Walker w;
    w.state.FStopped = true;
    w.sound.playing = true;
    MouseTick(w.state, {900, 900}, w.window, w.sound);
    EXPECT_TRUE(w.window.frames.empty());
    // A halted state leaves the tick before the box is tested, so even a playing sound is not
    // stopped.
    EXPECT_EQ(w.sound.calls, "");
    EXPECT_EQ(w.state.FPhase, 0);
}

TEST(WalkMouse, KeyUpPausesTheFollowing)
{
    Walker w;
    w.state.FStopped = false;
    WalkKeyDown(w.state, Up, w.sound);
    WalkKeyUp(w.state, Up, w.sound);
    EXPECT_TRUE(w.state.FStopped);
    MouseTick(w.state, {900, 900}, w.window, w.sound);
    EXPECT_TRUE(w.window.frames.empty());
}

namespace {

struct HeldKeyCase {
    const char* Name;
    bool keyboardControl;
    bool walking; // a steering key started the walk and its release has not come
    bool focused;
    // Goes into FKeysAway, which the walk keeps from tick to tick.
    bool awayLastTick; // the tick before found the focus elsewhere
    bool wereAway; // the window system tells of a moment away since
    KeyReport report;
    // The key is asked for during a keyboard walk if the focus is away now, was away at the last
    // tick or was briefly away since. The walk halts only if the answer is Up; Unknown lets it go
    // on.
    bool asks, halts;
};
void PrintTo(const HeldKeyCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Down and Up already name key codes above, hence the trailing underscores.
constexpr KeyReport Down_ = KeyReport::Down, Up_ = KeyReport::Up, Unknown_ = KeyReport::Unknown;

const HeldKeyCase kHeldKeyCases[] = {
    {"UnfocusedKeyUpHalts", true, true, false, false, false, Up_, true, true},
    {"UnfocusedKeyDownWalksOn", true, true, false, false, false, Down_, true, false},
    {"UnfocusedKeyUnknownWalksOn", true, true, false, false, false, Unknown_, true, false},
    {"FocusedNeverAsks", true, true, true, false, false, Up_, false, false},
    {"FocusBackSinceTheLastTickAsksOnce", true, true, true, true, false, Up_, true, true},
    {"FocusBackWithTheKeyStillDownWalksOn", true, true, true, true, false, Down_, true, false},
    {"FocusAwayForAMomentAsksOnce", true, true, true, false, true, Up_, true, true},
    {"HaltedAsksNothing", true, false, false, true, true, Up_, false, false},
    {"MouseControlAsksNothing", false, true, false, false, false, Up_, false, false},
};

class FollowingTheHeldKey : public ::testing::TestWithParam<HeldKeyCase> {};

INSTANTIATE_TEST_SUITE_P(Cases, FollowingTheHeldKey, ::testing::ValuesIn(kHeldKeyCases), TRowName());

} // namespace

TEST_P(FollowingTheHeldKey, HaltsAsTheKeyUpWouldOnlyWhenTheKeyIsReportedUp)
{
    const HeldKeyCase& c = GetParam();
    Walker w;
    FakeKeyboard keyboard;
    if (c.walking) {
        WalkKeyDown(w.state, Left, w.sound);
        w.keyboardTicks(1);
    }
    // Drops the "P" of the starting key press, so that only calls made by FollowTheHeldKey are
    // compared.
    w.sound.calls.clear();
    w.state.FKeysAway = c.awayLastTick;
    keyboard.focused = c.focused;
    keyboard.wereAway = c.wereAway;
    keyboard.report = c.report;

    FollowTheHeldKey(w.state, c.keyboardControl, keyboard, w.sound);

    EXPECT_EQ(keyboard.asked, c.asks ? std::vector<std::uint16_t> {Left} : std::vector<std::uint16_t> {});
    EXPECT_EQ(w.state.FStopped, c.halts || !c.walking);
    EXPECT_EQ(w.sound.calls, c.halts ? "S" : "") << "the stop rule comes with the halt";
    // The notice has to be taken even when halted or in mouse control, or an old one would cause a
    // question during a later walk.
    EXPECT_FALSE(keyboard.wereAway) << "taken in every tick";
    EXPECT_EQ(w.state.FKeysAway, !c.focused) << "kept for the next tick";
    w.keyboardTicks(1);
    // One step was made before the check and one more follows unless the walk was halted: 92 when
    // halted, 84 when walking on, 100 when it never began.
    EXPECT_EQ(w.window.left, 100 - (c.walking ? (c.halts ? 1 : 2) : 0) * 8);
}

TEST(FollowingTheHeldKeyUnderABox, AsksEveryTickUntilTheFocusIsBackThenOnceMore)
{
    Walker w;
    FakeKeyboard keyboard;
    const auto tick = [&] {
        // Asks before stepping, so a release learnt from the keyboard halts the walk without one
        // more step.
        FollowTheHeldKey(w.state, true, keyboard, w.sound);
        KeyboardTick(w.state, true, w.window);
    };
    keyboard.focused = true;
    WalkKeyDown(w.state, Right, w.sound);
    tick();
    keyboard.focused = false; // a box opens
    tick();
    tick();
    EXPECT_EQ(keyboard.asked.size(), 2u);
    keyboard.focused = true; // it closes, the key still held
    tick();
    tick();
    tick();
    EXPECT_EQ(keyboard.asked.size(), 3u) << "once after the focus came back, then the release comes to the window";
    // All six ticks moved the window: the key was reported down each time it was asked for, so the
    // walk went on under the box.
    EXPECT_EQ(w.window.left, 100 + 6 * 8);
    EXPECT_FALSE(w.state.FStopped);
}

TEST(FollowingTheHeldKeyAfterATurn, AsksForTheKeyThatSetTheDirectionAndHaltsOnlyForIt)
{
    Walker w;
    FakeKeyboard keyboard;
    WalkKeyDown(w.state, Up, w.sound);
    WalkKeyDown(w.state, Right, w.sound);
    // The focus stays at its initial false in this test, so both calls below ask for the key.
    keyboard.report = KeyReport::Down;
    FollowTheHeldKey(w.state, true, keyboard, w.sound);
    EXPECT_EQ(keyboard.asked, (std::vector<std::uint16_t> {Right})) << "Up's release does not halt a walk right";
    EXPECT_FALSE(w.state.FStopped);

    keyboard.report = KeyReport::Up;
    FollowTheHeldKey(w.state, true, keyboard, w.sound);
    EXPECT_TRUE(w.state.FStopped);
    EXPECT_EQ(w.sound.calls, "PS");
}

TEST(FollowingTheHeldKeyAfterTheFocusCameBackWhileHalted, AsksNothingOfTheNextWalk)
{
    Walker w;
    FakeKeyboard keyboard;
    keyboard.focused = false;
    // Although nothing is asked, this leaves FKeysAway set. The next call, with the focus back,
    // has to clear it and take the notice, or the walk begun after it would start with a question.
    FollowTheHeldKey(w.state, true, keyboard, w.sound); // halted: nothing to ask
    keyboard.focused = true;
    keyboard.wereAway = true;
    FollowTheHeldKey(w.state, true, keyboard, w.sound);
    WalkKeyDown(w.state, Down, w.sound);
    FollowTheHeldKey(w.state, true, keyboard, w.sound);
    EXPECT_TRUE(keyboard.asked.empty());
    EXPECT_FALSE(w.state.FStopped);
}

TEST(WalkMouse, ACursorAtRestHoldsTheCharacterAndStopsTheSound)
{
    Walker w;
    w.state.FStopped = false;
    w.sound.playing = true;
    w.window.left = -300; // wherever the window stands, off the screen too
    w.window.top = 5000;
    // The resting point is worked out from the window's own position, so it falls inside the box
    // wherever the window stands, and the tick takes the path that stops the sound.
    MouseTick(w.state, CursorAtRest(w.window), w.window, w.sound);
    EXPECT_EQ(w.window.left, -300);
    EXPECT_EQ(w.window.top, 5000);
    EXPECT_TRUE(w.window.frames.empty());
    EXPECT_EQ(w.sound.calls, "S");
}
