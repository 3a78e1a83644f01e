// Peak memory (VmHWM) of the real program on a private Xvfb with a real
// PulseAudio server: idle (start dialog cancelled, no sound chosen), and
// while playing each format of the open dialog (the sound chosen in the
// start dialog, played by walking with a held key); beside it, in the same
// rounds, the floor (a Qt program that only shows the file dialog, its
// dialog cancelled the same way) and oneko. Idle also gives the resident
// memory's proportional share, its private pages and the heap, and ours ÷
// the floor.
//   bench_memory [--repeat N] [--play SECONDS] [--idle] [--quick]
// Defaults: 3 runs of each, 4 s of playing; --idle: only idle and the floor;
// --quick is idle, the floor and WAV, once, 1 s.
#include "bench/support/BenchSounds.h"
#include "bench/support/DialogFloor.h"
#include "bench/support/ProcessFigures.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/SoundServer.h"
#include "tests/e2e/support/PlayerSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kSoundSeconds = 12;

struct Options {
    int repeats = 3;
    double playSeconds = 4;
    bool quick = false;
    bool idleOnly = false;
};

enum class Program { Ours, DialogFloor, Oneko };

struct Case {
    std::string name;
    std::filesystem::path file; // empty: idle, nothing chosen
    Program program = Program::Ours;
};

struct Figures {
    double hwmMb = 0, rssMb = 0;
    ResidentMemory resident; // kB
    bool streamSeen = false; // the program had a stream on the sound server
};

Figures Read(pid_t pid)
{
    Figures f;
    f.hwmMb = StatusKb(pid, "VmHWM") / 1024.0;
    f.rssMb = StatusKb(pid, "VmRSS") / 1024.0;
    f.resident = ReadResidentMemory(pid);
    return f;
}

void WaitIdle(double playSeconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(int(1000 * (1 + playSeconds))));
}

// Streams on the server besides the silence that keeps the sink awake.
int PlayingStreams(const SoundServer& server)
{
    std::string command;
    for (const auto& [name, value] : server.ClientEnvironment())
        command += name + "='" + value + "' ";
    command += "pactl list short sink-inputs 2>/dev/null | wc -l";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return 0;
    int lines = 0;
    if (std::fscanf(pipe, "%d", &lines) != 1)
        lines = 0;
    pclose(pipe);
    return lines - 1;
}

Figures Measure(const Case& c, const SoundServer& server, double playSeconds)
{
    XSession session;
    if (c.program == Program::Oneko) {
        ChildProcess cat({"/usr/games/oneko"}, {{"DISPLAY", session.DisplayName()}});
        WaitIdle(playSeconds);
        return Read(cat.Pid());
    }
    std::string failure;
    if (c.program == Program::DialogFloor) {
        DialogFloorSession floor(session, server.ClientEnvironment());
        if (!floor.PastDialog(failure))
            throw std::runtime_error(c.name + ": " + failure);
        WaitIdle(playSeconds);
        return Read(floor.Process().Pid());
    }
    PlayerSession player(session, server.ClientEnvironment());
    const bool started =
        c.file.empty() ? player.StartPastDialog(failure) : player.StartWithSound(c.file.string(), failure);
    if (!started)
        throw std::runtime_error(c.name + ": " + failure);
    bool streamSeen = false;
    if (c.file.empty()) {
        WaitIdle(playSeconds);
    } else {
        // The sound plays while the character walks.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        player.Xdotool("keydown Right");
        std::this_thread::sleep_for(std::chrono::milliseconds(int(1000 * playSeconds)));
        streamSeen = PlayingStreams(server) > 0;
        player.Xdotool("keyup Right");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    Figures f = Read(player.Process().Pid());
    f.streamSeen = streamSeen;
    return f;
}

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle") {
            options.idleOnly = true;
        } else if (arg == "--quick") {
            options.quick = true;
            options.repeats = 1;
            options.playSeconds = 1;
        } else if (arg == "--repeat" && i + 1 < argc) {
            options.repeats = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--play" && i + 1 < argc) {
            options.playSeconds = std::max(0.5, std::atof(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_memory [--repeat N] [--play SECONDS] [--idle] [--quick]\n");
            std::exit(2);
        }
    }
    return options;
}

// The test sounds: a 440 Hz tone in each format; AIFF and AU converted from
// the WAV with sox. A format this machine cannot make is left out.
std::vector<Case> MakeCases(const TempFolder& folder, const Options& options)
{
    std::vector<Case> cases {{"idle (no sound chosen)", {}, Program::Ours},
                             {"floor: QFileDialog alone, idle", {}, Program::DialogFloor}};
    if (options.idleOnly)
        return cases;
    const std::filesystem::path wav = folder / "tone.wav";
    WriteSound(wav, SoundFormat::Wav, kSoundSeconds);
    cases.push_back({"playing WAV", wav, Program::Ours});
    if (options.quick)
        return cases;
    const auto encoded = WriteTones(folder, {SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma}, kSoundSeconds);
    for (const BenchTone& tone : encoded)
        cases.push_back({"playing " + tone.Format, tone.Path, Program::Ours});
    for (const auto& [name, ext] : {std::pair {"AIFF", "aiff"}, std::pair {"AU", "au"}}) {
        const std::filesystem::path path = folder / (std::string("tone.") + ext);
        const std::string convert = "sox '" + wav.string() + "' '" + path.string() + "' 2>/dev/null";
        if (std::system(convert.c_str()) == 0)
            cases.push_back({std::string("playing ") + name, path, Program::Ours});
        else
            std::fprintf(stderr, "sox could not write %s here: left out\n", name);
    }
    cases.push_back({"oneko", {}, Program::Oneko});
    return cases;
}

// Idle against the floor, its dialog cancelled the same way, in the same
// rounds: medians of each figure, and ours ÷ floor of the medians.
void PrintIdleBesideFloor(const std::vector<Figures>& ours, const std::vector<Figures>& floor)
{
    struct Column {
        const char* name;
        double (*mb)(const Figures&);
    };
    const Column columns[] = {
        {"VmRSS", [](const Figures& f) { return f.rssMb; }},
        {"VmHWM", [](const Figures& f) { return f.hwmMb; }},
        {"PSS", [](const Figures& f) { return f.resident.Pss / 1024.0; }},
        {"private dirty", [](const Figures& f) { return f.resident.PrivateDirty / 1024.0; }},
        {"anonymous", [](const Figures& f) { return f.resident.Anonymous / 1024.0; }},
        {"heap", [](const Figures& f) { return f.resident.Heap / 1024.0; }},
    };
    const auto medianOf = [](const std::vector<Figures>& runs, const Column& column) {
        std::vector<double> values;
        for (const Figures& f : runs)
            values.push_back(column.mb(f));
        return Median(values);
    };
    std::printf("\nIdle beside the floor (a Qt program that only shows the file dialog), MB, medians\n\n| |");
    for (const Column& column : columns)
        std::printf(" %s |", column.name);
    std::printf("\n|---|---|---|---|---|---|---|\n| ours |");
    for (const Column& column : columns)
        std::printf(" %.1f |", medianOf(ours, column));
    std::printf("\n| floor |");
    for (const Column& column : columns)
        std::printf(" %.1f |", medianOf(floor, column));
    std::printf("\n| ours ÷ floor |");
    for (const Column& column : columns) {
        const double below = medianOf(floor, column);
        std::printf(" **%.2f** |", below > 0 ? medianOf(ours, column) / below : 0.0);
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    return RunWithBenchSoundServer("bench_memory", [&](const TempFolder& folder, const SoundServer& server) {
        const std::vector<Case> cases = MakeCases(folder, options);

        std::vector<std::vector<Figures>> runs(cases.size());
        for (int repeat = 1; repeat <= options.repeats; ++repeat)
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const Figures f = Measure(cases[i], server, options.playSeconds);
                runs[i].push_back(f);
                std::printf(
                    "run %d  %-32s VmHWM %6.1f MB  VmRSS %6.1f MB  PSS %6.1f MB  private dirty %5.1f MB  heap %5.1f "
                    "MB%s\n",
                    repeat, cases[i].name.c_str(), f.hwmMb, f.rssMb, f.resident.Pss / 1024.0,
                    f.resident.PrivateDirty / 1024.0, f.resident.Heap / 1024.0,
                    cases[i].file.empty() || f.streamSeen ? "" : "  (no stream seen!)");
                std::fflush(stdout);
            }

        std::printf("\nPeak memory, real PulseAudio server, median of %d runs (%.1f s of playing)\n\n", options.repeats,
                    options.playSeconds);
        std::printf("| process | VmHWM MB | min–max | VmRSS at the end MB | stream on the server |\n");
        std::printf("|---|---|---|---|---|\n");
        for (std::size_t i = 0; i < cases.size(); ++i) {
            std::vector<double> hwm, rss;
            int seen = 0;
            for (const Figures& f : runs[i]) {
                hwm.push_back(f.hwmMb);
                rss.push_back(f.rssMb);
                seen += f.streamSeen ? 1 : 0;
            }
            const std::string stream =
                cases[i].file.empty() ? "–" : std::to_string(seen) + " of " + std::to_string(runs[i].size());
            std::printf("| %s | %.1f | %.1f–%.1f | %.1f | %s |\n", cases[i].name.c_str(), Median(hwm), Smallest(hwm),
                        Largest(hwm), Median(rss), stream.c_str());
        }
        PrintIdleBesideFloor(runs[0], runs[1]);
    });
}
