// How quickly the sound follows the steering: from the start rule to the
// first buffer at the sink (goal < 50 ms), and from the stop rule to the last
// buffer (goal < 20 ms). Through the real-time fake sink, which takes 10 ms
// buffers, so no device is needed; a real device adds its own output latency.
// The first play after Open prerolls the file again (the player waits in READY
// until then), so it is measured on its own, per format.
#include "character/Walk.h"
#include "platform/media/SoundPlayer.h"
#include "tests/support/SoundFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// The player as the character's start and stop rules see it.
class PlayerSound : public WalkSound {
public:
    explicit PlayerSound(SoundPlayer& player) : FPlayer(player) {}
    bool IsPlaying() override { return FPlayer.IsPlaying(); }
    bool HasSound() override { return !FPlayer.FileName().empty() && FPlayer.IsOpen(); }
    void Play() override { FPlayer.Play(); }
    void Stop() override { FPlayer.Stop(); }

private:
    SoundPlayer& FPlayer;
};

void ApplyStartRule(SoundPlayer& player)
{
    PlayerSound sound(player);
    ApplyStartRule(static_cast<WalkSound&>(sound));
}

void ApplyStopRule(SoundPlayer& player)
{
    PlayerSound sound(player);
    ApplyStopRule(static_cast<WalkSound&>(sound));
}

// Times the buffers reaching the sink, on the streaming thread.
struct SinkClock {
    std::atomic<int> count {0};
    std::atomic<std::int64_t> lastNs {0};
    std::atomic<bool> armed {false};
    std::atomic<std::int64_t> firstNs {0}; // first buffer after Arm()
    void Arm() { armed = true; }
    void OnBuffer()
    {
        const std::int64_t now = NowNs();
        lastNs = now;
        if (armed.exchange(false))
            firstNs = now;
        ++count;
    }
    bool WaitFor(int target, std::chrono::milliseconds timeout) const
    {
        const auto deadline = Clock::now() + timeout;
        while (count < target)
            if (Clock::now() > deadline)
                return false;
        return true;
    }
};

class Sounds {
public:
    Sounds()
    {
        WriteSound(Long(), SoundFormat::Wav, 60);
        WriteSound(Short(), SoundFormat::Wav, 0.3);
        for (auto format : {SoundFormat::Wav, SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma})
            WriteSound(Of(format), format, 2);
    }
    std::string Long() const { return (folder_ / "long.wav").string(); }
    std::string Short() const { return (folder_ / "short.wav").string(); }
    // Missing when this machine has no encoder for the format.
    std::string Of(SoundFormat format) const { return (folder_ / ("sound." + FormatName(format))).string(); }

private:
    TempFolder folder_;
};

const Sounds& Sound()
{
    static Sounds sounds;
    return sounds;
}

// One iteration's time: from the start rule to the first buffer it brings.
// False, with the benchmark skipped, when none comes within the timeout.
bool timeStartRuleToFirstBuffer(benchmark::State& state, SoundPlayer& player, SinkClock& sink,
                                std::chrono::seconds timeout)
{
    const int before = sink.count;
    sink.Arm();
    const std::int64_t start = NowNs();
    ApplyStartRule(player);
    if (!sink.WaitFor(before + 1, timeout)) {
        state.SkipWithError(("no buffer within " + std::to_string(timeout.count()) + " s").c_str());
        return false;
    }
    state.SetIterationTime(double(sink.firstNs - start) / 1e9);
    return true;
}

void BM_StartRuleToFirstBuffer(benchmark::State& state)
{
    SinkClock sink;
    SoundPlayer player(SoundOutput::FakeRealTime([&] { sink.OnBuffer(); }));
    player.Open(Sound().Long());
    for (auto _ : state) {
        if (!timeStartRuleToFirstBuffer(state, player, sink, 2s))
            break;
        ApplyStopRule(player);
        std::this_thread::sleep_for(30ms);
    }
}
BENCHMARK(BM_StartRuleToFirstBuffer)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_StopRuleToSilence(benchmark::State& state)
{
    SinkClock sink;
    SoundPlayer player(SoundOutput::FakeRealTime([&] { sink.OnBuffer(); }));
    player.Open(Sound().Long());
    int late = 0;
    std::int64_t stopCallNs = 0;
    for (auto _ : state) {
        ApplyStartRule(player);
        if (!sink.WaitFor(sink.count + 3, 2s)) {
            state.SkipWithError("not playing");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(state.iterations() % 20));
        const std::int64_t stop = NowNs();
        const int before = sink.count;
        ApplyStopRule(player);
        stopCallNs += NowNs() - stop;
        std::this_thread::sleep_for(150ms);
        late += sink.count - before;
        state.SetIterationTime(std::max<double>(0, double(sink.lastNs - stop) / 1e9));
    }
    state.counters["buffers_after_stop"] = benchmark::Counter(late, benchmark::Counter::kAvgIterations);
    state.counters["stop_call_ms"] = benchmark::Counter(stopCallNs / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StopRuleToSilence)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// A sound shorter than the walk: the start rule after its end rewinds first.
void BM_StartRuleAfterTheEndToFirstBuffer(benchmark::State& state)
{
    SinkClock sink;
    SoundPlayer player(SoundOutput::FakeRealTime([&] { sink.OnBuffer(); }));
    player.Open(Sound().Short());
    for (auto _ : state) {
        ApplyStartRule(player);
        const auto deadline = Clock::now() + 3s;
        while (player.Mode() == TMPModes::mpPlaying && Clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        if (!timeStartRuleToFirstBuffer(state, player, sink, 2s))
            break;
    }
}
BENCHMARK(BM_StartRuleAfterTheEndToFirstBuffer)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

void BM_FirstPlayAfterOpenToFirstBuffer(benchmark::State& state)
{
    const auto format = static_cast<SoundFormat>(state.range(0));
    state.SetLabel(FormatName(format));
    if (!std::filesystem::exists(Sound().Of(format))) {
        state.SkipWithError("no encoder for this format");
        return;
    }
    SinkClock sink;
    SoundPlayer player(SoundOutput::FakeRealTime([&] { sink.OnBuffer(); }));
    for (auto _ : state) {
        player.Open(Sound().Of(format));
        std::this_thread::sleep_for(50ms);
        if (!timeStartRuleToFirstBuffer(state, player, sink, 3s))
            break;
    }
}
BENCHMARK(BM_FirstPlayAfterOpenToFirstBuffer)
    ->DenseRange(int(SoundFormat::Wav), int(SoundFormat::Wma))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
