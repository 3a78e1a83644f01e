// The real program for a long while: walking by keyboard in every direction,
// switching to mouse control and back, sounds starting and stopping with
// every walk and a new sound chosen now and then. Every 30 s the program's
// resident memory, the X resources it holds and its CPU time are recorded;
// after the first minute (caches filled, the sound stack loaded) memory must
// not grow by a megabyte.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"
#include "tests/e2e/support/Watching.h"
#include "tests/support/SoundServer.h"
#include "tests/support/WavFile.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr int kKeyboardItem = 1, kMouseItem = 2;
constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr long kAllowedGrowthKb = 1024;

int SoakSeconds()
{
    const char* text = std::getenv("ZELVANO_SOAK_SECONDS");
    const int seconds = text != nullptr ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 120;
}

struct Sample {
    double seconds = 0;
    long rssKb = 0;
    double cpuSeconds = 0;
    // From the X server's resource extension, for the program's client.
    long windows = -1, gcs = -1, pixmaps = -1, pixmapKb = -1;
};

long StatusField(pid_t pid, const std::string& field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

double CpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream rest(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// xrestop's batch output: a block of "name : value" lines per client. The
// program's client is the one whose resource ids the character window's
// id falls in (xrestop cannot tell every client's PID).
void ReadXResources(XSession& session, Window character, Sample& sample)
{
    const std::string file = ArtifactPath("xrestop-" + std::to_string(getpid()) + ".txt");
    RunWithDisplay(session, "timeout 10 xrestop -b -m 1 > " + ShellQuoted(file) + " 2>/dev/null");
    std::ifstream in(file);
    std::map<std::string, long> block;
    auto take = [&] {
        const unsigned long mask = static_cast<unsigned long>(block["res_mask"]);
        if (block.count("res_base") != 0 && (character & ~mask) == static_cast<unsigned long>(block["res_base"])) {
            sample.windows = block["windows"];
            sample.gcs = block["GCs"];
            sample.pixmaps = block["pixmaps"];
            sample.pixmapKb = block["pixmap bytes"] / 1024;
        }
        block.clear();
    };
    for (std::string line; std::getline(in, line);) {
        if (line.find("( PID:") != std::string::npos) {
            // "N - name ( PID: 1234 ):" opens a client's block
            take();
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        key.erase(0, key.find_first_not_of(" \t"));
        key.erase(key.find_last_not_of(" \t") + 1);
        block[key] = std::strtol(line.c_str() + colon + 1, nullptr, 0); // res_base is in hex
    }
    take();
    std::filesystem::remove(file);
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const std::string missing = MissingSoundPrograms(); !missing.empty())
            GTEST_SKIP() << "the soak test needs: " << missing;
        if (std::system("command -v xrestop >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "the soak test needs xrestop (Debian package xrestop)";
        char pattern[] = "/tmp/zelvano-soak-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        FFolder = pattern;
        FServer = std::make_unique<SoundServer>(FFolder);
        if (!FServer->Ready())
            GTEST_SKIP() << "the PulseAudio server could not be started here";
        // Two short tones: each walk's sound ends and rewinds now and then.
        for (const auto& [name, hz] : {std::pair {"low.wav", 330.0}, {"high.wav", 660.0}}) {
            FSounds.push_back(FFolder / name);
            WriteMonoWav(FSounds.back(), SoundServer::Rate, SoundServer::Rate * 3 / 2, [hz = hz](std::uint32_t i) {
                return std::int16_t(8000 * std::sin(2 * M_PI * hz * i / SoundServer::Rate));
            });
        }
        FPlayer = std::make_unique<PlayerSession>(FX, FServer->ClientEnvironment());
        std::string failure;
        ASSERT_TRUE(FPlayer->StartWithSound(FSounds[0].string(), failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
    }

    void TearDown() override
    {
        FPlayer.reset();
        FServer.reset();
        std::error_code ignored;
        if (!FFolder.empty())
            std::filesystem::remove_all(FFolder, ignored);
    }

    // Walks this many of the program's steps and waits until it rests.
    void hold(const char* key, int steps)
    {
        const std::vector<WindowSample> samples = HoldForMoves(*FPlayer, FX, key, steps, 10s);
        SampleUntilResting(FX, FWindow, TickOf(samples), 5s);
    }

    void choose(int item)
    {
        if (FPlayer->OpenMenuAt(kTorsoX, kTorsoY))
            FPlayer->ChooseMenuItem(item);
        WaitForPopupMenuClosed(FX, 5s);
    }

    // One round of everything a user does, ending in keyboard control with
    // the character standing near the middle of the screen.
    // A new sound comes first: what the dialog leaves behind for a while is
    // given back before the round ends and memory is sampled.
    void round(int number)
    {
        if (number % 3 == 2) {
            std::string failure;
            if (!FPlayer->ChooseSound(FSounds[std::size_t(number / 3 % 2)].string(), failure))
                std::cout << "round " << number << ": " << failure << std::endl;
            FPlayer->Xdotool("key Escape"); // a dialog left open by a lost keystroke
        }
        RunWithDisplay(FX, "xdotool windowfocus " + std::to_string(FWindow) + " 2>/dev/null");
        hold("Right", 15);
        hold("Down", 10);
        hold("Left", 15);
        hold("Up", 10);
        choose(kMouseItem);
        FPlayer->Xdotool("mousemove 800 600");
        // Twenty-five steps towards it, then back until the cursor is in the dead box.
        SampleUntil(
            FX, FWindow, [](const auto& s) { return MovesIn(s) >= 25; }, 10s);
        FPlayer->Xdotool("mousemove 382 320"); // the torso of a character at (300, 200)
        SampleUntilResting(FX, FWindow, kNominalTick, 15s, 6); // caught up
        choose(kKeyboardItem);
    }

    Sample sample(std::chrono::steady_clock::time_point start)
    {
        const pid_t pid = FPlayer->Process().Pid();
        Sample s;
        s.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        s.rssKb = StatusField(pid, "VmRSS");
        s.cpuSeconds = CpuSeconds(pid);
        ReadXResources(FX, FWindow, s);
        return s;
    }

    XSession FX;
    std::filesystem::path FFolder;
    std::unique_ptr<SoundServer> FServer;
    std::vector<std::filesystem::path> FSounds;
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};

TEST_F(Soak, MemoryAndXResourcesStayFlatThroughWalksModeSwitchesAndSounds)
{
    const auto length = std::chrono::seconds(SoakSeconds());
    const auto start = std::chrono::steady_clock::now();
    std::vector<Sample> samples {sample(start)};
    std::ofstream table(ArtifactPath("soak.tsv"));
    const auto record = [&](const Sample& s) {
        std::ostringstream line;
        line << s.seconds << '\t' << s.rssKb << '\t' << s.cpuSeconds << '\t' << s.windows << '\t' << s.gcs << '\t'
             << s.pixmaps << '\t' << s.pixmapKb << '\n';
        table << line.str() << std::flush;
        std::cout << line.str() << std::flush;
    };
    std::cout << "seconds\trss_kb\tcpu_s\twindows\tgcs\tpixmaps\tpixmap_kb\n";
    table << "seconds\trss_kb\tcpu_s\twindows\tgcs\tpixmaps\tpixmap_kb\n";
    record(samples.back());
    int rounds = 0;
    while (std::chrono::steady_clock::now() - start < length) {
        round(rounds++);
        ASSERT_FALSE(FPlayer->Process().WaitForExit(0ms).has_value()) << "the program ended in round " << rounds;
        // Sampled between rounds, with no dialog or menu open.
        if (std::chrono::steady_clock::now() - start >= samples.size() * 30s) {
            samples.push_back(sample(start));
            record(samples.back());
        }
    }
    samples.push_back(sample(start));
    record(samples.back());
    std::cout << rounds << " rounds" << std::endl;

    // The first sample after a minute is the base.
    std::size_t base = 0;
    while (base < samples.size() && samples[base].seconds < 60)
        ++base;
    ASSERT_LT(base + 1, samples.size()) << "too short a run to compare after the first minute";
    const Sample& last = samples.back();
    EXPECT_LT(last.rssKb - samples[base].rssKb, kAllowedGrowthKb)
        << "resident memory grew from " << samples[base].rssKb << " kB to " << last.rssKb << " kB";
    ASSERT_GE(last.pixmaps, 0) << "xrestop did not list the program";
    // A leak per frame or per walk would add hundreds; a cache may add a few.
    EXPECT_LE(last.windows, samples[base].windows + 2);
    EXPECT_LE(last.gcs, samples[base].gcs + 4);
    EXPECT_LE(last.pixmaps, samples[base].pixmaps + 4);
}

} // namespace
