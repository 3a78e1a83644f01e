// Steering with the keyboard: the real program on Xvfb, driven with xdotool
// and watched through the window's position and X shape.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"
#include "tests/support/Waiting.h"

#include <X11/extensions/shape.h>

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kDesktop = kStartedDesktop;
constexpr int kStartX = 20, kStartY = 20;

struct WalkCase {
    const char* name;
    const char* before; // xdotool arguments run first, or ""
    const char* key; // as xdotool names it
    int dx, dy; // direction of travel
    std::array<int, 4> cycle; // frames for phases 0..3
};

// ctest lists a case by its name, not its bytes.
void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr std::array<int, 4> kRight {1, 2, 3, 4}, kLeft {5, 6, 7, 8}, kUp {9, 10, 11, 12}, kDown {13, 14, 15, 16};

const WalkCase kWalkCases[] = {
    {"LeftArrow", "", "Left", -1, 0, kLeft},
    {"RightArrow", "", "Right", 1, 0, kRight},
    {"UpArrow", "", "Up", 0, -1, kUp},
    {"DownArrow", "", "Down", 0, 1, kDown},
    {"ShiftWithLeftArrow", "", "shift+Left", -1, 0, kLeft},
    {"KeypadFourNumLockOff", "", "KP_Left", -1, 0, kLeft},
    {"KeypadSixNumLockOff", "", "KP_Right", 1, 0, kRight},
    {"KeypadEightNumLockOn", "key Num_Lock", "KP_8", 0, -1, kUp},
    {"KeypadTwoNumLockOn", "key Num_Lock", "KP_2", 0, 1, kDown},
};

template <class Row>
class KeyboardWalking : public StartedPlayerOnPath<Row> {
protected:
    using StartedPlayerOnPath<Row>::FX;
    using StartedPlayerOnPath<Row>::FPlayer;
    using StartedPlayerOnPath<Row>::FWindow;

    // Holds the key for this many of the program's steps, sampling the window all the time.
    std::vector<WindowSample> hold(const std::string& key, int steps)
    {
        std::vector<WindowSample> samples = HoldForMoves(*FPlayer, FX, key, steps);
        FTick = TickOf(samples);
        return samples;
    }

    // The window after a release, once a tick already under way has passed.
    WindowSample settled() { return SampleUntilResting(FX, FWindow, FTick, 5s).back(); }

    // The program's tick, as the last walk showed it.
    std::chrono::milliseconds FTick = kNominalTick;
};

class KeyboardWalk : public KeyboardWalking<std::tuple<WalkCase, WindowPathCase>> {};

// Steps taken along the case's direction; -1 when the window left its axis
// or moved by something other than whole steps.
int stepsOf(const WalkCase& c, const WindowSample& s)
{
    const int along = (s.x - kStartX) * c.dx + (s.y - kStartY) * c.dy;
    const int across = c.dx != 0 ? s.y - kStartY : s.x - kStartX;
    return across == 0 && along >= 0 && along % 8 == 0 ? along / 8 : -1;
}

TEST_P(KeyboardWalk, MovesInWholeStepsThroughTheWalkCycleAndHaltsOnRelease)
{
    const WalkCase& c = std::get<0>(GetParam());
    if (*c.before != '\0')
        FPlayer->Xdotool(c.before);
    const auto pressed = std::chrono::steady_clock::now();
    const std::vector<WindowSample> samples = hold(c.key, 12);

    // Each sample: whole steps along the axis only, never back, and the
    // frame of the phase those steps give (the first tick after the press is
    // phase 1). A sample taken between a tick's reshape and its move shows
    // the next phase at the old place.
    int previous = 0, stepsAt800ms = 0;
    for (const WindowSample& s : samples) {
        const int steps = stepsOf(c, s);
        ASSERT_GE(steps, previous) << Describe(s);
        previous = steps;
        if (s.when - pressed <= 800ms)
            stepsAt800ms = steps;
        const int now = c.cycle[std::size_t(steps % 4)], next = c.cycle[std::size_t((steps + 1) % 4)];
        const bool expected =
            steps == 0 ? (s.frames.count(1) || s.frames.count(next)) : (s.frames.count(now) || s.frames.count(next));
        EXPECT_TRUE(expected) << Describe(s) << " after " << steps << " steps";
    }

    const WindowSample rest = settled();
    const int steps = stepsOf(c, rest);
    EXPECT_GE(steps, 5) << "at least 40 px while held; " << Describe(rest);
    EXPECT_LE(steps, 14) << Describe(rest);
    EXPECT_GT(steps, stepsAt800ms) << "still walking once the key repeats";
    EXPECT_TRUE(rest.frames.count(c.cycle[std::size_t(steps % 4)])) << Describe(rest);

    const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y)) << "halted after the release";
    EXPECT_EQ(later.frames, rest.frames);

    // The picture is that of the resting phase, which tells apart the two
    // frames of the back and front views that share an outline.
    const PictureCheck picture =
        WaitForFrameOnScreen(FX, rest.x, rest.y, c.cycle[std::size_t(steps % 4)], kDesktop, 2s);
    FX.SaveScreenshot(PathArtifact(std::string("walk-") + c.name));
    EXPECT_GT(picture.compared, 0);
    EXPECT_EQ(picture.mismatches, 0) << picture.firstMismatches;

    // Pressing again goes on from the next phase.
    hold(c.key, 4);
    const WindowSample again = settled();
    const int total = stepsOf(c, again);
    EXPECT_GT(total, steps) << Describe(again);
    EXPECT_TRUE(again.frames.count(c.cycle[std::size_t(total % 4)])) << Describe(again) << " after " << total;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardWalk,
                         ::testing::Combine(::testing::ValuesIn(kWalkCases), ::testing::ValuesIn(kWindowPaths)),
                         [](const auto& info) { return PathRowName(info); });

class KeyboardTurn : public KeyboardWalking<WindowPathCase> {};

INSTANTIATE_TEST_SUITE_P(Paths, KeyboardTurn, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(KeyboardTurn, ASecondKeyTurnsTheWalkAndReleasingTheFirstKeepsItGoing)
{
    const auto until = [&](auto done) { return SampleUntil(FX, FWindow, done, 10s); };
    FPlayer->Xdotool("keydown Down");
    FTick = TickOf(until([](const auto& s) { return s.back().y >= kStartY + 5 * 8; }));
    FPlayer->Xdotool("keydown Right");
    const WindowSample turned = until([](const auto& s) { return s.back().x >= kStartX + 3 * 8; }).back();
    FPlayer->Xdotool("keyup Down");
    const WindowSample goingOn = until([&](const auto& s) { return s.back().x >= turned.x + 5 * 8; }).back();
    FPlayer->Xdotool("keyup Right");
    const WindowSample rest = settled();

    EXPECT_GT(turned.y, kStartY) << Describe(turned);
    EXPECT_GT(turned.x, kStartX) << Describe(turned);
    EXPECT_EQ(goingOn.y, turned.y) << "no more steps down once turned";
    EXPECT_GE(goingOn.x, turned.x + 16) << Describe(goingOn);
    EXPECT_EQ((rest.x - kStartX) % 8, 0);
    EXPECT_EQ((rest.y - kStartY) % 8, 0);
    for (const WindowSample& s : {goingOn, rest}) {
        bool rightFacing = false;
        for (int f : kRight)
            rightFacing = rightFacing || s.frames.count(f);
        EXPECT_TRUE(rightFacing) << Describe(s);
    }
    const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y));
}

// Between two steps the screen shows the frame the window's shape is, whole:
// its picture inside the outline and the desktop beside it, nothing of an
// earlier frame and nothing left unpainted. Under a window manager the frame
// around the window follows its shape a moment later; only moments when it
// has caught up are compared (the screen then holds what the user sees).
class WalkPictures : public StartedPlayer<::testing::TestWithParam<DesktopCase>> {
protected:
    WalkPictures() : StartedPlayer(GetParam().Manager) { FEnvironment = WindowPathEnvironment(kWindowPaths[0]); }

    // The top-level window holding the character: the window manager's frame, or itself.
    Window TopLevel()
    {
        Display* display = FX.Connection();
        Window w = FWindow;
        for (;;) {
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, w, &root, &parent, &children, &count))
                return w;
            if (children != nullptr)
                XFree(children);
            if (parent == root)
                return w;
            w = parent;
        }
    }

    struct Shot {
        bool caughtUp = false; // the frame around the window has the window's shape and place
        int x = 0, y = 0;
        std::set<int> frames;
        int compared = 0;
        std::string mismatches; // empty when one of the frames matched
    };

    // The window's shape, place and pixels at one moment, under a server grab.
    Shot Take(Window top)
    {
        Display* display = FX.Connection();
        XGrabServer(display);
        const std::vector<ShapeRect> shape = FX.BoundingShape(FWindow);
        const auto [x, y] = FX.Position(FWindow);
        const std::vector<ShapeRect> outer = top == FWindow ? shape : FX.BoundingShape(top);
        const auto [outerX, outerY] = FX.Position(top);
        const ScreenArea area = GrabScreen(FX, x, y, 189, 271);
        XUngrabServer(display);
        XFlush(display);

        Shot shot;
        shot.x = x;
        shot.y = y;
        std::vector<std::pair<int, int>> seen = PixelsOf(shape), around = PixelsOf(outer);
        for (auto& [px, py] : around) {
            px += outerX - x;
            py += outerY - y;
        }
        std::sort(around.begin(), around.end());
        shot.caughtUp = seen == around;
        shot.frames = FrameArt::Get().FramesWithOutline(seen);
        if (!shot.caughtUp || shot.frames.empty())
            return shot;
        const FrameArt& art = FrameArt::Get();
        for (const int frame : shot.frames) {
            std::string wrong;
            int mismatches = 0;
            shot.compared = 0;
            for (int py = area.top; py < area.top + area.height; ++py)
                for (int px = area.left; px < area.left + area.width; ++px) {
                    const int wx = px - x, wy = py - y;
                    const std::uint32_t expected =
                        art.InOutline(frame, wx, wy) ? art.Colour(frame, wx, wy) : kStartedDesktop;
                    ++shot.compared;
                    if (area.At(px, py) != expected && ++mismatches <= 3)
                        wrong += "(" + std::to_string(wx) + ", " + std::to_string(wy) + ") ";
                }
            if (mismatches == 0)
                return shot;
            shot.mismatches += "Rgn" + std::to_string(frame) + ": " + std::to_string(mismatches) + " pixels, " + wrong;
        }
        return shot;
    }
};

INSTANTIATE_TEST_SUITE_P(Desktops, WalkPictures, ::testing::ValuesIn(kDesktops),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_P(WalkPictures, EveryStepShowsItsFrameWhole)
{
    const Window top = TopLevel();
    std::vector<Shot> compared;
    std::set<int> places;
    FPlayer->Xdotool("keydown Right");
    WaitFor(
        [&] {
            const Shot shot = Take(top);
            if (shot.caughtUp && !shot.frames.empty()) {
                compared.push_back(shot);
                places.insert(shot.x);
            }
            return places.size() >= 12;
        },
        20s, 5ms);
    FPlayer->Xdotool("keyup Right");

    ASSERT_GE(places.size(), 8u) << "too few steps seen to tell";
    for (const Shot& shot : compared) {
        EXPECT_GT(shot.compared, 0);
        EXPECT_EQ(shot.mismatches, "") << "at (" << shot.x << ", " << shot.y << ")";
    }
}

} // namespace
