// The character on composited desktops, as the screen shows it: under
// Weston with XWayland, which draws an X window's whole rectangle whatever
// its shape says, and on Xvfb with a compositing manager (picom) that stops
// and starts again while the program runs. Around the figure the desktop
// shows; the bounding shape stays, so clicks there still fall through.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"
#include "tests/support/Waiting.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::uint32_t kDesktop = kStartedDesktop;
constexpr int kBoxWidth = 189, kBoxHeight = 271;
// Weston draws its own soft shadow behind a window, reaching this far into
// the window's rectangle; through the transparent pixels it darkens the
// desktop there.
constexpr int kShadowReach = 40;

int Depth(XSession& Session, Window Target)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(Session.Connection(), Target, &attributes) ? attributes.depth : 0;
}

// The desktop's colour, darkened by a compositor's shadow: its hue, not the
// window's own grey or white.
bool DesktopUnderShadow(std::uint32_t Shown)
{
    const std::uint32_t red = Shown >> 16, green = (Shown >> 8) & 0xFF, blue = Shown & 0xFF;
    return green == 0 && red == blue && red >= 0x60;
}

// The window's box on Weston's screen against a frame: its picture inside
// the outline, the desktop everywhere else, under Weston's shadow near the
// box's edges.
PictureCheck CompareOnWeston(XSession& Session, int WindowX, int WindowY, int Frame)
{
    const FrameArt& art = FrameArt::Get();
    const ScreenArea area = GrabScreen(Session, WindowX, WindowY, kBoxWidth, kBoxHeight);
    PictureCheck check;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const int wx = x - WindowX, wy = y - WindowY;
            const std::uint32_t shown = area.At(x, y);
            const bool nearEdge = std::min({wx, wy, kBoxWidth - 1 - wx, kBoxHeight - 1 - wy}) < kShadowReach;
            const bool figure = art.InOutline(Frame, wx, wy);
            const std::uint32_t expected = figure ? art.Colour(Frame, wx, wy) : kDesktop;
            ++check.compared;
            if (shown == expected || (!figure && nearEdge && DesktopUnderShadow(shown)))
                continue;
            if (++check.mismatches <= 5) {
                char line[96];
                std::snprintf(line, sizeof line, "(%d, %d) shows 0x%06X not 0x%06X; ", wx, wy, shown, expected);
                check.firstMismatches += line;
            }
        }
    if (area.pixels.empty())
        check.firstMismatches = "no screenshot";
    return check;
}

PictureCheck WaitForFrameOnWeston(XSession& Session, int WindowX, int WindowY, int Frame)
{
    PictureCheck check;
    WaitFor(
        [&] {
            check = CompareOnWeston(Session, WindowX, WindowY, Frame);
            return check.compared > 0 && check.mismatches == 0;
        },
        std::chrono::seconds(5), std::chrono::milliseconds(100));
    return check;
}

// The one frame of a resting sample: back and front views share outlines,
// the side views that walking right shows do not.
int FrameOf(const WindowSample& Sample)
{
    return Sample.frames.size() == 1 ? *Sample.frames.begin() : 0;
}

// Holds the key until the window has made that many moves, sampling it.
std::vector<WindowSample> Walk(PlayerSession& Player, XSession& Session, Window Character, const char* Key, int Moves)
{
    Player.Xdotool(std::string("keydown ") + Key);
    std::vector<WindowSample> samples = SampleUntil(
        Session, Character, [&](const std::vector<WindowSample>& s) { return MovesIn(s) >= Moves; },
        std::chrono::seconds(15));
    Player.Xdotool(std::string("keyup ") + Key);
    return samples;
}

class OnWeston : public ::testing::TestWithParam<WindowPathCase> {
protected:
    void SetUp() override
    {
        FPlayer = std::make_unique<PlayerSession>(FX, WindowPathEnvironment(GetParam()));
        // Without a seat Weston gives a new window the focus only now and
        // then, and takes back any other client gives it: the start dialog
        // is closed as a window manager's close button does, which cancels it.
        const Window dialog = FX.WaitForWindow(PlayerSession::DialogTitle, std::chrono::seconds(10));
        ASSERT_NE(dialog, 0u) << "the start dialog did not appear";
        RequestClose(FX, dialog);
        FWindow = WaitForCharacterWindow(FX, std::chrono::seconds(5));
        ASSERT_NE(FWindow, 0u) << "the character window did not appear after the start dialog closed";
    }

    XSession FX {XSession::OnWeston {kDesktop}};
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};

INSTANTIATE_TEST_SUITE_P(Paths, OnWeston, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(OnWeston, TheDesktopShowsAroundTheFigure)
{
    EXPECT_EQ(Depth(FX, FWindow), 32) << "a window with alpha";
    const auto [x, y] = FX.Position(FWindow);
    const PictureCheck check = WaitForFrameOnWeston(FX, x, y, 1);
    FX.SaveScreenshot(ArtifactPath(std::string("weston-first-frame-") + GetParam().Name + ".png"));
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
}

// Xvfb with picom running from before the program starts, with no window
// manager and with openbox.
using CompositedRow = std::tuple<DesktopCase, WindowPathCase>;

class OnCompositingManager : public StartedPlayerOnPath<CompositedRow> {
protected:
    OnCompositingManager() : StartedPlayerOnPath<CompositedRow>(std::get<0>(GetParam()).Manager) {}

    // A screenshot's file, named after the row so that each is kept.
    std::string Artifact(const std::string& Stem) const
    {
        return ArtifactPath(Stem + "-" + std::get<0>(GetParam()).Name + "-" + std::get<1>(GetParam()).Name + ".png");
    }

    void BeforeStart() override { ASSERT_TRUE(FX.StartCompositingManager()) << "picom did not start"; }

    // The character window once it is there with this depth: it is made anew
    // when a compositing manager comes or goes.
    Window CharacterWindowOfDepth(int Wanted)
    {
        Window found = 0;
        WaitFor(
            [&] {
                found = WaitForCharacterWindow(FX, std::chrono::milliseconds(200));
                return found != 0 && Depth(FX, found) == Wanted;
            },
            std::chrono::seconds(10), std::chrono::milliseconds(50));
        return found != 0 && Depth(FX, found) == Wanted ? found : 0;
    }

    // Shape, picture and click-through of the first frame, as on a desktop
    // without a compositor.
    void ExpectTheFirstFrame(Window Character, const std::string& Stem)
    {
        const auto [x, y] = FX.Position(Character);
        EXPECT_EQ(PixelsOf(FX.BoundingShape(Character)), FrameArt::Get().Outline(1)) << "the X shape stays";
        const PictureCheck check = WaitForFrameOnScreen(FX, x, y, 1, kDesktop, std::chrono::seconds(5));
        FX.SaveScreenshot(Artifact(Stem));
        EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
        // The box's top-left corner lies outside the figure.
        WindowUnderPointer(FX, x + 2, y + 2);
        EXPECT_FALSE(PointerOn(FX, Character)) << "a click beside the figure falls through";
        WindowUnderPointer(FX, x + 82, y + 120);
        EXPECT_TRUE(PointerOn(FX, Character)) << "a click on the figure reaches it";
    }
};

INSTANTIATE_TEST_SUITE_P(DesktopsAndPaths, OnCompositingManager,
                         ::testing::Combine(::testing::ValuesIn(kDesktops), ::testing::ValuesIn(kWindowPaths)),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(OnCompositingManager, TheWindowHasAlphaAndTheDesktopShowsAroundTheFigure)
{
    EXPECT_EQ(Depth(FX, FWindow), 32);
    ExpectTheFirstFrame(FWindow, "picom-first-frame");
}

TEST_P(OnCompositingManager, TheWindowIsMadeAnewWhenTheCompositingManagerStopsAndStarts)
{
    ASSERT_TRUE(FX.StopCompositingManager());
    const Window opaque = CharacterWindowOfDepth(24);
    ASSERT_NE(opaque, 0u) << "no 24-bit window after picom stopped";
    ExpectTheFirstFrame(opaque, "picom-stopped");

    ASSERT_TRUE(FX.StartCompositingManager());
    const Window translucent = CharacterWindowOfDepth(32);
    ASSERT_NE(translucent, 0u) << "no 32-bit window after picom started again";
    ExpectTheFirstFrame(translucent, "picom-started-again");
    ASSERT_TRUE(WaitForFocus(FX, translucent, std::chrono::seconds(3)));
    // The keys still steer the window made anew, and its frames, kept in the
    // server with their alpha, show as they are.
    const std::vector<WindowSample> walk = Walk(*FPlayer, FX, translucent, "Right", 3);
    ASSERT_GE(MovesIn(walk), 3) << "the walk did not start";
    const WindowSample rest = SampleUntilResting(FX, translucent, TickOf(walk), std::chrono::seconds(10)).back();
    ASSERT_NE(FrameOf(rest), 0) << Describe(rest);
    const PictureCheck walked =
        WaitForFrameOnScreen(FX, rest.x, rest.y, FrameOf(rest), kDesktop, std::chrono::seconds(5));
    FX.SaveScreenshot(Artifact("picom-after-walk"));
    EXPECT_EQ(walked.mismatches, 0) << Describe(rest) << ": " << walked.firstMismatches;
}

} // namespace
