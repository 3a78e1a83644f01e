// The real program with a real sound server: a sweep chosen in the start
// dialog plays while the character walks, falls silent while it halts, and
// resumes where it stopped (the sweep's pitch tells resuming from restarting).
// Before Xlib's headers, whose None macro breaks GoogleTest's.
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/XSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double SweepStart = 300;  // Hz
constexpr double SweepSlope = 200;  // Hz per second
constexpr double Threshold = 2000;  // RMS; the sweep has about 11,600

class RuntimeFolder {
public:
    RuntimeFolder()
    {
        char pattern[] = "/tmp/zelvano-sound-XXXXXX"; // mkdtemp makes it mode 700
        if (mkdtemp(pattern) != nullptr)
            FPath = pattern;
    }
    ~RuntimeFolder()
    {
        std::error_code ignored;
        if (!FPath.empty())
            std::filesystem::remove_all(FPath, ignored);
    }
    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

void WaitUntilUnmapped(XSession& session, Window window, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (IsMapped(session, window) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
}

// Untitled windows of the program, such as the name field's completion
// list, carry its name too: the character window is the one of its size.
Window WaitForCharacterWindow(XSession& session, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const Window window = session.WaitForWindow("Zelvano-Player", 100ms)) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(session.Connection(), window, &attributes) && attributes.width == 189
                && attributes.height == 271)
                return window;
        }
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

TEST(SoundWhileWalking, PlaysWhileWalkingPausesWhileHaltedAndResumesWhereItStopped)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "sound end-to-end test needs: " << missing;
    RuntimeFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    SoundServer server(folder.Path());
    if (!server.Ready())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    server.KeepSinkAwake();
    const std::filesystem::path sweep = folder.Path() / "sweep.wav";
    WriteSweep(sweep, 6.0, SweepStart, SweepSlope);

    XSession session;
    auto environment = server.ClientEnvironment();
    environment["DISPLAY"] = session.DisplayName();
    environment["QT_QPA_PLATFORM"] = "xcb";
    const std::filesystem::path recording = folder.Path() / "recording.raw";
    server.StartRecording(recording);
    ChildProcess player({ZELVANO_PLAYER_PATH}, environment);

    const Window dialog = session.WaitForWindow("ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！", 10s);
    ASSERT_NE(dialog, 0u) << "the start dialog did not appear";
    ASSERT_TRUE(WaitForFocus(session, dialog, 3s)) << "the start dialog did not take the keyboard focus";
    ASSERT_EQ(RunWithDisplay(session, "xdotool type --delay 2 '" + sweep.string() + "'"), 0);
    // The name field's completion list may take the first Return.
    for (int attempt = 0; attempt < 3 && IsMapped(session, dialog); ++attempt) {
        RunWithDisplay(session, "xdotool key Return");
        WaitUntilUnmapped(session, dialog, 1500ms);
    }
    const Window window = WaitForCharacterWindow(session, 5s);
    ASSERT_NE(window, 0u) << "the character window did not appear after the sound was chosen";
    ASSERT_TRUE(WaitForFocus(session, window, 3s)) << "the character window did not take the keyboard focus";
    const int startX = session.Position(window).first;

    // A second's pause, as a person takes between choosing and walking: a
    // walk begun at once hears its first sound about 0.5 s late (the first
    // play on the sound server; resuming later is immediate).
    std::this_thread::sleep_for(1000ms);
    // Walk right 2 s, halt 1.5 s, walk right again 1.5 s.
    using Clock = std::chrono::steady_clock;
    auto press = [&](const char* action) {
        RunWithDisplay(session, std::string("xdotool ") + action + " Right");
        return Clock::now();
    };
    const auto down1 = press("keydown");
    std::this_thread::sleep_for(2000ms);
    const auto up1 = press("keyup");
    const int haltedX = session.Position(window).first;
    std::this_thread::sleep_for(1500ms);
    const auto down2 = press("keydown");
    std::this_thread::sleep_for(1500ms);
    const auto up2 = press("keyup");
    std::this_thread::sleep_for(500ms);
    server.StopRecording();

    EXPECT_GT(haltedX, startX + 8 * 10) << "the character did not walk";
    const std::vector<std::int16_t> samples = ReadSamples(recording);
    const std::vector<SoundSegment> segments = LoudSegments(samples, Threshold, 0.3);
    ASSERT_EQ(segments.size(), 2u) << Timeline(samples);
    const SoundSegment& walk1 = segments[0];
    const SoundSegment& walk2 = segments[1];
    SCOPED_TRACE(Timeline(samples));

    // Stopping is immediate, so the ends of the sound put the recording on
    // the test's clock: both ends fall a fixed time after their key-ups.
    const double end1 = Seconds(up1 - down1), down2At = Seconds(down2 - down1), end2 = Seconds(up2 - down1);
    EXPECT_NEAR(walk2.End - walk1.End, end2 - end1, 0.25);
    const double shift = end1 - walk1.End; // recording time + shift = time since the first key-down
    const double start1 = walk1.Start + shift, start2 = walk2.Start + shift;
    // Sound from (about) each key-down to its key-up; silence between.
    EXPECT_NEAR(start1, 0.0, 0.3) << "the sound started late";
    EXPECT_NEAR(start2, down2At, 0.3) << "the sound resumed late";
    EXPECT_GT(walk2.Start - walk1.End, 1.0);

    // The first walk starts the sweep at its beginning and plays it in real time.
    const double firstPitch = PitchBetween(samples, walk1.Start + 0.03, walk1.Start + 0.13);
    EXPECT_NEAR(firstPitch, SweepStart + SweepSlope * 0.08, 40);
    const double pitchAtHalt = PitchBetween(samples, walk1.End - 0.13, walk1.End - 0.03);
    EXPECT_NEAR(pitchAtHalt, SweepStart + SweepSlope * (walk1.Length() - 0.08), 60);

    // The second walk goes on from the pitch where the first stopped, far from the start.
    const double pitchOnResume = PitchBetween(samples, walk2.Start + 0.03, walk2.Start + 0.13);
    EXPECT_NEAR(pitchOnResume, pitchAtHalt + SweepSlope * 0.16, 50);
    EXPECT_GT(pitchOnResume, SweepStart + SweepSlope * 0.8);
    const double pitchAtEnd = PitchBetween(samples, walk2.End - 0.13, walk2.End - 0.03);
    EXPECT_NEAR(pitchAtEnd, SweepStart + SweepSlope * (walk1.Length() + walk2.Length() - 0.08), 60);

    RunWithDisplay(session, "xdotool key Escape"); // ignored by the window: it keeps running
    EXPECT_FALSE(player.WaitForExit(100ms).has_value());
}

} // namespace
