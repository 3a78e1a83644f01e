// Following the mouse, chosen from the popup menu of the real program.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/WindowPaths.h"

#include <thread>

namespace {

constexpr std::uint32_t kDesktop = kStartedDesktop;
constexpr int kStartX = 20, kStartY = 20;
// A figure pixel inside the dead box, where the menu is opened from.
constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr int kKeyboardItem = 1, kMouseItem = 2, kExitItem = 4;

std::string describe(const WindowSample& s)
{
    std::string frames;
    for (int f : s.frames)
        frames += " Rgn" + std::to_string(f);
    return "at (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") showing"
           + (frames.empty() ? " no frame" : frames);
}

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
    }

    void moveCursor(int x, int y) { FPlayer->Xdotool("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

    // Samples until the window has not moved for a while; the samples end
    // with the resting one.
    std::vector<WindowSample> untilResting(std::chrono::milliseconds timeout)
    {
        std::vector<WindowSample> samples {SampleWindow(FX, FWindow)};
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        auto lastMove = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline && std::chrono::steady_clock::now() - lastMove < 600ms) {
            std::this_thread::sleep_for(10ms);
            samples.push_back(SampleWindow(FX, FWindow));
            const WindowSample& a = samples[samples.size() - 2];
            const WindowSample& b = samples.back();
            if (a.x != b.x || a.y != b.y || a.frames != b.frames)
                lastMove = b.when;
        }
        return samples;
    }
};

class MouseWalk : public MouseWalking<WindowPathCase> {};

INSTANTIATE_TEST_SUITE_P(Paths, MouseWalk, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(MouseWalk, WalksTowardTheCursorUntilItLiesInTheDeadBox)
{
    choose(kMouseItem);
    std::this_thread::sleep_for(400ms);
    const WindowSample chosen = SampleWindow(FX, FWindow);
    EXPECT_EQ(std::pair(chosen.x, chosen.y), std::pair(kStartX, kStartY)) << "the cursor is in the dead box";
    EXPECT_EQ(chosen.frames, std::set {1});

    // Right and far down: both axes move until x reaches 188 (300 <= x + 115),
    // then only y until 420 (600 <= y + 181).
    moveCursor(300, 600);
    const std::vector<WindowSample> samples = untilResting(12s);
    const WindowSample& rest = samples.back();
    EXPECT_EQ(std::pair(rest.x, rest.y), std::pair(188, 420)) << describe(rest);

    bool sawRightFacing = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const WindowSample& a = samples[i - 1];
        const WindowSample& s = samples[i];
        ASSERT_TRUE(s.x >= a.x && s.y >= a.y && s.x - a.x <= 8 && s.y - a.y <= 8)
            << describe(a) << " then " << describe(s);
        EXPECT_EQ((s.x - kStartX) % 8, 0);
        EXPECT_EQ((s.y - kStartY) % 8, 0);
        EXPECT_FALSE(showsOneOf(s, 5, 12)) << "never facing left or away: " << describe(s);
        if (s.x < 180)
            sawRightFacing = sawRightFacing || showsOneOf(s, 1, 4);
    }
    EXPECT_TRUE(sawRightFacing) << "the side view wins while both axes move";
    EXPECT_TRUE(showsOneOf(rest, 13, 16)) << "the last steps went only down: " << describe(rest);
    FX.SaveScreenshot(ArtifactPath("mouse-caught-up.png"));

    std::this_thread::sleep_for(500ms);
    const WindowSample later = SampleWindow(FX, FWindow);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y));
    EXPECT_EQ(later.frames, rest.frames);
}

TEST_P(MouseWalk, ChoosingKeyboardControlHaltsTheFollowing)
{
    choose(kMouseItem);
    moveCursor(900, 700);
    std::this_thread::sleep_for(600ms);
    const WindowSample moving = SampleWindow(FX, FWindow);
    EXPECT_GT(moving.x, kStartX) << describe(moving);

    // The menu is opened where the window now is; keyboard control stops it there.
    ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY));
    FPlayer->ChooseMenuItem(kKeyboardItem);
    std::this_thread::sleep_for(250ms);
    const WindowSample stopped = SampleWindow(FX, FWindow);
    moveCursor(900, 700);
    std::this_thread::sleep_for(600ms);
    const WindowSample later = SampleWindow(FX, FWindow);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(stopped.x, stopped.y)) << describe(later);
}

TEST_P(MouseWalk, TheExitItemEndsTheProgramWithCodeZero)
{
    choose(kMouseItem);
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY));
    std::this_thread::sleep_for(200ms); // let the menu paint for the screenshot
    FX.SaveScreenshot(ArtifactPath("mouse-menu.png"));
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
    std::this_thread::sleep_for(300ms);
    moveCursor(kStartX + c.x, kStartY + c.y);
    const std::vector<WindowSample> samples = untilResting(3s);
    const WindowSample& rest = samples.back();
    EXPECT_EQ(std::pair(rest.x, rest.y), std::pair(kStartX + c.dx, kStartY + c.dy)) << describe(rest);
    if (c.dx == 0 && c.dy == 0) {
        EXPECT_EQ(rest.frames, std::set {1}) << "nothing moved, so the frame stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, MouseDeadBox,
                         ::testing::Combine(::testing::ValuesIn(kEdgeCases), ::testing::ValuesIn(kWindowPaths)),
                         [](const auto& info) { return PathRowName(info); });

} // namespace
