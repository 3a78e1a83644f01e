// The character on a desktop with a window manager (openbox) and with none:
// it must behave the same on both. The keyboard focus goes to the start
// dialog and then to the character wherever the pointer is, a move made from
// outside is kept by the next step, and the character stays above a window
// that comes to cover it.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"

#include <X11/Xutil.h>

#include <thread>

namespace {

constexpr std::uint32_t kDesktop = 0xFF00FF;
constexpr int kStartX = 20, kStartY = 20;

struct DesktopCase {
    const char* name;
    XSession::WindowManager wm;
};
void PrintTo(const DesktopCase& c, std::ostream* os)
{
    *os << c.name;
}

class OnADesktop : public ::testing::TestWithParam<DesktopCase> {
protected:
    void SetUp() override
    {
        SetRootColour(FX, kDesktop);
        // Far from where the dialog and the character appear: without a
        // window manager the focus would follow the pointer there.
        RunWithDisplay(FX, "xdotool mousemove 1010 750");
        FPlayer = std::make_unique<PlayerSession>(FX);
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
    }

    void hold(const std::string& key, std::chrono::milliseconds duration)
    {
        FPlayer->Xdotool("keydown " + key);
        std::this_thread::sleep_for(duration);
        FPlayer->Xdotool("keyup " + key);
        std::this_thread::sleep_for(250ms);   // a tick under way passes
    }

    // An application window over the character's place, raised and activated
    // the way a window manager does for a user's click.
    Window openCoveringWindow(std::uint32_t colour)
    {
        Display* display = FX.Connection();
        const Window cover = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 400, 400, 0, 0, colour);
        XSizeHints hints {};
        hints.flags = USPosition | PPosition;
        XSetWMNormalHints(display, cover, &hints);
        XStoreName(display, cover, "cover");
        XMapRaised(display, cover);
        XSync(display, False);
        if (FX.WaitForWindow("cover", 3s) == 0)
            return 0;
        XEvent activate {};
        activate.xclient.type = ClientMessage;
        activate.xclient.window = cover;
        activate.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        activate.xclient.format = 32;
        activate.xclient.data.l[0] = 2;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &activate);
        XRaiseWindow(display, cover);
        XSync(display, False);
        return cover;
    }

    XSession FX {GetParam().wm};
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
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
    std::this_thread::sleep_for(300ms);   // the program has seen the move

    hold("Right", 450ms);
    const auto [x, y] = FX.Position(FWindow);
    EXPECT_GT(x, 500);
    EXPECT_LT(x, 600);
    EXPECT_EQ(y, 400);
}

TEST_P(OnADesktop, StaysAboveAWindowThatCoversIt)
{
    constexpr std::uint32_t kCover = 0x2040C0;
    ASSERT_NE(openCoveringWindow(kCover), Window(0));
    std::this_thread::sleep_for(300ms);
    const auto [x, y] = FX.Position(FWindow);
    const PictureCheck check = WaitForFrameOnScreen(FX, x, y, 1, kCover, 3s);
    FX.SaveScreenshot(ArtifactPath(std::string("desktop-above-") + GetParam().name + ".png"));
    EXPECT_EQ(check.mismatches, 0) << check.firstMismatches;
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OnADesktop,
                         ::testing::Values(DesktopCase {"NoWindowManager", XSession::WindowManager::Absent},
                                           DesktopCase {"Openbox", XSession::WindowManager::Openbox}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
