// The character on a desktop with a window manager (openbox) and with none:
// it must behave the same on both. The keyboard focus goes to the start
// dialog and then to the character wherever the pointer is, a move made from
// outside is kept by the next step, and the character stays above a window
// that comes to cover it.
#include <gtest/gtest.h>

#include "tests/e2e/support/StartedPlayer.h"
#include "tests/support/Waiting.h"

#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include "tests/support/NamedRows.h"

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

    void hold(const std::string& key, std::chrono::milliseconds duration)
    {
        FPlayer->Xdotool("keydown " + key);
        std::this_thread::sleep_for(duration);
        FPlayer->Xdotool("keyup " + key);
        std::this_thread::sleep_for(250ms); // a tick under way passes
    }
};

TEST_P(OnADesktop, KeysSteerAndHaltTheCharacterWithThePointerElsewhere)
{
    hold("Right", 600ms);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, kStartX) << "the key did not reach the character";
    EXPECT_EQ(y, kStartY);
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(FX.Position(FWindow), std::pair(x, y)) << "the release did not halt the walk";
}

TEST_P(OnADesktop, KeysReachTheCharacterAgainAfterTheSoundDialogItsClickOpened)
{
    FPlayer->Xdotool("mousemove " + std::to_string(kStartX + 82) + " " + std::to_string(kStartY + 120) + " click 1");
    const Window dialog = FX.WaitForWindow(PlayerSession::DialogTitle, 5s);
    ASSERT_NE(dialog, Window(0));
    std::this_thread::sleep_for(300ms);
    FPlayer->Xdotool("key Escape");
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (FX.WaitForWindow(PlayerSession::DialogTitle, 30ms) != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    FPlayer->Xdotool("mousemove 1010 750");
    std::this_thread::sleep_for(300ms);

    hold("Right", 600ms);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, kStartX) << "the key did not reach the character";
    EXPECT_EQ(y, kStartY);
}

TEST_P(OnADesktop, AStepStartsFromWhereTheWindowWasMovedTo)
{
    FPlayer->Xdotool("windowmove --sync " + std::to_string(FWindow) + " 500 400");
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    while (FX.Position(FWindow) != std::pair(500, 400) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(FX.Position(FWindow), std::pair(500, 400));
    std::this_thread::sleep_for(300ms); // the program has seen the move

    hold("Right", 450ms);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, 500);
    EXPECT_LT(x, 600);
    EXPECT_EQ(y, 400);
}

TEST_P(OnADesktop, StaysAboveAWindowThatCoversIt)
{
    constexpr std::uint32_t kCover = 0x2040C0;
    ASSERT_NE(OpenCoveringWindow(FX, kCover), Window(0));
    std::this_thread::sleep_for(300ms);
    const auto [x, y] = FX.Position(FWindow);
    const PictureCheck check = WaitForFrameOnScreen(FX, x, y, 1, kCover, 3s);
    FX.SaveScreenshot(ArtifactPath(std::string("desktop-above-") + GetParam().name + ".png"));
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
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
    std::this_thread::sleep_for(300ms); // the folder has loaded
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
    std::this_thread::sleep_for(300ms);
    FX.SaveScreenshot(ArtifactPath(std::string("desktop-error-box-") + GetParam().name + ".png"));
    EXPECT_GT(FX.StackingIndex(box), FX.StackingIndex(FWindow)) << "the box is under the character";
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OnADesktop,
                         ::testing::Values(DesktopCase {"NoWindowManager", XSession::WindowManager::Absent},
                                           DesktopCase {"Openbox", XSession::WindowManager::Openbox}),
                         TRowName());

} // namespace
