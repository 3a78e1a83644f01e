// The window manager dies while the character walks: the program notices
// (the manager's selection loses its owner) and goes on as it does on a
// desktop without one. The release of the steering key, lost on the way,
// halts the walk all the same; the character has the keyboard again, keeps
// itself above a window that comes to cover it, and its dialogs take the
// focus and give it back. Rows: openbox killed outright, as a crash would
// end it, and asked to end.
#include <gtest/gtest.h>

#include "tests/e2e/support/StartedPlayer.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <csignal>

namespace {

struct EndCase {
    const char* Name;
    int Signal;
};
void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.Name;
}

const EndCase kEnds[] = {{"OpenboxKilled", SIGKILL}, {"OpenboxTerminated", SIGTERM}};

class WindowManagerGone : public StartedPlayer<::testing::TestWithParam<EndCase>> {
protected:
    WindowManagerGone() : StartedPlayer(XSession::WindowManager::Openbox) {}

    // Without a window manager the focus would follow the pointer here.
    void BeforeStart() override { RunWithDisplay(FX, "xdotool mousemove 1010 750"); }

    void KillWindowManager() { ASSERT_TRUE(FX.KillWindowManager(GetParam().Signal)) << "openbox did not let go"; }

    // The window at rest after a release, and the same after a quiet period.
    std::pair<WindowSample, WindowSample> RestAndLater()
    {
        const WindowSample rest = SampleUntilResting(FX, FWindow, FTick, 5s).back();
        return {rest, AfterQuietTicks(FX, FWindow, FTick)};
    }

    std::chrono::milliseconds FTick = kNominalTick;
};

INSTANTIATE_TEST_SUITE_P(Ends, WindowManagerGone, ::testing::ValuesIn(kEnds), TRowName());

TEST_P(WindowManagerGone, TheLostReleaseHaltsTheWalkAndTheKeysSteerAgain)
{
    const auto walked = [&](int steps) {
        const int from = FX.Position(FWindow).first;
        return SampleUntil(
            FX, FWindow, [&](const auto& s) { return s.back().x >= from + steps * 8; }, 10s);
    };
    FPlayer->Xdotool("keydown Right");
    FTick = TickOf(walked(4));
    KillWindowManager();
    FPlayer->Xdotool("keyup Right");
    const auto [rest, later] = RestAndLater();
    EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y))
        << "the walk went on after the release; " << Describe(later);

    EXPECT_TRUE(WaitForFocus(FX, FWindow, 3s)) << "the character did not take the keyboard back";
    const std::vector<WindowSample> left = HoldForMoves(*FPlayer, FX, "Left", 4, 5s);
    EXPECT_GE(MovesIn(left), 4) << "Left did not reach the character";
    const auto [back, afterBack] = RestAndLater();
    EXPECT_LT(back.x, later.x) << Describe(back);
    EXPECT_EQ(std::pair(afterBack.x, afterBack.y), std::pair(back.x, back.y)) << "Left's release did not halt it";
}

TEST_P(WindowManagerGone, TheCharacterKeepsItselfAboveAWindowThatCoversIt)
{
    KillWindowManager();
    const CoverCheck check =
        CoverTheCharacter(FX, FWindow, ArtifactPath(std::string("wm-gone-above-") + GetParam().Name + ".png"));
    EXPECT_EQ(check.failure, "");
}

TEST_P(WindowManagerGone, TheSoundDialogTakesTheFocusAndGivesItBack)
{
    KillWindowManager();
    FPlayer->Xdotool("mousemove " + std::to_string(20 + 82) + " " + std::to_string(20 + 120) + " click 1");
    const Window dialog = FX.WaitForWindow(PlayerSession::DialogTitle, 5s);
    ASSERT_NE(dialog, Window(0));
    EXPECT_TRUE(WaitForFocus(FX, dialog, 3s)) << "the sound dialog did not take the keyboard focus";
    FPlayer->Xdotool("mousemove 1010 750");
    RunWithDisplay(FX, "timeout 3 xdotool windowfocus --sync " + std::to_string(dialog) + " key Escape");
    ASSERT_TRUE(FPlayer->WaitForDialogClosed(3s)) << "the sound dialog stayed";
    EXPECT_TRUE(WaitForFocus(FX, FWindow, 3s)) << "the character did not get the focus back";
}

} // namespace
