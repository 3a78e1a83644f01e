// Time from a key-down to sound on a real PulseAudio server, with the real
// program on a private Xvfb: the first start rule after a sound is chosen
// in the start dialog, and the later ones (key-down again after a halt),
// for each format of the open dialog.
//   bench_soundstart [--repeat N] [--quick]
// Defaults: 3 sessions per format, each one first play and 4 later ones;
// --quick is WAV, one session, one later play.
//
// The key goes down through XTest from this process (flushed, then the
// clock starts). A recorder reads the sink's monitor with 2 ms of latency
// (parec) into this process; each chunk is stamped as it arrives, and the
// figure is the time to the first loud one: an upper bound, the
// recorder's own delay included.
#include "bench/support/BenchSounds.h"
#include "bench/support/ProcessFigures.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/SoundServer.h"
#include "tests/e2e/support/PlayerSession.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Silence on the sink is exactly zero; the tones are far above this, the
// MIDI one (a synthesised note) included.
constexpr int kLoud = 200;

// parec on the sink's monitor, read in a thread of this process.
class LowLatencyRecorder {
public:
    explicit LowLatencyRecorder(const SoundServer& server)
    {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("no pipe for the recorder");
        FPid = fork();
        if (FPid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            for (const auto& [name, value] : server.ClientEnvironment())
                setenv(name.c_str(), value.c_str(), 1);
            const std::string device = std::string(SoundServer::SinkName) + ".monitor";
            const std::string rate = "--rate=" + std::to_string(SoundServer::Rate);
            execlp("parec", "parec", "--raw", "--format=s16le", "--channels=1", rate.c_str(), "--latency-msec=2", "-d",
                   device.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        FOutput = fds[0];
        FReader = std::thread([this] { Read(); });
    }
    ~LowLatencyRecorder()
    {
        FStop = true;
        kill(FPid, SIGTERM);
        FReader.join();
        close(FOutput);
        waitpid(FPid, nullptr, 0);
    }

    // From now on, the first loud chunk is looked for.
    void Arm()
    {
        const std::lock_guard lock(FMutex);
        FFirstLoud.reset();
        FArmed = true;
    }
    std::optional<Clock::time_point> WaitForSound(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (Clock::now() < deadline) {
            {
                const std::lock_guard lock(FMutex);
                if (FFirstLoud)
                    return FFirstLoud;
            }
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }
    bool SilentFor(std::chrono::milliseconds span)
    {
        const std::lock_guard lock(FMutex);
        return Clock::now() - FLastLoud > span;
    }

private:
    void Read()
    {
        std::int16_t samples[128];
        while (!FStop) {
            pollfd ready {FOutput, POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0)
                continue;
            const ssize_t got = read(FOutput, samples, sizeof samples);
            if (got <= 0)
                return;
            const auto now = Clock::now();
            bool loud = false;
            for (ssize_t i = 0; i < got / 2; ++i)
                loud = loud || std::abs(int(samples[i])) > kLoud;
            if (!loud)
                continue;
            const std::lock_guard lock(FMutex);
            FLastLoud = now;
            if (FArmed && !FFirstLoud) {
                FFirstLoud = now;
                FArmed = false;
            }
        }
    }

    pid_t FPid = -1;
    int FOutput = -1;
    std::thread FReader;
    std::atomic<bool> FStop {false};
    std::mutex FMutex;
    bool FArmed = false;
    std::optional<Clock::time_point> FFirstLoud;
    Clock::time_point FLastLoud {};
};

struct Options {
    int sessions = 3;
    int laterPlays = 4;
    bool quick = false;
};

struct Figures {
    std::vector<double> first, later; // ms
    int missed = 0;
};

void Key(Display* display, bool down)
{
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Right), down ? True : False, CurrentTime);
    XFlush(display);
}

// Key-down to sound, or nothing when none came within a second.
std::optional<double> KeyDownToSound(XSession& session, LowLatencyRecorder& recorder)
{
    recorder.Arm();
    Key(session.Connection(), true);
    const auto down = Clock::now();
    const auto sound = recorder.WaitForSound(1000ms);
    std::this_thread::sleep_for(300ms);
    Key(session.Connection(), false);
    // The stop rule is immediate; wait until the sink is quiet again.
    for (int i = 0; i < 100 && !recorder.SilentFor(200ms); ++i)
        std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(300ms);
    if (!sound)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*sound - down).count();
}

void MeasureSession(const std::filesystem::path& file, const SoundServer& server, LowLatencyRecorder& recorder,
                    const Options& options, Figures& figures)
{
    XSession session;
    PlayerSession player(session, server.ClientEnvironment());
    std::string failure;
    if (!player.StartWithSound(file.string(), failure))
        throw std::runtime_error(file.filename().string() + ": " + failure);
    // A person's pause between choosing and walking.
    std::this_thread::sleep_for(1000ms);
    if (const auto ms = KeyDownToSound(session, recorder))
        figures.first.push_back(*ms);
    else
        ++figures.missed;
    for (int i = 0; i < options.laterPlays; ++i) {
        if (const auto ms = KeyDownToSound(session, recorder))
            figures.later.push_back(*ms);
        else
            ++figures.missed;
    }
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            options = {1, 1, true};
        } else if (arg == "--repeat" && i + 1 < argc) {
            options.sessions = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_soundstart [--repeat N] [--quick]\n");
            std::exit(2);
        }
    }
    return options;
}

std::string Row(const std::vector<double>& values)
{
    if (values.empty())
        return "– | – | –";
    char text[64];
    std::snprintf(text, sizeof text, "%.1f | %.1f | %.1f", Median(values), Smallest(values), Largest(values));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    return RunWithBenchSoundServer("bench_soundstart", [&](const TempFolder& folder, const SoundServer& server) {
        LowLatencyRecorder recorder(server);

        const std::vector<BenchTone> sounds =
            options.quick
                ? WriteTones(folder, {SoundFormat::Wav}, 12)
                : WriteTones(folder, {SoundFormat::Wav, SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma}, 12);

        std::vector<Figures> figures(sounds.size());
        for (int session = 1; session <= options.sessions; ++session)
            for (std::size_t i = 0; i < sounds.size(); ++i) {
                MeasureSession(sounds[i].Path, server, recorder, options, figures[i]);
                std::printf("session %d  %-5s first %s ms\n", session, sounds[i].Format.c_str(),
                            figures[i].first.empty() ? "–" : std::to_string(figures[i].first.back()).c_str());
                std::fflush(stdout);
            }

        std::printf("\nKey-down to sound on PulseAudio (2 ms recorder), ms: %d sessions, %d later plays each\n\n",
                    options.sessions, options.laterPlays);
        std::printf("| sound | start rule | median | min | max | no sound in 1 s |\n|---|---|---|---|---|---|\n");
        for (std::size_t i = 0; i < sounds.size(); ++i) {
            std::printf("| %s | first after choosing | %s | |\n", sounds[i].Format.c_str(),
                        Row(figures[i].first).c_str());
            std::printf("| %s | later | %s | %d |\n", sounds[i].Format.c_str(), Row(figures[i].later).c_str(),
                        figures[i].missed);
        }
    });
}
