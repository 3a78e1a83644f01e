// The character on the second screen of a display (DISPLAY=:N.1) follows the
// pointer on its own screen only: with the pointer on the other screen its
// coordinates say nothing of this one, and the character stands; back on
// its screen, the pointer is followed again. On both desktops.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

namespace {

class SecondScreen : public ::testing::TestWithParam<DesktopCase> {
protected:
    SecondScreen() : FX(GetParam().Manager, 1024, 768, XSession::Screens::Two) {}

    XSession FX;
};

INSTANTIATE_TEST_SUITE_P(Desktops, SecondScreen, ::testing::ValuesIn(kDesktops), TRowName());

TEST_P(SecondScreen, ThePointerOnTheOtherScreenLeavesTheFollowingCharacterStanding)
{
    PlayerSession player(FX);
    std::string failure;
    ASSERT_TRUE(player.StartPastDialog(failure)) << failure;
    const Window window = player.CharacterWindow();
    ASSERT_EQ(player.ChooseMouseControl(), "");
    const std::vector<WindowSample> settled = SampleUntilResting(FX, window, kNominalTick, 5s);

    // Far down right, on the first screen: the same place on this one would
    // draw the character along.
    player.Xdotool("mousemove --screen 0 1000 740");
    const WindowSample standing = AfterQuietTicks(FX, window, kNominalTick, 10);
    EXPECT_EQ(std::pair(standing.x, standing.y), std::pair(settled.back().x, settled.back().y))
        << "followed a pointer on another screen; " << Describe(standing);

    player.Xdotool("mousemove --screen 1 1000 740");
    const std::vector<WindowSample> following = SampleUntil(
        FX, window, [](const auto& s) { return MovesIn(s) >= 3; }, 10s);
    EXPECT_GE(MovesIn(following), 3) << "the pointer back on its screen was not followed";
    EXPECT_GT(following.back().x, standing.x) << Describe(following.back());
}

} // namespace
