// The servers under the program failing: a sound server that dies while a
// sound plays is told once while the character walks on, and the next sound
// chosen plays once a server is back; an X server that dies ends the program
// at once with one line and status 1.
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/Waiting.h"
#include "tests/support/WavFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;

constexpr int kTorsoX = 82, kTorsoY = 120;

void WriteTone(const fs::path& path, double seconds, double hz)
{
    WriteMonoWav(path, SoundServer::Rate, std::uint32_t(SoundServer::Rate * seconds), [hz](std::uint32_t i) {
        return std::int16_t(8000 * std::sin(2 * M_PI * hz * i / SoundServer::Rate));
    });
}

// Waits until the window has come this far from From (negative: to the
// left): steps of the program's own tick.
bool WalkedBy(XSession& x, Window window, int from, int distance)
{
    return WaitFor(
        [&] {
            const int left = x.Position(window).first;
            return distance > 0 ? left > from + distance : left < from + distance;
        },
        10s, 20ms);
}

// Puts the cursor this far beside the torso (negative: to the left).
void Pull(PlayerSession& player, XSession& x, Window window, int distance)
{
    const auto [left, top] = x.Position(window);
    player.Xdotool("mousemove " + std::to_string(std::clamp(left + kTorsoX + distance, 5, 1000)) + " "
                   + std::to_string(top + kTorsoY));
}

TEST(SoundServerKilled, IsToldOnceWhileWalkingGoesOnAndTheNextChoicePlaysOnceItIsBack)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    TempFolder folder;
    const fs::path serverDir = folder.Path() / "server", log = folder.Path() / "stderr.txt";
    fs::create_directory(serverDir);
    auto server = std::make_unique<SoundServer>(serverDir);
    if (!server->Ready())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    server->KeepSinkAwake();
    const fs::path first = folder.Path() / "first.wav", next = folder.Path() / "next.wav";
    WriteTone(first, 20.0, 330);
    WriteTone(next, 5.0, 660);

    XSession x;
    PlayerSession player(x, server->ClientEnvironment(), StandardErrorTo(log.string()));
    std::string failure;
    ASSERT_TRUE(player.StartWithSound(first.string(), failure)) << failure;
    const Window window = player.CharacterWindow();
    ASSERT_EQ(player.ChooseMouseControl(), "");

    // Walking right with the sound playing, the server goes.
    const int start = x.Position(window).first;
    Pull(player, x, window, 500);
    ASSERT_TRUE(WalkedBy(x, window, start, 5 * 8)) << "the character did not follow the cursor";
    server.reset();
    const std::vector<Window> boxes = WaitForMessageBoxes(x, window, 1, 8s);
    ASSERT_EQ(boxes.size(), 1u) << "boxes on screen after the sound server died";
    const std::vector<std::string> errors = ShownErrors(log.string());
    ASSERT_EQ(errors.size(), 1u);
    std::cout << "told: " << errors[0] << std::endl;
    EXPECT_NE(errors[0].find("音を出す装置が使えなくなりました。"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(first.string()), std::string::npos) << errors[0];

    // Under the box the character follows the cursor back, and no start
    // attempt adds a box.
    const int before = x.Position(window).first;
    Pull(player, x, window, -400);
    EXPECT_TRUE(WalkedBy(x, window, before, -40)) << "the character stopped walking under the box";
    EXPECT_EQ(MessageBoxes(x, window).size(), 1u);
    EXPECT_EQ(ShownErrors(log.string()).size(), 1u);

    // A server again; the box closed, the next sound chosen plays through it.
    server = std::make_unique<SoundServer>(serverDir);
    ASSERT_TRUE(server->Ready());
    server->KeepSinkAwake();
    DismissMessageBox(x, boxes[0]);
    ASSERT_TRUE(WaitForMessageBoxes(x, window, 0, 3s).empty()) << "the box stayed";
    ASSERT_TRUE(player.ChooseSound(next.string(), failure)) << failure;
    const fs::path recording = folder.Path() / "recording.raw";
    server->StartRecording(recording);
    // The recorder runs before the sound starts, or it would miss the start.
    WaitForRecorded(recording, 0.3);
    Pull(player, x, window, 400);
    WaitForHeard(recording, 2000, 0.3, 10s);
    server->StopRecording();
    EXPECT_TRUE(MessageBoxes(x, window).empty());
    const std::vector<std::int16_t> samples = ReadSamples(recording);
    const std::vector<SoundSegment> heard = LoudSegments(samples, 2000, 0.3);
    ASSERT_FALSE(heard.empty()) << "the next sound did not play\n" << Timeline(samples);
    EXPECT_NEAR(PitchBetween(samples, heard[0].Start + 0.05, heard[0].Start + 0.25), 660, 30);
    EXPECT_EQ(ShownErrors(log.string()).size(), 1u);
}

TEST(XServerKilled, EndsTheProgramWithinASecondWithOneLineAndStatusOne)
{
    TempFolder folder;
    const fs::path log = folder.Path() / "stderr.txt";
    XSession x;
    PlayerSession player(x, {}, StandardErrorTo(log.string()));
    std::string failure;
    ASSERT_TRUE(player.StartPastDialog(failure)) << failure;
    // Walking, so that the program is busy with the server when it goes.
    const int start = x.Position(player.CharacterWindow()).first;
    player.Xdotool("keydown Right");
    ASSERT_TRUE(WalkedBy(x, player.CharacterWindow(), start, 3 * 8)) << "the character did not walk";
    const std::size_t before = std::ifstream(log).good() ? fs::file_size(log) : 0;

    const auto killed = std::chrono::steady_clock::now();
    x.KillServer();
    const std::optional<int> status = player.Process().WaitForExit(3s);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_LT(seconds, 1.0);
    EXPECT_EQ(*status, 1);
    std::ifstream in(log);
    in.seekg(std::streamoff(before));
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(said.empty()) << "the program ended without a word";
    std::cout << "ended after " << seconds << " s with status " << *status << ": " << said << std::flush;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "more than one line:\n" << said;
    EXPECT_NE(said.find("X"), std::string::npos) << said;
}

} // namespace
