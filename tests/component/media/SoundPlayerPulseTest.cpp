// The device output on a private PulseAudio server with a null sink: the
// fake sink cannot show how a real audio sink starts and resumes. Skipped
// when pulseaudio or pacat is not installed.
#include "platform/base/Exception.h"
#include "platform/media/SoundPlayer.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/SoundServer.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe))
            text += chunk;
        pclose(pipe);
    }
    return text;
}

// Sets (or, given null, unsets) a variable and puts back the old value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

template <class Predicate>
bool WaitUntil(Predicate done, std::chrono::milliseconds timeout)
{
    return WaitFor(done, timeout, 10ms);
}

class SoundPlayerOnPulseAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OnPath("pulseaudio") || !OnPath("pacat") || !OnPath("pactl"))
            GTEST_SKIP() << "needs pulseaudio and pulseaudio-utils";
        const auto runtime = folder_ / "runtime";
        std::filesystem::create_directory(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        server_ = std::make_unique<SoundServer>(runtime);
        ASSERT_TRUE(server_->Ready()) << "the sound server did not start";
        // The player runs in this process: it reaches the server through our own environment.
        for (const auto& [name, value] : server_->ClientEnvironment())
            environment_.push_back(std::make_unique<ScopedEnv>(name.c_str(), value.c_str()));
        server_->KeepSinkAwake();
        ASSERT_TRUE(
            WaitUntil([] { return Output("pactl list short sinks").find("RUNNING") != std::string::npos; }, 5s));
        ASSERT_TRUE(WriteSound(sound_, SoundFormat::Wav, 1.5));
    }

    void TearDown() override
    {
        server_.reset();
        environment_.clear();
    }

    static bool OurStreamPlays() { return Output("pactl list sink-inputs").find("media_tests") != std::string::npos; }

    TempFolder folder_;
    std::filesystem::path sound_ = folder_ / "tone.wav";
    std::unique_ptr<SoundServer> server_;
    std::vector<std::unique_ptr<ScopedEnv>> environment_;
};

// The first play may come long after Open (the walk starts when the user
// wants), or after a tap too short for the sound to get going; it must start
// at once, and so must a resume after a long stop. A sink that waited
// prerolled would start late by the 2 s waited, beyond the 1.2 s allowed.
TEST_F(SoundPlayerOnPulseAudio, PlaysAtOnceHoweverLongAfterOpenOrStop)
{
    SoundPlayer player(SoundOutput::Device());
    auto playsOnFrom = [&](std::int64_t from) {
        player.Play();
        EXPECT_TRUE(WaitUntil([&] { return player.PositionMs() >= from + 300; }, 1200ms))
            << "from " << from << " to " << player.PositionMs();
        EXPECT_TRUE(OurStreamPlays());
        player.Stop();
        return player.PositionMs();
    };

    player.Open(sound_.string());
    std::this_thread::sleep_for(2s);
    const auto stoppedAt = playsOnFrom(0);
    std::this_thread::sleep_for(2s);
    playsOnFrom(stoppedAt);

    player.Open(sound_.string());
    player.Play();
    player.Stop();
    std::this_thread::sleep_for(2s);
    playsOnFrom(0);
}

// The output holds about a tenth of a second of sound when the stream ends;
// the end is told once that has been heard, or the rewind of a sound that
// repeats would cut it off.
TEST_F(SoundPlayerOnPulseAudio, TheEndIsToldOnceTheOutputHasPlayedIt)
{
    SoundPlayer player(SoundOutput::Device());
    player.Open(sound_.string());
    player.Play();
    // Timed from when the output got going (a first play may stall a moment).
    std::int64_t position = 0;
    ASSERT_TRUE(WaitUntil([&] { return (position = player.PositionMs()) >= 100; }, 5s));
    const auto start = Clock::now() - std::chrono::milliseconds(position);
    ASSERT_TRUE(WaitUntil([&] { return player.Mode() != TMPModes::mpPlaying; }, 5s));
    const auto heard = Clock::now() - start;
    EXPECT_GE(heard, 1500ms - 40ms) << "the end came before the sound had been heard";
    EXPECT_LT(heard, 1500ms + 500ms);
}

// No sound server and no card: Open says so in our words instead of playing
// into a silent fake output, start rules then try again quietly, and the
// sound opens by itself once a server is there.
TEST_F(SoundPlayerOnPulseAudio, WithNoOutputOpenFailsOnceAndARetryOpensItWhenTheServerIsBack)
{
    const std::string address = server_->ClientEnvironment().at("PULSE_SERVER");
    SoundPlayer player(SoundOutput::Device());
    {
        ScopedEnv nowhere("PULSE_SERVER", "unix:/nonexistent");
        try {
            player.Open(sound_.string());
            ADD_FAILURE() << "opened with no output";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(),
                      "サウンドファイル「" + sound_.string() + "」を開けません: 音を出す装置が使えません。");
        }
        EXPECT_TRUE(player.FailedOpen());
        for (int tick = 0; tick < 30; ++tick)
            EXPECT_FALSE(player.RetryOpen());
        EXPECT_TRUE(player.TakePlaybackError().empty()) << "a retry that failed the same way told it";
    }
    ASSERT_TRUE(WaitUntil([&] { return player.RetryOpen(); }, 3s)) << "the server is back, the sound is not";
    EXPECT_EQ(player.Mode(), TMPModes::mpStopped);
    player.Play();
    EXPECT_TRUE(WaitUntil([&] { return player.PositionMs() >= 300; }, 2s));
    EXPECT_TRUE(OurStreamPlays());
}

} // namespace
