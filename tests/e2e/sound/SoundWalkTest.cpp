// The real program with a real sound server: a sweep chosen in the start
// dialog plays while the character walks, falls silent while it halts, and
// resumes where it stopped (the sweep's pitch tells resuming from restarting);
// a sound that ends while the key is held starts again from its beginning.
// Before Xlib's headers, whose None macro breaks GoogleTest's.
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/XSession.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr double SweepStart = 300; // Hz
constexpr double SweepSlope = 200; // Hz per second
constexpr double Threshold = 2000; // RMS; the sweep has about 11,600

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

using Clock = std::chrono::steady_clock;

// A sound server recording its sink, and the program started on a private
// X server with a sweep chosen in its start dialog.
class SoundWhileWalking : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string missing = MissingSoundPrograms(); !missing.empty())
            GTEST_SKIP() << "sound end-to-end test needs: " << missing;
        ASSERT_FALSE(FFolder.Path().empty());
        FServer = std::make_unique<SoundServer>(FFolder.Path());
        if (!FServer->Ready())
            GTEST_SKIP() << "the PulseAudio server could not be started here";
        FServer->KeepSinkAwake();
    }

    // The recording runs from before the program starts; the character
    // window has the keyboard focus when this returns.
    void StartWithSweep(double Seconds)
    {
        const std::filesystem::path sweep = FFolder.Path() / "sweep.wav";
        WriteSweep(sweep, Seconds, SweepStart, SweepSlope);
        auto environment = FServer->ClientEnvironment();
        environment["DISPLAY"] = FSession.DisplayName();
        environment["QT_QPA_PLATFORM"] = "xcb";
        FRecording = FFolder.Path() / "recording.raw";
        FServer->StartRecording(FRecording);
        FPlayer = std::make_unique<ChildProcess>(std::vector<std::string> {ZELVANO_PLAYER_PATH}, environment);

        const Window dialog = FSession.WaitForWindow("ＹＥＡＨ！ホットなサウンド聴かせてくれヨっ！", 10s);
        ASSERT_NE(dialog, 0u) << "the start dialog did not appear";
        ASSERT_TRUE(WaitForFocus(FSession, dialog, 3s)) << "the start dialog did not take the keyboard focus";
        ASSERT_EQ(RunWithDisplay(FSession, "xdotool type --delay 2 '" + sweep.string() + "'"), 0);
        // The name field's completion list may take the first Return.
        for (int attempt = 0; attempt < 3 && IsMapped(FSession, dialog); ++attempt) {
            RunWithDisplay(FSession, "xdotool key Return");
            WaitUntilUnmapped(FSession, dialog, 1500ms);
        }
        FWindow = WaitForCharacterWindow(FSession, 5s);
        ASSERT_NE(FWindow, 0u) << "the character window did not appear after the sound was chosen";
        ASSERT_TRUE(WaitForFocus(FSession, FWindow, 3s)) << "the character window did not take the keyboard focus";
        // A second's pause, as a person takes between choosing and walking: a
        // walk begun at once hears its first sound about 0.5 s late (the first
        // play on the sound server; resuming later is immediate).
        std::this_thread::sleep_for(1000ms);
    }

    Clock::time_point Key(const char* action)
    {
        RunWithDisplay(FSession, std::string("xdotool ") + action + " Right");
        return Clock::now();
    }

    std::vector<std::int16_t> StopRecording()
    {
        FServer->StopRecording();
        return ReadSamples(FRecording);
    }

    RuntimeFolder FFolder;
    std::unique_ptr<SoundServer> FServer;
    XSession FSession;
    std::unique_ptr<ChildProcess> FPlayer;
    std::filesystem::path FRecording;
    Window FWindow = 0;
};

TEST_F(SoundWhileWalking, PlaysWhileWalkingPausesWhileHaltedAndResumesWhereItStopped)
{
    ASSERT_NO_FATAL_FAILURE(StartWithSweep(6.0));
    XSession& session = FSession;
    const Window window = FWindow;
    const int startX = session.Position(window).first;

    // Walk right 2 s, halt 1.5 s, walk right again 1.5 s.
    const auto down1 = Key("keydown");
    std::this_thread::sleep_for(2000ms);
    const auto up1 = Key("keyup");
    const int haltedX = session.Position(window).first;
    std::this_thread::sleep_for(1500ms);
    const auto down2 = Key("keydown");
    std::this_thread::sleep_for(1500ms);
    const auto up2 = Key("keyup");
    std::this_thread::sleep_for(500ms);
    const std::vector<std::int16_t> samples = StopRecording();

    EXPECT_GT(haltedX, startX + 8 * 10) << "the character did not walk";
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
    EXPECT_FALSE(FPlayer->WaitForExit(100ms).has_value());
}

// Only the held key's repeats start a sound that ended: the walk itself
// never does. So a short sound heard again and again, each time from its
// beginning, for as long as the key is held, shows the repeats arrive.
TEST_F(SoundWhileWalking, ASoundThatEndsWhileTheKeyIsHeldStartsAgainFromItsBeginning)
{
    constexpr double Length = 0.8;
    ASSERT_NO_FATAL_FAILURE(StartWithSweep(Length));
    const auto down = Key("keydown");
    std::this_thread::sleep_for(3000ms);
    const auto up = Key("keyup");
    std::this_thread::sleep_for(500ms);
    const std::vector<std::int16_t> samples = StopRecording();
    SCOPED_TRACE(Timeline(samples));

    const std::vector<SoundSegment> segments = LoudSegments(samples, Threshold, 0.3);
    ASSERT_FALSE(segments.empty());
    // Sound for nearly all of the 3 s: each end is followed by a new start.
    double heard = 0;
    for (const SoundSegment& segment : segments)
        heard += segment.Length();
    EXPECT_GT(heard, Seconds(up - down) - 0.8) << "the sound was not started again while the key was held";

    // Each play rises from the sweep's start towards its end; a fall of more
    // than half the sweep below the highest pitch since the last start is a
    // start from the beginning. (A 0.1 s window across a restart averages
    // the two, so the fall is looked for from the peak, not step by step.)
    const SoundSegment& first = segments.front();
    const double start = PitchBetween(samples, first.Start + 0.03, first.Start + 0.13);
    EXPECT_NEAR(start, SweepStart + SweepSlope * 0.08, 40);
    int restarts = 0;
    double peak = start;
    for (double t = first.Start + 0.13; t + 0.1 < segments.back().End; t += 0.1) {
        const double pitch = PitchBetween(samples, t, t + 0.1);
        if (pitch <= 0)
            continue;
        if (pitch < peak - SweepSlope * Length / 2) {
            ++restarts;
            peak = pitch;
        }
        peak = std::max(peak, pitch);
    }
    EXPECT_GE(restarts, 2) << "the sound did not start again from its beginning";
}

} // namespace
