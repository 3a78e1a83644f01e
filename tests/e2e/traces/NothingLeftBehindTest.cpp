// A run as a new user makes it, on both desktops: a fresh home folder, a
// sound chosen at start and again from the figure, then Exit. The program
// keeps nothing between runs, so afterwards the home folder holds nothing
// new but GStreamer's own registry cache.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/NamedRows.h"
#include "tests/support/SoundServer.h"
#include "tests/support/WavFile.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr int kExitItem = 4;

class NothingLeftBehind : public ::testing::TestWithParam<DesktopCase> {
protected:
    NothingLeftBehind() : FX(GetParam().Manager)
    {
        char pattern[] = "/tmp/zelvano-traces-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            FFolder = pattern;
    }
    ~NothingLeftBehind() override
    {
        std::error_code ignored;
        if (!FFolder.empty())
            fs::remove_all(FFolder, ignored);
    }

    XSession FX;
    fs::path FFolder;
};

INSTANTIATE_TEST_SUITE_P(Desktops, NothingLeftBehind, ::testing::ValuesIn(kDesktops), TRowName());

// Files and folders under Home, but those of GStreamer's registry cache.
std::vector<std::string> LeftBehind(const fs::path& home)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home)) {
        const std::string relative = fs::relative(entry.path(), home).string();
        if (relative != ".cache" && relative.rfind(".cache/gstreamer-1.0", 0) != 0)
            found.push_back(relative);
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST_P(NothingLeftBehind, ARunWithTwoChoicesLeavesNothingInTheHomeFolderButGStreamersCache)
{
    ASSERT_FALSE(FFolder.empty());
    const fs::path home = FFolder / "home", sounds = FFolder / "sounds", tone = sounds / "tone.wav";
    fs::create_directories(home);
    fs::create_directories(sounds);
    WriteMonoWav(tone, 22050, 22050, [](std::uint32_t i) { return std::int16_t(6000 * std::sin(i * 0.05)); });
    // A sound server, as a user's desktop has: without one the choice ends in a box.
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        GTEST_SKIP() << "needs: " << missing;
    const fs::path serverDir = FFolder / "server";
    fs::create_directories(serverDir);
    SoundServer server(serverDir);
    if (!server.Ready())
        GTEST_SKIP() << "the PulseAudio server could not be started here";
    const std::string h = home.string();
    {
        std::map<std::string, std::string> environment = server.ClientEnvironment();
        // The sound library keeps its cookie in the home folder; a user's desktop
        // has one already. Here it is the server's own.
        environment.insert_or_assign("PULSE_COOKIE", (serverDir / ".config" / "pulse" / "cookie").string());
        environment.insert_or_assign("HOME", h);
        environment.insert_or_assign("XDG_CONFIG_HOME", h + "/.config");
        environment.insert_or_assign("XDG_CACHE_HOME", h + "/.cache");
        environment.insert_or_assign("XDG_DATA_HOME", h + "/.local/share");
        environment.insert_or_assign("XDG_STATE_HOME", h + "/.local/state");
        PlayerSession player(FX, environment);
        std::string failure;
        ASSERT_TRUE(player.StartWithSound(tone.string(), failure)) << failure;
        ASSERT_TRUE(player.ChooseSound(tone.string(), failure)) << failure;
        ASSERT_TRUE(player.WaitForDialogClosed(5s)) << "the second dialog stayed";
        ASSERT_TRUE(player.OpenMenuAt(kTorsoX, kTorsoY)) << "no menu";
        player.ChooseMenuItem(kExitItem);
        ASSERT_EQ(player.Process().WaitForExit(10s), 0) << "the program did not end cleanly";
    }
    EXPECT_EQ(LeftBehind(home), std::vector<std::string>());
}

} // namespace
