// CPU of walking: the real program walking by keys and following the mouse,
// the floor client (bench_walk_floor: the least a client can send for the
// same walk) driven the same two ways, and oneko chasing the pointer, in turn
// on one private Xvfb, without and with openbox. Client, X server and window
// manager are each read from /proc/PID/stat over the same fixed window; each
// figure is the median of the repeats, and every row of ours is set against
// the floor's row driven the same way and against oneko's, in the same
// window manager setting.
//   bench_walk [--window SECONDS] [--repeat N] [--no-openbox] [--standing] [--quick]
// Defaults: 30 s windows, 5 repeats (about 17 minutes); --quick is 2 s × 1.
// --standing measures ours standing and oneko with the pointer still instead.
#include "bench/support/ProcessFigures.h"
#include "tests/e2e/support/PlayerSession.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A plain desktop; the same for every scenario.
constexpr std::uint32_t kDesktop = 0x3A6EA5;
// Driving starts this long before the window opens, so that a follower is
// already under way and start-up is over.
constexpr int kLeadSeconds = 1;

enum class Scenario { Keys, FloorKeys, Mouse, FloorMouse, Oneko, Standing, OnekoStill };

struct Options {
    int windowSeconds = 30;
    int repeats = 5;
    bool withOpenbox = true;
    bool standing = false;
    std::vector<Scenario> Scenarios() const
    {
        if (standing)
            return {Scenario::Standing, Scenario::OnekoStill};
        return {Scenario::Keys, Scenario::FloorKeys, Scenario::Mouse, Scenario::FloorMouse, Scenario::Oneko};
    }
};

bool IsOneko(Scenario scenario)
{
    return scenario == Scenario::Oneko || scenario == Scenario::OnekoStill;
}

bool IsFloor(Scenario scenario)
{
    return scenario == Scenario::FloorKeys || scenario == Scenario::FloorMouse;
}

bool IsOurs(Scenario scenario)
{
    return !IsOneko(scenario) && !IsFloor(scenario);
}

// The floor client's row driven as this row of ours is; none for standing.
std::optional<Scenario> FloorsCounterpart(Scenario scenario)
{
    if (scenario == Scenario::Keys)
        return Scenario::FloorKeys;
    if (scenario == Scenario::Mouse)
        return Scenario::FloorMouse;
    return std::nullopt;
}

// What a row of ours is set against.
Scenario OnekosCounterpart(Scenario scenario)
{
    return scenario == Scenario::Standing || scenario == Scenario::OnekoStill ? Scenario::OnekoStill : Scenario::Oneko;
}

// % of one core over the window.
struct Sample {
    double client = 0, server = 0, wm = 0;
    double Total() const { return client + server + wm; }
};

std::string RowName(Scenario scenario, bool openbox)
{
    const char* what = scenario == Scenario::Keys         ? "our walk by keys"
                       : scenario == Scenario::FloorKeys  ? "floor client by keys"
                       : scenario == Scenario::Mouse      ? "our walk following the mouse"
                       : scenario == Scenario::FloorMouse ? "floor client following the mouse"
                       : scenario == Scenario::Oneko      ? "oneko chasing the pointer"
                       : scenario == Scenario::Standing   ? "ours standing, keyboard control"
                                                          : "oneko, pointer still";
    return std::string(what) + (openbox ? ", openbox" : ", no window manager");
}

void MovePointer(XSession& session, int x, int y)
{
    RunWithDisplay(session, "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y));
}

// The pointer jumps between far corners once a second: neither the
// character (80 px/s) nor the cat ever quite catches up, so both keep going.
void JumpPointer(XSession& session, int second)
{
    static const std::pair<int, int> corners[] = {{980, 720}, {40, 720}, {980, 40}, {40, 40}};
    const auto [x, y] = corners[second % 4];
    MovePointer(session, x, y);
}

// Calls `drive` once a second from kLeadSeconds before the window to its
// end, and reads the three processes' CPU time at the window's two ends.
Sample Measure(XSession& session, pid_t client, int windowSeconds, const std::function<void(int)>& drive)
{
    const pid_t server = session.ServerPid();
    const pid_t wm = session.WindowManagerPid();
    const Clock::time_point start = Clock::now();
    double client0 = 0, server0 = 0, wm0 = 0;
    Clock::time_point opened;
    for (int s = 0; s < kLeadSeconds + windowSeconds; ++s) {
        std::this_thread::sleep_until(start + std::chrono::seconds(s));
        if (s == kLeadSeconds) {
            opened = Clock::now();
            client0 = CpuSeconds(client), server0 = CpuSeconds(server), wm0 = CpuSeconds(wm);
        }
        drive(s);
    }
    std::this_thread::sleep_until(start + std::chrono::seconds(kLeadSeconds + windowSeconds));
    const double span = std::chrono::duration<double>(Clock::now() - opened).count();
    Sample sample;
    sample.client = 100 * (CpuSeconds(client) - client0) / span;
    sample.server = 100 * (CpuSeconds(server) - server0) / span;
    sample.wm = 100 * (CpuSeconds(wm) - wm0) / span;
    return sample;
}

[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// A rectangle of held keys (autorepeat included), so the window stays on
// the screen: right 3 s, down 2 s, left 3 s, up 2 s.
class HeldKeys {
public:
    explicit HeldKeys(XSession& session) : FSession(session) {}
    ~HeldKeys()
    {
        if (!FHeld.empty())
            RunWithDisplay(FSession, "xdotool keyup " + FHeld);
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    void AtSecond(int s)
    {
        static const char* const legs[] = {"Right", "Right", "Right", "Down", "Down",
                                           "Left",  "Left",  "Left",  "Up",   "Up"};
        if (FHeld == legs[s % 10])
            return;
        if (!FHeld.empty())
            RunWithDisplay(FSession, "xdotool keyup " + FHeld);
        FHeld = legs[s % 10];
        RunWithDisplay(FSession, "xdotool keydown " + FHeld);
    }

private:
    XSession& FSession;
    std::string FHeld;
};

Sample OurWalk(XSession& session, Scenario scenario, int windowSeconds)
{
    PlayerSession player(session);
    std::string failure;
    if (!player.StartPastDialog(failure))
        Fail(failure);
    if (scenario == Scenario::Mouse) {
        if (!player.OpenMenuAt(82, 120))
            Fail("the popup menu did not open");
        player.ChooseMenuItem(2); // follow the mouse
    } else {
        MovePointer(session, 1010, 750); // out of the walk's way
    }
    std::optional<HeldKeys> keys;
    if (scenario == Scenario::Keys)
        keys.emplace(session);
    std::set<std::pair<int, int>> places;
    const Sample sample = Measure(session, player.Process().Pid(), windowSeconds, [&](int s) {
        places.insert(session.Position(player.CharacterWindow()));
        if (scenario == Scenario::Mouse)
            JumpPointer(session, s);
        else if (keys)
            keys->AtSecond(s);
    });
    keys.reset();
    // A walk that never left its place measured standing, not walking.
    if (scenario != Scenario::Standing && places.size() < 2)
        Fail(RowName(scenario, session.WindowManagerPid() > 0) + ": the character did not move");
    return sample;
}

// The floor client walks the same walk, driven the same way as ours.
Sample FloorWalk(XSession& session, Scenario scenario, int windowSeconds)
{
    const bool byKeys = scenario == Scenario::FloorKeys;
    if (byKeys)
        MovePointer(session, 1010, 750);
    ChildProcess floor({ZELVANO_WALK_FLOOR, byKeys ? "keys" : "mouse", ZELVANO_ASSETS_DIR},
                       {{"DISPLAY", session.DisplayName()}});
    const Window window = session.WaitForWindow("zelvano-walk-floor", 5s);
    if (window == 0)
        Fail("the floor client mapped no window");
    std::optional<HeldKeys> keys;
    if (byKeys)
        keys.emplace(session);
    std::set<std::pair<int, int>> places;
    const Sample sample = Measure(session, floor.Pid(), windowSeconds, [&](int s) {
        places.insert(session.Position(window));
        if (keys)
            keys->AtSecond(s);
        else
            JumpPointer(session, s);
    });
    keys.reset();
    if (places.size() < 2)
        Fail(RowName(scenario, session.WindowManagerPid() > 0) + ": the floor client did not move");
    return sample;
}

Sample OnekoChase(XSession& session, int windowSeconds)
{
    ChildProcess cat({"/usr/games/oneko"}, {{"DISPLAY", session.DisplayName()}});
    const Window window = session.WaitForWindow("/usr/games/oneko", 5s); // oneko's title is its path
    if (window == 0)
        Fail("oneko mapped no window");
    std::set<std::pair<int, int>> places;
    const Sample sample = Measure(session, cat.Pid(), windowSeconds, [&](int s) {
        places.insert(session.Position(window));
        JumpPointer(session, s);
    });
    if (places.size() < 2)
        Fail(RowName(Scenario::Oneko, session.WindowManagerPid() > 0) + ": the cat did not move");
    return sample;
}

// The cat starts in the middle of the screen: with the pointer left there it
// soon stops and falls asleep.
Sample OnekoStill(XSession& session, int windowSeconds)
{
    MovePointer(session, 516, 380);
    ChildProcess cat({"/usr/games/oneko"}, {{"DISPLAY", session.DisplayName()}});
    return Measure(session, cat.Pid(), windowSeconds, [](int) {});
}

Sample Run(XSession& session, Scenario scenario, int windowSeconds)
{
    switch (scenario) {
    case Scenario::Oneko: return OnekoChase(session, windowSeconds);
    case Scenario::OnekoStill: return OnekoStill(session, windowSeconds);
    case Scenario::FloorKeys:
    case Scenario::FloorMouse: return FloorWalk(session, scenario, windowSeconds);
    default: return OurWalk(session, scenario, windowSeconds);
    }
}

struct Row {
    std::vector<Sample> samples;
    std::vector<double> Column(double Sample::*field) const
    {
        std::vector<double> values;
        for (const Sample& s : samples)
            values.push_back(s.*field);
        return values;
    }
    std::vector<double> Totals() const
    {
        std::vector<double> values;
        for (const Sample& s : samples)
            values.push_back(s.Total());
        return values;
    }
};

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quick") {
            options.windowSeconds = 2;
            options.repeats = 1;
        } else if (arg == "--window" && i + 1 < argc) {
            options.windowSeconds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--repeat" && i + 1 < argc) {
            options.repeats = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--no-openbox") {
            options.withOpenbox = false;
        } else if (arg == "--standing") {
            options.standing = true;
        } else {
            std::fprintf(stderr,
                         "usage: bench_walk [--window SECONDS] [--repeat N] [--no-openbox] [--standing] [--quick]\n");
            std::exit(2);
        }
    }
    return options;
}

void PrintTable(const Options& options, const std::map<std::string, Row>& rows)
{
    std::printf("\nCPU while %s, %% of one core: medians of %d windows of %d s, one Xvfb, %ld cores\n\n",
                options.standing ? "standing" : "walking", options.repeats, options.windowSeconds,
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf(
        "| scenario | client | X server | window manager | total | total min–max | ours ÷ floor | ours/oneko |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (const bool openbox : {false, true}) {
        if (openbox && !options.withOpenbox)
            continue;
        for (const Scenario scenario : options.Scenarios()) {
            const std::string name = RowName(scenario, openbox);
            const Row& row = rows.at(name);
            const double total = Median(row.Totals());
            char wm[16] = "–";
            if (openbox)
                std::snprintf(wm, sizeof wm, "%.2f", Median(row.Column(&Sample::wm)));
            char ratio[16] = "–";
            const double oneko = Median(rows.at(RowName(OnekosCounterpart(scenario), openbox)).Totals());
            if (IsOurs(scenario))
                std::snprintf(ratio, sizeof ratio, oneko > 0 ? "%.1f" : "n/a", total / oneko);
            char overFloor[16] = "–";
            if (const std::optional<Scenario> floor = FloorsCounterpart(scenario)) {
                const double floorTotal = Median(rows.at(RowName(*floor, openbox)).Totals());
                std::snprintf(overFloor, sizeof overFloor, floorTotal > 0 ? "%.2f" : "n/a", total / floorTotal);
            }
            std::printf("| %s | %.2f | %.2f | %s | %.2f | %.2f–%.2f | %s | %s |\n", name.c_str(),
                        Median(row.Column(&Sample::client)), Median(row.Column(&Sample::server)), wm, total,
                        Smallest(row.Totals()), Largest(row.Totals()), overFloor, ratio);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);
    try {
        XSession session;
        SetRootColour(session, kDesktop);
        std::map<std::string, Row> rows;
        // The repeats interleave the scenarios, so that a change of load on
        // the machine falls on all of them alike.
        for (int repeat = 1; repeat <= options.repeats; ++repeat)
            for (const bool openbox : {false, true}) {
                if (openbox && !options.withOpenbox)
                    continue;
                if (openbox)
                    session.StartWindowManager();
                for (const Scenario scenario : options.Scenarios()) {
                    const Sample s = Run(session, scenario, options.windowSeconds);
                    rows[RowName(scenario, openbox)].samples.push_back(s);
                    std::printf("repeat %d  %-46s client %5.2f  X %5.2f  wm %5.2f  total %5.2f\n", repeat,
                                RowName(scenario, openbox).c_str(), s.client, s.server, s.wm, s.Total());
                    std::fflush(stdout);
                }
                if (openbox)
                    session.StopWindowManager();
            }
        PrintTable(options, rows);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_walk: %s\n", e.what());
        return 1;
    }
    return 0;
}
