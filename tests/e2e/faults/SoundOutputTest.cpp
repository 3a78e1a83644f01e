// The real program on both desktops, its sound going wrong in the ways a
// user meets: files with pictures or video (once a crash in a video sink),
// no sound output at all, and a sound server that goes and comes back. Each
// failure is one box and one line on standard error, the character walks on
// under it, and a sound that failed for want of an output plays again by
// itself once a server is there.
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/NamedRows.h"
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
using Clock = std::chrono::steady_clock;

constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr double kHeard = 2000; // RMS; the tones have about 5,700

const std::string kNoSound = "このファイルには音が入っていません。";
const std::string kNoOutput = "音を出す装置が使えません。";
const std::string kOutputLost = "音を出す装置が使えなくなりました。";

void WriteTone(const fs::path& path, double seconds, double hz)
{
    WriteMonoWav(path, SoundServer::Rate, std::uint32_t(SoundServer::Rate * seconds), [hz](std::uint32_t i) {
        return std::int16_t(8000 * std::sin(2 * M_PI * hz * i / SoundServer::Rate));
    });
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's boxes on either desktop: its titled windows other than the
// character (a window manager's frames carry no title of ours).
std::vector<Window> ErrorBoxes(XSession& x, Window character)
{
    std::vector<Window> boxes;
    for (const Window w : x.MappedWindows(PlayerSession::WindowTitle)) {
        XWindowAttributes attributes;
        if (w != character && XGetWindowAttributes(x.Connection(), w, &attributes) && attributes.width > 1
            && !attributes.override_redirect)
            boxes.push_back(w);
    }
    return boxes;
}

// A private folder, a sound server in it (stopped and started at will), and
// the program on a private X server with the given desktop, past its start
// dialog and following the mouse, its standard error in a file.
class SoundOnADesktop {
public:
    explicit SoundOnADesktop(XSession::WindowManager manager) : FX(manager)
    {
        char pattern[] = "/tmp/zelvano-output-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            FFolder = pattern;
        fs::create_directory(FFolder / "server");
    }
    ~SoundOnADesktop()
    {
        FPlayer.reset();
        FServer.reset();
        std::error_code ignored;
        fs::remove_all(FFolder, ignored);
    }

    bool StartServer()
    {
        FServer = std::make_unique<SoundServer>(FFolder / "server");
        if (!FServer->Ready())
            return false;
        FServer->KeepSinkAwake();
        return true;
    }
    void StopServer() { FServer.reset(); }

    void StartProgram(const std::map<std::string, std::string>& environment)
    {
        FPlayer = std::make_unique<PlayerSession>(FX, environment, StandardErrorTo(Log()));
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
        ASSERT_EQ(FPlayer->ChooseMouseControl(), "");
    }

    // Puts the cursor this far beside the torso (negative: to the left) and
    // waits until the character has followed it this far: each step is a
    // tick that applies the start rule.
    bool Follow(int distance)
    {
        const auto [left, top] = FX.Position(FWindow);
        FPlayer->Xdotool("mousemove " + std::to_string(std::clamp(left + kTorsoX + distance * 5, 5, 1000)) + " "
                         + std::to_string(top + kTorsoY));
        return WaitFor(
            [&] {
                const int now = FX.Position(FWindow).first;
                return distance > 0 ? now > left + distance : now < left + distance;
            },
            10s, 20ms);
    }

    // Walks back and forth until this long has passed; false if the
    // character stopped following on the way.
    bool WalkFor(std::chrono::milliseconds duration)
    {
        const auto until = Clock::now() + duration;
        for (int direction = 1; Clock::now() < until; direction = -direction)
            if (!Follow(40 * direction))
                return false;
        return true;
    }

    // Records the sink while the character walks until a sound is heard
    // (or the time ran out); the samples.
    std::vector<std::int16_t> RecordWalk(const std::string& name)
    {
        const fs::path recording = FFolder / (name + ".raw");
        FServer->StartRecording(recording);
        // The recorder runs before the sound starts, or it would miss the start.
        WaitForRecorded(recording, 0.3);
        Follow(-40);
        Follow(40);
        WaitForHeard(recording, kHeard, 0.3, 10s);
        FServer->StopRecording();
        return ReadSamples(recording);
    }

    bool Alive() { return !FPlayer->Process().WaitForExit(0ms).has_value(); }
    std::vector<std::string> Told() { return ShownErrors(Log()); }
    std::string Log() const { return (FFolder / "stderr.txt").string(); }

    XSession FX;
    fs::path FFolder;
    std::unique_ptr<SoundServer> FServer;
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};

// One box is up, and tells this reason for this file.
void ExpectOneBoxTelling(SoundOnADesktop& s, const fs::path& file, const std::string& reason)
{
    ASSERT_NE(WaitForErrorBox(s.FX, s.FWindow, 10s), Window(0)) << "no box came";
    WaitFor([&] { return !s.Told().empty(); }, 3s, 20ms);
    const std::vector<std::string> told = s.Told();
    ASSERT_EQ(told.size(), 1u) << "errors told; standard error:\n" << ReadText(s.Log());
    std::cout << "told: " << told[0] << std::endl;
    EXPECT_NE(told[0].find(reason), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("「" + file.string() + "」"), std::string::npos) << told[0];
}

struct VisualRow {
    const char* Name;
    VisualFile Kind;
    const char* FileName;
    bool HasSound;
    DesktopCase Desktop;
};
void PrintTo(const VisualRow& row, std::ostream* os)
{
    *os << row.Name;
}

const VisualRow kVisualRows[] = {
    {"PictureNamedWavNoWindowManager", VisualFile::PictureNamedWav, "image.wav", false, kDesktops[0]},
    {"PictureNamedWavOpenbox", VisualFile::PictureNamedWav, "image.wav", false, kDesktops[1]},
    {"MjpegAviNamedWavNoWindowManager", VisualFile::SilentVideoNamedWav, "movie.wav", false, kDesktops[0]},
    {"MjpegAviNamedWavOpenbox", VisualFile::SilentVideoNamedWav, "movie.wav", false, kDesktops[1]},
    {"WmvWithVideoNoWindowManager", VisualFile::WmvWithVideoAndSound, "video.wmv", true, kDesktops[0]},
    {"WmvWithVideoOpenbox", VisualFile::WmvWithVideoAndSound, "video.wmv", true, kDesktops[1]},
};

class AFileWithPicturesOrVideo : public ::testing::TestWithParam<VisualRow> {
protected:
    AFileWithPicturesOrVideo() : FSound(GetParam().Desktop.Manager) {}
    SoundOnADesktop FSound;
};

TEST_P(AFileWithPicturesOrVideo, NeitherCrashesNorHangsItsSoundPlaysOrOneBoxSaysItHasNone)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    const VisualRow& row = GetParam();
    SoundOnADesktop& s = FSound;
    const fs::path file = s.FFolder / row.FileName;
    if (!WriteVisualFile(file, row.Kind))
        GTEST_SKIP() << "no GStreamer encoder for " << row.FileName;
    if (!s.StartServer())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    ASSERT_NO_FATAL_FAILURE(s.StartProgram(s.FServer->ClientEnvironment()));

    std::string failure;
    ASSERT_TRUE(s.FPlayer->ChooseSound(file.string(), failure)) << failure;
    const auto chosen = Clock::now();
    if (row.HasSound) {
        const std::vector<std::int16_t> samples = s.RecordWalk("video");
        const std::vector<SoundSegment> heard = LoudSegments(samples, kHeard, 0.3);
        ASSERT_FALSE(heard.empty()) << "the video's sound did not play\n" << Timeline(samples);
        EXPECT_NEAR(PitchBetween(samples, heard[0].Start + 0.05, heard[0].Start + 0.25), 440, 30);
        EXPECT_TRUE(s.Told().empty()) << s.Told()[0];
    } else {
        ASSERT_NO_FATAL_FAILURE(ExpectOneBoxTelling(s, file, kNoSound));
    }

    // Five seconds on, the program runs and the character follows the cursor,
    // every step a start attempt that adds no box.
    EXPECT_TRUE(s.WalkFor(std::chrono::duration_cast<std::chrono::milliseconds>(chosen + 5s - Clock::now())))
        << "the character stopped following the cursor";
    EXPECT_TRUE(s.Follow(40)) << "the character stopped following the cursor";
    EXPECT_TRUE(s.Alive()) << "the program ended";
    EXPECT_EQ(s.Told().size(), row.HasSound ? 0u : 1u);
    EXPECT_EQ(ErrorBoxes(s.FX, s.FWindow).size(), row.HasSound ? 0u : 1u);
    s.FX.SaveScreenshot(ArtifactPath(std::string("sound-output-") + row.Name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(SoundDialog, AFileWithPicturesOrVideo, ::testing::ValuesIn(kVisualRows), TRowName());

class TheSoundOutput : public ::testing::TestWithParam<DesktopCase> {
protected:
    TheSoundOutput() : FSound(GetParam().Manager) {}
    SoundOnADesktop FSound;
};

// No sound server and no sound card: a fake output would play into nothing.
TEST_P(TheSoundOutput, MissingIsToldInOneBoxOnceWhileTheWalkGoesOn)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    if (fs::exists("/dev/snd"))
        GTEST_SKIP() << "this machine has a sound card";
    SoundOnADesktop& s = FSound;
    const fs::path tone = s.FFolder / "tone.wav";
    WriteTone(tone, 5.0, 440);
    ASSERT_NO_FATAL_FAILURE(s.StartProgram({{"PULSE_SERVER", "unix:/nonexistent"}}));

    std::string failure;
    ASSERT_TRUE(s.FPlayer->ChooseSound(tone.string(), failure)) << failure;
    ASSERT_NO_FATAL_FAILURE(ExpectOneBoxTelling(s, tone, kNoOutput));
    // Start attempts for seconds, each a quiet try of the output.
    EXPECT_TRUE(s.WalkFor(3s)) << "the character stopped following the cursor under the box";
    EXPECT_EQ(s.Told().size(), 1u) << "start attempts told the failure again";
    EXPECT_EQ(ErrorBoxes(s.FX, s.FWindow).size(), 1u) << "start attempts added boxes";
    EXPECT_TRUE(s.Alive());
}

// The server dies under a playing sound and comes back: without a new
// choice, the next steps play the chosen sound again, and the failure was
// told once.
TEST_P(TheSoundOutput, BackAfterItDiedPlaysTheChosenSoundAgainByItself)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    SoundOnADesktop& s = FSound;
    const fs::path tone = s.FFolder / "tone.wav";
    WriteTone(tone, 30.0, 330);
    if (!s.StartServer())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    ASSERT_NO_FATAL_FAILURE(s.StartProgram(s.FServer->ClientEnvironment()));
    std::string failure;
    ASSERT_TRUE(s.FPlayer->ChooseSound(tone.string(), failure)) << failure;
    ASSERT_TRUE(s.Follow(40)) << "the character did not follow the cursor";

    s.StopServer();
    ASSERT_NO_FATAL_FAILURE(ExpectOneBoxTelling(s, tone, kOutputLost));
    EXPECT_TRUE(s.WalkFor(2s)) << "the character stopped following the cursor under the box";

    ASSERT_TRUE(s.StartServer()) << "the server did not start again";
    const std::vector<std::int16_t> samples = s.RecordWalk("back");
    const std::vector<SoundSegment> heard = LoudSegments(samples, kHeard, 0.3);
    ASSERT_FALSE(heard.empty()) << "the chosen sound did not come back\n" << Timeline(samples);
    EXPECT_NEAR(PitchBetween(samples, heard[0].Start + 0.05, heard[0].Start + 0.25), 330, 30);
    EXPECT_EQ(s.Told().size(), 1u) << "the failure was told again";
    EXPECT_EQ(ErrorBoxes(s.FX, s.FWindow).size(), 1u) << "a retry added a box";
    EXPECT_TRUE(s.Alive());
}

INSTANTIATE_TEST_SUITE_P(Desktops, TheSoundOutput, ::testing::ValuesIn(kDesktops), TRowName());

} // namespace
