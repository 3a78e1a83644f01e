// The character window as the X server and the screen show it, right after
// the start dialog has been cancelled.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/Watching.h"
#include "tests/e2e/support/WindowPaths.h"
#include "tests/support/Waiting.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace {

// The colour that the picture check expects wherever the figure does not cover its box.
constexpr std::uint32_t kDesktop = kStartedDesktop;
// Added to a picture pixel these give its place on the screen: the torso pixel (82, 120) is probed
// at (102, 140).
constexpr int kStartX = 20, kStartY = 20;

// Key-colour pixels with figure pixels on all four sides: the holes of the
// checkered shadow.
std::vector<std::pair<int, int>> shadowHoles(int frame)
{
    const FrameArt& art = FrameArt::Get();
    std::vector<std::pair<int, int>> holes;
    // Both loops leave out the outermost pixels, since each candidate needs a neighbour on all
    // four sides. The holes come out row by row, so the first one is the leftmost of the topmost
    // row that has any.
    for (int y = 1; y + 1 < FrameArt::Height; ++y)
        for (int x = 1; x + 1 < FrameArt::Width; ++x)
            if (!art.InOutline(frame, x, y) && art.InOutline(frame, x - 1, y) && art.InOutline(frame, x + 1, y)
                && art.InOutline(frame, x, y - 1) && art.InOutline(frame, x, y + 1))
                holes.emplace_back(x, y);
    return holes;
}

// Picks evenly spaced elements, the first and the last among them: 8 out of 20 gives the indices
// 0, 2, 5, 8, 10, 13, 16 and 19. A count of 1 picks the first element, and a list shorter than the
// count yields some elements more than once.
template <class T>
std::vector<T> spreadPick(const std::vector<T>& all, std::size_t count)
{
    std::vector<T> picked;
    // The emptiness test must come before the body, where size() - 1 would wrap around on an empty
    // list.
    for (std::size_t i = 0; i < count && !all.empty(); ++i)
        picked.push_back(all[i * (all.size() - 1) / std::max<std::size_t>(count - 1, 1)]);
    return picked;
}

// A figure pixel near the middle of the figure, inside the mouse's dead box.
const std::pair<int, int> kTorso {82, 120};

class CharacterWindow : public StartedPlayerOnPath<WindowPathCase> {
protected:
};

INSTANTIATE_TEST_SUITE_P(Paths, CharacterWindow, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(CharacterWindow, AppearsAtItsPlaceWithItsSizeAndNoBorder)
{
    EXPECT_EQ(FX.Position(FWindow), std::pair(kStartX, kStartY));
    XWindowAttributes attributes;
    // Fatal on failure, because the attributes would be read uninitialised below.
    ASSERT_TRUE(XGetWindowAttributes(FX.Connection(), FWindow, &attributes));
    EXPECT_EQ(attributes.width, 189);
    EXPECT_EQ(attributes.height, 271);
    EXPECT_EQ(attributes.border_width, 0);
}

TEST_P(CharacterWindow, AsksToStayAboveOtherWindows)
{
    const std::vector<std::string> state = FX.WindowState(FWindow);
    EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end());
}

TEST_P(CharacterWindow, HasTheOutlineOfTheFirstFrame)
{
    EXPECT_EQ(PixelsOf(FX.BoundingShape(FWindow)), FrameArt::Get().Outline(1));
}

TEST_P(CharacterWindow, ShowsTheFirstPictureInsideItsOutlineAndTheDesktopAround)
{
    const PictureCheck check = WaitForFrameOnScreen(FX, kStartX, kStartY, 1, kDesktop, 3s);
    // Saved before the expectations, so the picture is there whichever way they turn out.
    FX.SaveScreenshot(PathArtifact("window-first-frame"));
    // No mismatches would also be the result of comparing nothing, so the count must be the whole
    // box, 51219 pixels.
    EXPECT_EQ(check.compared, 189 * 271);
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
}

TEST_P(CharacterWindow, StandsStillOnTheFirstFrameUntilSteered)
{
    const WindowSample before = SampleWindow(FX, FWindow);
    const WindowSample after = AfterQuietTicks(FX, FWindow, kNominalTick, 10);
    EXPECT_EQ(std::pair(before.x, before.y), std::pair(kStartX, kStartY));
    EXPECT_EQ(std::pair(after.x, after.y), std::pair(kStartX, kStartY));
    // The frames are a set because one outline can fit several; here frame 1 must be the sole
    // match.
    EXPECT_EQ(after.frames, std::set {1});
}

TEST_P(CharacterWindow, TheServerFindsTheWindowOnlyUnderFigurePixels)
{
    const FrameArt& art = FrameArt::Get();
    const auto holes = shadowHoles(1);
    // With too few holes the loops below would probe the same pixels again, or with none pass
    // without testing anything.
    ASSERT_GE(holes.size(), 20u) << "the first frame's shadow should be checkered";
    for (auto [x, y] : spreadPick(holes, 8))
        EXPECT_EQ(WindowUnderPointer(FX, kStartX + x, kStartY + y), Window(None)) << "hole at " << x << ", " << y;
    // The shadow's black pixels beside the holes, and the figure itself.
    std::vector<std::pair<int, int>> figure {kTorso};
    // The right-hand neighbour of a hole is a figure pixel by the way shadowHoles chooses them.
    for (auto [x, y] : spreadPick(holes, 4))
        figure.emplace_back(x + 1, y);
    for (auto [x, y] : figure) {
        ASSERT_TRUE(art.InOutline(1, x, y));
        EXPECT_EQ(WindowUnderPointer(FX, kStartX + x, kStartY + y), FWindow) << "figure at " << x << ", " << y;
    }
    // Key colour outside the figure and the box beyond the picture.
    for (auto [x, y] : {std::pair {0, 0}, {164, 0}, {0, 230}, {170, 100}, {100, 260}, {188, 270}}) {
        // Checks the hand-picked point against the art first, so that a failure of the next line
        // speaks of the window's shape and not of a badly chosen point.
        ASSERT_FALSE(art.InOutline(1, x, y));
        EXPECT_EQ(WindowUnderPointer(FX, kStartX + x, kStartY + y), Window(None)) << "outside at " << x << ", " << y;
    }
}

TEST_P(CharacterWindow, AClickOnAShadowHoleReachesTheDesktopAndOneOnTheFigureOpensTheSoundDialog)
{
    Display* display = FX.Connection();
    XSelectInput(display, DefaultRootWindow(display), ButtonPressMask);
    // xdotool clicks over a connection of its own, so the server must have handled the selection
    // before the click is sent.
    XSync(display, False);
    const auto [hx, hy] = shadowHoles(1).front();
    FPlayer->Xdotool("mousemove " + std::to_string(kStartX + hx) + " " + std::to_string(kStartY + hy) + " click 1");

    bool desktopGotIt = false;
    WaitFor(
        [&] {
            XEvent event;
            // Takes every queued press without blocking. A press reported on the root window with
            // no subwindow had no child window under the pointer, which tells the desktop's click
            // from one on the character.
            while (XCheckTypedWindowEvent(display, DefaultRootWindow(display), ButtonPress, &event))
                desktopGotIt = event.xbutton.subwindow == None;
            return desktopGotIt;
        },
        2s);
    EXPECT_TRUE(desktopGotIt);
    // The hole is clicked before the figure, as a dialog already opened by the figure would spoil
    // this check.
    EXPECT_EQ(FX.WaitForWindow(PlayerSession::DialogTitle, 500ms), Window(0));

    FPlayer->Xdotool("mousemove " + std::to_string(kStartX + kTorso.first) + " "
                     + std::to_string(kStartY + kTorso.second) + " click 1");
    EXPECT_NE(FX.WaitForWindow(PlayerSession::DialogTitle, 3s), Window(0));
}

TEST_P(CharacterWindow, ClosingTheWindowEndsTheProgramWithCodeZero)
{
    RequestClose(FX, FWindow);
    // An empty optional does not equal optional(0), so a missing exit code fails just as a wrong
    // one does.
    EXPECT_EQ(FPlayer->Process().WaitForExit(5s), std::optional(0));
}

TEST_P(CharacterWindow, TheExitItemOfTheMenuEndsTheProgramWithCodeZero)
{
    // The point is given within the window, without the start place that the clicks by xdotool
    // add.
    ASSERT_TRUE(FPlayer->OpenMenuAt(kTorso.first, kTorso.second));
    WaitForSteadyPicture(FX, WaitForPopupMenu(FX, 1s), 3s); // painted for the screenshot
    FX.SaveScreenshot(PathArtifact("window-menu"));
    // The item is chosen by number, so a change to the menu's order has to be followed here.
    FPlayer->ChooseMenuItem(4);
    EXPECT_EQ(FPlayer->Process().WaitForExit(5s), std::optional(0));
}

// With a window manager, which is what honours "stay above".
class CharacterWindowManaged : public StartedPlayerOnPath<WindowPathCase> {
protected:
    CharacterWindowManaged() : StartedPlayerOnPath(XSession::WindowManager::Openbox) {}
};

INSTANTIATE_TEST_SUITE_P(Paths, CharacterWindowManaged, ::testing::ValuesIn(kWindowPaths),
                         [](const auto& info) { return PathRowName(info); });

TEST_P(CharacterWindowManaged, StaysAboveAWindowRaisedOverIt)
{
    // Figure pixels show the picture; everything else in the box now shows
    // the covering window beneath.
    const CoverCheck check = CoverTheCharacter(FX, FWindow, PathArtifact("window-managed-above"));
    EXPECT_EQ(check.failure, "");
    // Staying on top must not cost the window its place.
    EXPECT_EQ(check.position, std::pair(kStartX, kStartY));
    // Read after the covering: a window manager keeps this property itself, so the atom must have
    // outlasted the other window being raised.
    const std::vector<std::string> state = FX.WindowState(FWindow);
    EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE"), state.end());
}

} // namespace
