// Error boxes and the keyboard, on both desktops. A box takes the keyboard
// focus while it is open, so a steering key held as it opens is released to
// the box: the character walks on while the key is held and halts when it is
// let go. When the box closes the focus comes back to the character, also
// without a window manager, where nothing else would give it back.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/NamedRows.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Waiting.h"
#include "tests/support/WavFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

// Far from where the dialog, the character and its boxes appear: without a
// window manager the focus would follow the pointer there.
constexpr const char* kPointerAway = "mousemove 1010 750";

// Waits until the window has walked this many steps right of From.
bool WalkedRight(XSession& x, Window window, int from, int steps)
{
    return WaitFor([&] { return x.Position(window).first >= from + steps * 8; }, 10s, 20ms);
}

class ErrorBoxFocus : public ::testing::TestWithParam<DesktopCase> {
protected:
    ErrorBoxFocus() : FX(GetParam().Manager) { RunWithDisplay(FX, std::string("xdotool ") + kPointerAway); }

    // Samples until the window rests, then through a quiet period: the walk
    // has halted when both end at the same place.
    void ExpectHalted(const char* what)
    {
        const WindowSample rest = SampleUntilResting(FX, FWindow, FTick, 5s).back();
        const WindowSample later = AfterQuietTicks(FX, FWindow, FTick);
        EXPECT_EQ(std::pair(later.x, later.y), std::pair(rest.x, rest.y)) << what << "; " << Describe(later);
    }

    XSession FX;
    Window FWindow = 0;
    std::chrono::milliseconds FTick = kNominalTick;
};

INSTANTIATE_TEST_SUITE_P(Desktops, ErrorBoxFocus, ::testing::ValuesIn(kDesktops), TRowName());

TEST_P(ErrorBoxFocus, AKeyHeldAsABoxOpensWalksOnWhileHeldAndHaltsWhenReleasedToTheBox)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path serverDir = folder.Path() / "server", tone = folder.Path() / "tone.wav";
    fs::create_directory(serverDir);
    auto server = std::make_unique<SoundServer>(serverDir);
    if (!server->Ready())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    server->KeepSinkAwake();
    WriteMonoWav(tone, SoundServer::Rate, SoundServer::Rate * 20, [](std::uint32_t i) {
        return std::int16_t(8000 * std::sin(2 * M_PI * 330.0 * i / SoundServer::Rate));
    });
    PlayerSession player(FX, server->ClientEnvironment());
    std::string failure;
    ASSERT_TRUE(player.StartWithSound(tone.string(), failure)) << failure;
    FWindow = player.CharacterWindow();

    // Walking right, the sound playing; its server dies, and a box tells of it.
    const int start = FX.Position(FWindow).first;
    player.Xdotool("keydown Right");
    ASSERT_TRUE(WalkedRight(FX, FWindow, start, 3)) << "the key did not start the walk";
    server.reset();
    const Window box = WaitForErrorBox(FX, FWindow, 8s);
    ASSERT_NE(box, Window(0)) << "no box told of the sound server's end";
    ASSERT_TRUE(WaitForFocus(FX, box, 3s)) << "the box did not take the keyboard focus";

    const int underTheBox = FX.Position(FWindow).first;
    EXPECT_TRUE(WalkedRight(FX, FWindow, underTheBox, 3)) << "the character stopped under the box, the key held";
    player.Xdotool("keyup Right");
    ExpectHalted("the walk went on after the key was released to the box");
    EXPECT_TRUE(IsMapped(FX, box)) << "the release was the box's to ignore";
}

TEST_P(ErrorBoxFocus, KeysSteerTheCharacterAgainOnceTheBoxAfterTheStartDialogCloses)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const fs::path noise = folder.Path() / "noise.wav";
    std::mt19937 random(5);
    std::string bytes(16 * 1024, '\0');
    for (char& c : bytes)
        c = char(random());
    std::ofstream(noise, std::ios::binary) << bytes;

    PlayerSession player(FX);
    std::string failure;
    ASSERT_TRUE(player.StartChoosing(noise.string(), failure)) << failure;
    FWindow = player.CharacterWindow();
    const Window box = WaitForErrorBox(FX, FWindow, 8s);
    ASSERT_NE(box, Window(0)) << "no box told that the file is no sound";
    ASSERT_TRUE(WaitForFocus(FX, box, 3s)) << "the box did not take the keyboard focus";
    player.Xdotool("key Return");
    ASSERT_TRUE(WaitFor([&] { return !IsMapped(FX, box); }, 3s)) << "the box stayed";
    EXPECT_TRUE(WaitForFocus(FX, FWindow, 3s)) << "the focus did not come back to the character";

    const std::vector<WindowSample> samples = HoldForMoves(player, FX, "Right", 5, 5s);
    FTick = TickOf(samples);
    EXPECT_GE(MovesIn(samples), 5) << "the key did not reach the character, the pointer away from it";
    ExpectHalted("the release did not reach the character");
}

} // namespace
