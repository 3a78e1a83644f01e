// The character on a desktop with a window manager (openbox) and with none:
// it must behave the same on both. The keyboard focus goes to the start
// dialog and then to the character wherever the pointer is, a move made from
// outside is kept by the next step, and the character stays above a window
// that comes to cover it.
#include <gtest/gtest.h>

#include "tests/e2e/support/StartedPlayer.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr int kStartX = 20, kStartY = 20;

struct DesktopCase {
    const char* name;
    XSession::WindowManager wm;
};
void PrintTo(const DesktopCase& c, std::ostream* os)
{
    *os << c.name;
}

class OnADesktop : public StartedPlayer<::testing::TestWithParam<DesktopCase>> {
protected:
    OnADesktop() : StartedPlayer(GetParam().wm) {}

    // Far from where the dialog and the character appear: without a window
    // manager the focus would follow the pointer there.
    void BeforeStart() override { RunWithDisplay(FX, "xdotool mousemove 1010 750"); }

    // Holds the key for this many of the program's steps; false when the
    // steps did not come. Returns once a tick under way has passed.
    bool hold(const std::string& key, int steps)
    {
        const std::vector<WindowSample> samples = HoldForMoves(*FPlayer, FX, key, steps, 5s);
        FTick = TickOf(samples);
        SampleUntilResting(FX, FWindow, FTick, 5s);
        return MovesIn(samples) >= steps;
    }

    // The program's tick, as the last walk showed it.
    std::chrono::milliseconds FTick = kNominalTick;
};

TEST_P(OnADesktop, KeysSteerAndHaltTheCharacterWithThePointerElsewhere)
{
    hold("Right", 6);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, kStartX) << "the key did not reach the character";
    EXPECT_EQ(y, kStartY);
    const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(x, y)) << "the release did not halt the walk";
}

TEST_P(OnADesktop, KeysReachTheCharacterAgainAfterTheSoundDialogItsClickOpened)
{
    FPlayer->Xdotool("mousemove " + std::to_string(kStartX + 82) + " " + std::to_string(kStartY + 120) + " click 1");
    const Window dialog = FX.WaitForWindow(PlayerSession::DialogTitle, 5s);
    ASSERT_NE(dialog, Window(0));
    ASSERT_TRUE(WaitForFocus(FX, dialog, 3s)) << "the sound dialog did not take the keyboard focus";
    FPlayer->Xdotool("key Escape");
    ASSERT_TRUE(FPlayer->WaitForDialogClosed(3s)) << "the sound dialog stayed";
    FPlayer->Xdotool("mousemove 1010 750");
    // The focus comes back to the character, wherever the pointer is.
    ASSERT_TRUE(WaitForFocus(FX, FWindow, 3s)) << "the character did not get the focus back";

    hold("Right", 6);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, kStartX) << "the key did not reach the character";
    EXPECT_EQ(y, kStartY);
}

TEST_P(OnADesktop, AStepStartsFromWhereTheWindowWasMovedTo)
{
    FPlayer->Xdotool("windowmove --sync " + std::to_string(FWindow) + " 500 400");
    WaitFor([&] { return FX.Position(FWindow) == std::pair(500, 400); }, 3s, 20ms);
    ASSERT_EQ(FX.Position(FWindow), std::pair(500, 400));

    // X delivers the move to the program before the key that follows it.
    hold("Right", 4);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, 500);
    EXPECT_LT(x, 600);
    EXPECT_EQ(y, 400);
}

TEST_P(OnADesktop, StaysAboveAWindowThatCoversIt)
{
    const CoverCheck check =
        CoverTheCharacter(FX, FWindow, ArtifactPath(std::string("desktop-above-") + GetParam().name + ".png"));
    EXPECT_EQ(check.failure, "");
}

TEST_P(OnADesktop, ASoundThatFailsIsToldInABoxAboveTheCharacter)
{
    // A name that would be drawn as big red text and an image, were it read as markup.
    char folder[] = "/tmp/zelvano-e2e-sound-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/<font size=7 color=red>BIG<img src=x.png>.wav";
    std::ofstream(path, std::ios::binary) << std::string(4096, 'a');

    FPlayer->Xdotool("mousemove " + std::to_string(kStartX + 82) + " " + std::to_string(kStartY + 120) + " click 1");
    const Window dialog = FX.WaitForWindow(PlayerSession::DialogTitle, 5s);
    ASSERT_NE(dialog, Window(0));
    ASSERT_TRUE(WaitForFocus(FX, dialog, 3s));
    // Typed while the folder still loads, the name's completion list would come and go under the keys.
    WaitForSteadyPicture(FX, dialog, 5s);
    FPlayer->Xdotool("type --delay 20 '" + path + "'");
    FPlayer->Xdotool("key Return");

    Window box = 0;
    WaitFor(
        [&] {
            for (const Window w : FX.MappedWindows(PlayerSession::WindowTitle))
                if (w != FWindow && FX.StackingIndex(w) >= 0) {
                    // Not the leader window nor a popup (a completion list carries the title too).
                    XWindowAttributes attributes;
                    if (XGetWindowAttributes(FX.Connection(), w, &attributes) && attributes.width > 1
                        && !attributes.override_redirect)
                        box = w;
                }
            return box != 0;
        },
        8s, 50ms);
    ASSERT_NE(box, Window(0)) << "no error box came";
    WaitForSteadyPicture(FX, box, 3s); // painted for the screenshot
    FX.SaveScreenshot(ArtifactPath(std::string("desktop-error-box-") + GetParam().name + ".png"));
    EXPECT_GT(FX.StackingIndex(box), FX.StackingIndex(FWindow)) << "the box is under the character";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OnADesktop,
                         ::testing::Values(DesktopCase {"NoWindowManager", XSession::WindowManager::Absent},
                                           DesktopCase {"Openbox", XSession::WindowManager::Openbox}),
                         TRowName());

} // namespace
