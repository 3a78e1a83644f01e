/*
 * Reduces what the tests see of a window to a run of samples and reads motion and time out of it.
 * SampleUntil does the sampling, and the other waits hand it a condition that judges the run so
 * far, oldest sample first. The counting functions go through one list of the times at which the
 * place changed. TickOf turns those times into a tick, which callers pass back in to size the
 * quiet periods.
 */
#include "tests/e2e/support/Watching.h"

#include "tests/support/Waiting.h"

#include <algorithm>

namespace {

bool samePlace(const WindowSample& a, const WindowSample& b)
{
    return a.x == b.x && a.y == b.y;
}

bool sameLook(const WindowSample& a, const WindowSample& b)
{
    return samePlace(a, b) && a.frames == b.frames;
}

std::vector<std::chrono::steady_clock::time_point> moveTimes(const std::vector<WindowSample>& samples)
{
    std::vector<std::chrono::steady_clock::time_point> times;
    // A move carries the time of the later sample of its pair: x at 20, 20, 28, 28, 36 gives two
    // times, those of the third and fifth samples.
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (!samePlace(samples[i - 1], samples[i]))
            times.push_back(samples[i].when);
    return times;
}

} // namespace

std::vector<WindowSample> SampleUntil(XSession& Session, Window Target, const SampleCondition& Done,
                                      std::chrono::milliseconds Timeout)
{
    // Taken before the wait, so Done may use front() and back() without a check for an empty run.
    std::vector<WindowSample> samples {SampleWindow(Session, Target)};
    WaitFor(
        [&] {
            // Asked before sampling again, so the sample that met the condition stays the last
            // one.
            if (Done(samples))
                return true;
            samples.push_back(SampleWindow(Session, Target));
            return false;
        },
        Timeout);
    return samples;
}

int MovesIn(const std::vector<WindowSample>& Samples)
{
    return int(moveTimes(Samples).size());
}

std::chrono::steady_clock::time_point FirstMove(const std::vector<WindowSample>& Samples)
{
    const auto times = moveTimes(Samples);
    return times.empty() ? Samples.front().when : times.front();
}

std::chrono::steady_clock::time_point LastMove(const std::vector<WindowSample>& Samples)
{
    const auto times = moveTimes(Samples);
    return times.empty() ? Samples.front().when : times.back();
}

std::chrono::milliseconds TickOf(const std::vector<WindowSample>& Samples)
{
    const auto times = moveTimes(Samples);
    // Three moves make two gaps, the least that is measured here.
    if (times.size() < 3)
        return kNominalTick;
    std::vector<std::chrono::steady_clock::duration> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    // The middle gap ignores a single long stall: 100, 110, 130 and 400 ms give index 2, so 130.
    std::nth_element(gaps.begin(), gaps.begin() + std::ptrdiff_t(gaps.size() / 2), gaps.end());
    // Never less than the nominal tick: a median of 96 ms gives 100, one of 130 stays 130.
    return std::max(kNominalTick, std::chrono::duration_cast<std::chrono::milliseconds>(gaps[gaps.size() / 2]));
}

std::vector<WindowSample> SampleUntilResting(XSession& Session, Window Target, std::chrono::milliseconds Tick,
                                             std::chrono::milliseconds Timeout, int QuietTicks)
{
    // Counting from now makes a window that never changes wait out the full quiet period too, 300
    // ms for three ticks of 100.
    auto changed = std::chrono::steady_clock::now();
    return SampleUntil(
        Session, Target,
        [&](const std::vector<WindowSample>& samples) {
            const std::size_t n = samples.size();
            if (n >= 2 && !sameLook(samples[n - 2], samples[n - 1]))
                changed = samples[n - 1].when;
            return samples.back().when - changed >= QuietTicks * Tick;
        },
        Timeout);
}

WindowSample AfterQuietTicks(XSession& Session, Window Target, std::chrono::milliseconds Tick, int Ticks)
{
    const auto until = std::chrono::steady_clock::now() + Ticks * Tick;
    // The extra second lets the condition end the wait, not the timeout.
    return SampleUntil(
               Session, Target,
               [&](const std::vector<WindowSample>& s) {
                   return !sameLook(s.front(), s.back()) || s.back().when >= until;
               },
               Ticks * Tick + std::chrono::seconds(1))
        .back();
}

std::vector<WindowSample> HoldForMoves(PlayerSession& Player, XSession& Session, const std::string& Key, int Moves,
                                       std::chrono::milliseconds Timeout)
{
    Player.Xdotool("keydown " + Key);
    std::vector<WindowSample> samples = SampleUntil(
        Session, Player.CharacterWindow(), [&](const std::vector<WindowSample>& s) { return MovesIn(s) >= Moves; },
        Timeout);
    // Sent after a timeout as well, so the key does not stay down for later steps.
    Player.Xdotool("keyup " + Key);
    return samples;
}
