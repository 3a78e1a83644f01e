/*
 * Runs a PulseAudio server as a child process, records what reaches its null sink and measures the
 * raw samples. Clients find the server through one socket in the runtime folder; the constructor
 * polls it, and Ready() must be true before a stream is started. KeepSinkAwake and StartRecording
 * each hold one client process. After StopRecording, ReadSamples loads the file, LoudSegments
 * finds where sound was, and PitchBetween tells which part of the sweep it was.
 */
#include "tests/e2e/sound/SoundServer.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <thread>

namespace {

bool Installed(const std::string& program)
{
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

void Put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
// Low half first, as WAV wants: 44100, which is 0xAC44, comes out as 44 AC 00 00.
void Put32(std::ofstream& out, std::uint32_t v) { Put16(out, std::uint16_t(v & 0xffff)); Put16(out, std::uint16_t(v >> 16)); }

double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return count == 0 ? 0 : std::sqrt(sum / double(count));
}

} // namespace

std::string MissingSoundPrograms()
{
    std::string missing;
    for (const char* program : {"pulseaudio", "pactl", "pacat", "parec", "Xvfb", "xdotool"})
        if (!Installed(program))
            missing += std::string(missing.empty() ? "" : ", ") + program;
    return missing;
}

SoundServer::SoundServer(const std::filesystem::path& RuntimeDir) : FRuntimeDir(RuntimeDir)
{
    const std::string socket = (RuntimeDir / "native").string();
    // With -n no default script is loaded, so the socket and the sink come from the two -L
    // modules. Staying in the foreground keeps the server a direct child, and the idle time of -1
    // stops it from quitting while no client is connected.
    FServer = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                 "--use-pid-file=no", "--log-level=error",
                                 "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                 "-L", std::string("module-null-sink sink_name=") + SinkName},
        std::map<std::string, std::string>{{"XDG_RUNTIME_DIR", RuntimeDir.string()}, {"HOME", RuntimeDir.string()}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const std::string probe = "PULSE_SERVER=unix:" + socket + " pactl info >/dev/null 2>&1";
    while (!FReady && std::chrono::steady_clock::now() < deadline) {
        // The socket can exist before the server answers, so pactl has to succeed too; testing the
        // file first spares starting pactl in vain. After 5 s without an answer FReady stays false
        // and the constructor still returns normally.
        FReady = std::filesystem::exists(socket) && std::system(probe.c_str()) == 0;
        if (!FReady)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
}

SoundServer::~SoundServer()
{
    // The clients go before the server they are connected to.
    FRecorder.reset();
    FSilence.reset();
    FServer.reset();
}

std::map<std::string, std::string> SoundServer::ClientEnvironment() const
{
    return {{"PULSE_SERVER", "unix:" + (FRuntimeDir / "native").string()},
            {"XDG_RUNTIME_DIR", FRuntimeDir.string()},
            {"HOME", FRuntimeDir.string()}};
}

void SoundServer::KeepSinkAwake()
{
    FSilence = std::make_unique<ChildProcess>(
        std::vector<std::string>{"pacat", "--raw", "--latency-msec=20", "-d", SinkName, "/dev/zero"},
        ClientEnvironment());
}

void SoundServer::StartRecording(const std::filesystem::path& Path)
{
    // exec replaces the shell by parec, so the process held is the recorder itself and not a shell
    // in front of it. The path stands in single quotes and must not contain one.
    const std::string command = "exec parec --raw --format=s16le --channels=1 --rate=" + std::to_string(Rate) +
                                " --latency-msec=20 -d " + SinkName + ".monitor > '" + Path.string() + "'";
    FRecorder = std::make_unique<ChildProcess>(std::vector<std::string>{"sh", "-c", command}, ClientEnvironment());
}

void SoundServer::StopRecording()
{
    FRecorder.reset();
}

void WriteSweep(const std::filesystem::path& Path, double Seconds, double Start, double Slope)
{
    const auto rate = std::uint32_t(SoundServer::Rate);
    const auto samples = std::uint32_t(Seconds * rate);
    std::ofstream out(Path, std::ios::binary);
    out.write("RIFF", 4);
    // The 36 bytes are what lies between this field and the samples: 4 for WAVE, 24 for the format
    // chunk, 8 for the data header. Six seconds make 264600 samples and a size of 529236.
    Put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * std::numbers::pi * (Start * t + Slope * t * t / 2);
        Put16(out, std::uint16_t(std::int16_t(16384 * std::sin(phase))));
    }
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& RawPath)
{
    std::ifstream in(RawPath, std::ios::binary);
    std::vector<std::int16_t> samples;
    char bytes[2];
    while (in.read(bytes, 2))
        samples.push_back(std::int16_t(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8));
    // Both bytes are taken as unsigned, else a low byte of 0x80 or more would sign-extend and
    // overwrite the high one.
    return samples;
}

std::vector<SoundSegment> LoudSegments(const std::vector<std::int16_t>& Samples, double Threshold, double MinLength)
{
    constexpr std::size_t window = SoundServer::Rate / 50; // 20 ms
    constexpr double windowSeconds = 0.02;
    std::vector<SoundSegment> segments;
    bool open = false;
    for (std::size_t w = 0; w * window < Samples.size(); ++w) {
        const double at = double(w) * windowSeconds;
        if (Rms(Samples, w * window, window) < Threshold)
            continue;
        // The flag keeps back() from being called on an empty list. Two quiet windows are bridged,
        // four are not: from an end at 0.02 the next loud window at 0.06 is 0.04 s away, one at
        // 0.10 is 0.08 s away.
        if (open && at - segments.back().End < 0.06) {
            segments.back().End = at + windowSeconds;
        } else {
            segments.push_back({at, at + windowSeconds});
            open = true;
        }
    }
    std::erase_if(segments, [&](const SoundSegment& s) { return s.Length() < MinLength; });
    return segments;
}

double PitchBetween(const std::vector<std::int16_t>& Samples, double From, double To)
{
    const auto first = std::size_t(std::max(0.0, From) * SoundServer::Rate);
    const auto last = std::min(Samples.size(), std::size_t(To * SoundServer::Rate));
    std::size_t firstCrossing = 0, lastCrossing = 0;
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        if (Samples[i - 1] < 0 && Samples[i] >= 0) {
            if (crossings++ == 0)
                firstCrossing = i;
            lastCrossing = i;
        }
    // A single crossing bounds no period, so silence or too short a stretch gives 0, to be read as
    // no pitch found.
    if (crossings < 2)
        return 0;
    return double(crossings - 1) * SoundServer::Rate / double(lastCrossing - firstCrossing);
}

std::string Timeline(const std::vector<std::int16_t>& Samples)
{
    constexpr std::size_t step = SoundServer::Rate / 10;
    std::string text;
    // The last step may be partial; its loudness is still divided by all 4410 samples, so it reads
    // low.
    for (std::size_t at = 0; at < Samples.size(); at += step) {
        char line[80];
        const double t = double(at) / SoundServer::Rate;
        std::snprintf(line, sizeof line, "%5.1f s  rms %6.0f  %5.0f Hz\n", t, Rms(Samples, at, step),
                      PitchBetween(Samples, t, t + 0.1));
        text += line;
    }
    return text;
}
