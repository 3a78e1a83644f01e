// The real program with a real sound server: a sweep chosen in the start
// dialog plays while the character walks, falls silent while it halts, and
// resumes where it stopped (the sweep's pitch tells resuming from restarting);
// a sound that ends while the key is held starts again from its beginning.
// Before Xlib's headers, whose None macro breaks GoogleTest's.
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/SoundFiles.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <cstdlib>
#include <filesystem>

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
        StartWith(sweep);
    }

    void StartWith(const std::filesystem::path& sweep)
    {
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
        AcceptWithReturn(FSession, dialog);
        FWindow = WaitForCharacterWindow(FSession, 5s);
        ASSERT_NE(FWindow, 0u) << "the character window did not appear after the sound was chosen";
        ASSERT_TRUE(WaitForFocus(FSession, FWindow, 3s)) << "the character window did not take the keyboard focus";
        // A pause of a second of recording, as a person takes between
        // choosing and walking: a walk begun at once hears its first sound
        // about 0.5 s late (the first play on the sound server; resuming
        // later is immediate).
        ASSERT_TRUE(WaitForRecorded(FRecording, 1.0)) << "the recording stopped";
    }

    void Key(const char* action) { RunWithDisplay(FSession, std::string("xdotool ") + action + " Right"); }

    // Holds the key until the character has taken Steps steps, then
    // releases it and samples until it rests; every sample, the rest last.
    std::vector<WindowSample> Walk(int Steps)
    {
        Key("keydown");
        std::vector<WindowSample> samples = SampleUntil(
            FSession, FWindow, [&](const std::vector<WindowSample>& s) { return MovesIn(s) >= Steps; }, 20s);
        Key("keyup");
        const std::vector<WindowSample> rest = SampleUntilResting(FSession, FWindow, TickOf(samples), 10s);
        samples.insert(samples.end(), rest.begin(), rest.end());
        return samples;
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

    // Walk right twenty steps, halt for 1.5 s of recording, walk right again fifteen steps.
    const std::vector<WindowSample> walking1 = Walk(20);
    const int haltedX = walking1.back().x;
    ASSERT_TRUE(WaitForRecorded(FRecording, 1.5)) << "the recording stopped";
    const std::vector<WindowSample> walking2 = Walk(15);
    ASSERT_TRUE(WaitForQuietEnd(FRecording, Threshold, 0.3)) << "the sound went on after the walk";
    const std::vector<std::int16_t> samples = StopRecording();

    EXPECT_GT(haltedX, startX + 8 * 10) << "the character did not walk";
    const std::vector<SoundSegment> segments = LoudSegments(samples, Threshold, 0.3);
    ASSERT_EQ(segments.size(), 2u) << Timeline(samples);
    const SoundSegment& walk1 = segments[0];
    const SoundSegment& walk2 = segments[1];

    // The walk is the program's clock: it steps once a tick, so a key-down
    // (which starts the sound) falls within the tick before its walk's first
    // step and a key-up (which stops it) within the tick after the last;
    // half a tick is where each most likely fell. Times are seconds since
    // the first step.
    std::vector<WindowSample> both = walking1;
    both.insert(both.end(), walking2.begin(), walking2.end());
    const double tick = Seconds(TickOf(both));
    const auto since = [&](Clock::time_point t) { return Seconds(t - FirstMove(walking1)); };
    const double down1 = -tick / 2, end1 = since(LastMove(walking1)) + tick / 2;
    const double down2At = since(FirstMove(walking2)) - tick / 2, end2 = since(LastMove(walking2)) + tick / 2;
    SCOPED_TRACE("tick " + std::to_string(tick) + " s; walks " + std::to_string(down1) + " to " + std::to_string(end1)
                 + " and " + std::to_string(down2At) + " to " + std::to_string(end2) + " s\n" + Timeline(samples));

    // Stopping is immediate, so the ends of the sound put the recording on
    // the walk's clock: both ends fall a fixed time after their key-ups.
    // Each key is known to half a tick, and starting takes the sound
    // server a little longer than stopping.
    const double endTolerance = tick + 0.15, startTolerance = tick + 0.2;
    EXPECT_NEAR(walk2.End - walk1.End, end2 - end1, endTolerance);
    const double shift = end1 - walk1.End; // recording time + shift = time on the walk's clock
    const double start1 = walk1.Start + shift, start2 = walk2.Start + shift;
    // Sound from (about) each key-down to its key-up; silence between.
    EXPECT_NEAR(start1, down1, startTolerance) << "the sound started late";
    EXPECT_NEAR(start2, down2At, startTolerance) << "the sound resumed late";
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
    // Thirty steps: about 3 s, nearly four plays.
    const std::vector<WindowSample> walking = Walk(30);
    ASSERT_TRUE(WaitForQuietEnd(FRecording, Threshold, 0.3)) << "the sound went on after the walk";
    const std::vector<std::int16_t> samples = StopRecording();
    SCOPED_TRACE(Timeline(samples));

    const std::vector<SoundSegment> segments = LoudSegments(samples, Threshold, 0.3);
    ASSERT_FALSE(segments.empty());
    // Sound for nearly all of the 3 s: each end is followed by a new start.
    double heard = 0;
    for (const SoundSegment& segment : segments)
        heard += segment.Length();
    // The key was held from within the tick before the first step to within the tick after the last.
    const double held = Seconds(LastMove(walking) - FirstMove(walking)) + Seconds(TickOf(walking));
    EXPECT_GT(heard, held - 0.8) << "the sound was not started again while the key was held";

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

// General MIDI through FluidSynth as loud as the other formats: notes at
// velocity 100 peak between -12 and -3 dBFS, with no clipping. The tune
// holds single notes and a chord, so both ends of the range are tried.
TEST_F(SoundWhileWalking, MidiAtVelocity100PeaksBetweenMinus12AndMinus3DecibelsOfFullScale)
{
    const std::filesystem::path tune = FFolder.Path() / "tune.mid";
    WriteVelocity100Midi(tune);
    ASSERT_NO_FATAL_FAILURE(StartWith(tune));
    // The tune lasts 2.5 s: thirty-five steps hear it to its end.
    Walk(35);
    ASSERT_TRUE(WaitForQuietEnd(FRecording, 100, 0.3)) << "the sound went on after the walk";
    const std::vector<std::int16_t> samples = StopRecording();
    ASSERT_FALSE(LoudSegments(samples, 100, 0.2).empty()) << "the tune did not play\n" << Timeline(samples);
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    const double dbfs = 20 * std::log10(peak / 32768.0);
    std::cout << "MIDI peak " << peak << " (" << dbfs << " dBFS)" << std::endl;
    EXPECT_GT(dbfs, -12.0) << Timeline(samples);
    EXPECT_LT(dbfs, -3.0) << Timeline(samples);
}

// A stopped process (SIGSTOP, a debugger, a suspended session) plays on
// where it was once continued, as its walk does: the sweep's pitch after
// the stop follows on from the pitch before it, not from seconds later.
TEST_F(SoundWhileWalking, AfterTheProcessWasStoppedTheSoundGoesOnWhereItWas)
{
    ASSERT_NO_FATAL_FAILURE(StartWithSweep(10.0));
    Key("keydown");
    ASSERT_TRUE(WaitForHeard(FRecording, Threshold, 1.0, 10s)) << "the sound did not start";
    kill(FPlayer->Pid(), SIGSTOP);
    const bool recorded = WaitForRecorded(FRecording, 3.0);
    kill(FPlayer->Pid(), SIGCONT);
    ASSERT_TRUE(recorded) << "the recording stopped";
    // The walk goes on with the key held: a second and a half more of it.
    ASSERT_TRUE(WaitForRecorded(FRecording, 1.5)) << "the recording stopped";
    Key("keyup");
    ASSERT_TRUE(WaitForQuietEnd(FRecording, Threshold, 0.3)) << "the sound went on after the walk";
    const std::vector<std::int16_t> samples = StopRecording();
    SCOPED_TRACE(Timeline(samples));

    const std::vector<SoundSegment> segments = LoudSegments(samples, Threshold, 0.3);
    ASSERT_EQ(segments.size(), 2u) << "sound, the stop's silence, sound";
    EXPECT_GT(segments[1].Start - segments[0].End, 2.0) << "the sound went on while the process was stopped";
    const double before = PitchBetween(samples, segments[0].End - 0.13, segments[0].End - 0.03);
    const double after = PitchBetween(samples, segments[1].Start + 0.03, segments[1].Start + 0.13);
    // Some of the sweep is lost in the sound server at the stop: GStreamer's
    // PulseAudio output asks the server to play on through an underrun, so
    // what the program writes as it wakes lands behind the server's place
    // and is skipped until the writing catches up. With cores to spare that
    // is under half a second; on two cores, 0.9 to 1.7 s were measured.
    // A sink that kept pace with its clock through the stop would skip all
    // three seconds (600 Hz).
    EXPECT_NEAR(after, before, SweepSlope * 2.0) << "the sound jumped from " << before << " Hz to " << after << " Hz";
    EXPECT_FALSE(FPlayer->WaitForExit(0ms).has_value());
}

} // namespace
