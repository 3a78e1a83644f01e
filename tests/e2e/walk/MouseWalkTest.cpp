// Following the mouse, chosen from the popup menu of the real program.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kDesktop = kStartedDesktop;
constexpr int kStartX = 20, kStartY = 20;
// A figure pixel inside the dead box, where the menu is opened from.
constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr int kKeyboardItem = 1, kMouseItem = 2, kExitItem = 4;

bool showsOneOf(const WindowSample& s, int first, int last)
{
    for (int f : s.frames)
        if (f >= first && f <= last)
            return true;
    return false;
}

template <class Row>
class MouseWalking : public StartedPlayerOnPath<Row> {
protected:
    using StartedPlayerOnPath<Row>::FX;
    using StartedPlayerOnPath<Row>::FPlayer;
    using StartedPlayerOnPath<Row>::FWindow;

    // Chooses a menu item; the cursor is left on the torso.
    void choose(int item)
    {
        ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY)) << "no menu";
        FPlayer->ChooseMenuItem(item);
        ASSERT_TRUE(WaitForPopupMenuClosed(FX, 5s)) << "the menu stayed";
    }

    void moveCursor(int x, int y) { FPlayer->Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

    // Samples until the window has not moved for six of the program's
    // ticks; the samples end with the resting one.
    std::vector<WindowSample> untilResting(std::chrono::milliseconds timeout)
    {
        std::vector<WindowSample> samples = SampleUntilResting(FX, FWindow, FTick, timeout, 6);
        FTick = std::max(FTick, TickOf(samples));
        return samples;
    }

    // The program's tick, as the walks so far showed it.
    std::chrono::milliseconds FTick = kNominalTick;
};

class MouseWalk : public MouseWalking<WindowPathCase> {};

INSTANTIATE_TEST_SUITE_P(Paths, MouseWalk, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(MouseWalk, WalksTowardTheCursorUntilItLiesInTheDeadBox)
{
    choose(kMouseItem);
    const WindowSample chosen = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(chosen.x, chosen.y), std::pair(kStartX, kStartY)) << "the cursor is in the dead box";
    EXPECT_EQ(chosen.frames, std::set {1});

    // Right and far down: both axes move until x reaches 188 (300 <= x + 115),
    // then only y until 420 (600 <= y + 181).
    moveCursor(300, 600);
    const std::vector<WindowSample> samples = untilResting(12s);
    const WindowSample& rest = samples.back();
    EXPECT_EQ(std::pair(rest.x, rest.y), std::pair(188, 420)) << Describe(rest);

    bool sawRightFacing = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const WindowSample& a = samples[i - 1];
        const WindowSample& s = samples[i];
        ASSERT_TRUE(s.x >= a.x && s.y >= a.y && s.x - a.x <= 8 && s.y - a.y <= 8)
            << Describe(a) << " then " << Describe(s);
        EXPECT_EQ((s.x - kStartX) % 8, 0);
        EXPECT_EQ((s.y - kStartY) % 8, 0);
        EXPECT_FALSE(showsOneOf(s, 5, 12)) << "never facing left or away: " << Describe(s);
        if (s.x < 180)
            sawRightFacing = sawRightFacing || showsOneOf(s, 1, 4);
    }
    EXPECT_TRUE(sawRightFacing) << "the side view wins while both axes move";
    EXPECT_TRUE(showsOneOf(rest, 13, 16)) << "the last steps went only down: " << Describe(rest);
    FX.SaveScreenshot(PathArtifact("mouse-caught-up"));

    const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y));
    EXPECT_EQ(later.frames, rest.frames);
}

TEST_P(MouseWalk, ChoosingKeyboardControlHaltsTheFollowing)
{
    choose(kMouseItem);
    moveCursor(900, 700);
    const std::vector<WindowSample> walked = SampleUntil(
        FX, FWindow, [](const auto& s) { return MovesIn(s) >= 5; }, 10s);
    FTick = TickOf(walked);
    const WindowSample moving = walked.back();
    EXPECT_GT(moving.x, kStartX) << Describe(moving);

    // The menu is opened where the window now is; keyboard control stops it there.
    ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY));
    FPlayer->ChooseMenuItem(kKeyboardItem);
    ASSERT_TRUE(WaitForPopupMenuClosed(FX, 5s)) << "the menu stayed";
    const WindowSample stopped = untilResting(5s).back();
    moveCursor(900, 700);
    const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(stopped.x, stopped.y)) << Describe(later);
}

TEST_P(MouseWalk, TheExitItemEndsTheProgramWithCodeZero)
{
    choose(kMouseItem);
    ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY));
    WaitForSteadyPicture(FX, WaitForPopupMenu(FX, 1s), 3s); // painted for the screenshot
    FX.SaveScreenshot(PathArtifact("mouse-menu"));
    FPlayer->ChooseMenuItem(kExitItem);
    EXPECT_EQ(FPlayer->Process().WaitForExit(5s), std::optional(0));
}

// The dead box's edges: x 50..115 and y 50..181 of the window, inclusive.
struct EdgeCase {
    const char* name;
    int x, y; // cursor, relative to the window
    int dx, dy; // the one resulting move
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

const EdgeCase kEdgeCases[] = {
    {"TopLeftCorner", 50, 50, 0, 0},          {"BottomRightCorner", 115, 181, 0, 0}, {"LeftOfTheBox", 49, 100, -8, 0},
    {"RightOfTheBox", 116, 100, 8, 0},        {"AboveTheBox", 80, 49, 0, -8},        {"BelowTheBox", 80, 182, 0, 8},
    {"AboveAndLeftOfTheBox", 49, 49, -8, -8},
};

class MouseDeadBox : public MouseWalking<std::tuple<EdgeCase, WindowPathCase>> {};

TEST_P(MouseDeadBox, OneStepBringsTheCursorInside)
{
    const EdgeCase& c = std::get<0>(GetParam());
    choose(kMouseItem);
    moveCursor(kStartX + c.x, kStartY + c.y);
    const std::vector<WindowSample> samples = untilResting(3s);
    const WindowSample& rest = samples.back();
    EXPECT_EQ(std::pair(rest.x, rest.y), std::pair(kStartX + c.dx, kStartY + c.dy)) << Describe(rest);
    if (c.dx == 0 && c.dy == 0) {
        EXPECT_EQ(rest.frames, std::set {1}) << "nothing moved, so the frame stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, MouseDeadBox,
                         ::testing::Combine(::testing::ValuesIn(kEdgeCases), ::testing::ValuesIn(kWindowPaths)),
                         [](const auto& info) { return PathRowName(info); });

} // namespace
