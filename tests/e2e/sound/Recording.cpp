/*
 * Measures a raw 16-bit recording, often while it is still being written, and makes the sweep
 * whose pitch is looked for in it. The waiting functions poll the file and look at it afresh on
 * each check, so nothing is carried over between calls. Positions in a recording are counted in
 * samples, SoundServer::Rate to the second; the wall clock only sets the timeouts. Samples read
 * into memory go to LoudSegments, whose start and end times are in the unit PitchBetween takes.
 */
#include "tests/e2e/sound/Recording.h"

#include "tests/support/Waiting.h"
#include "tests/support/WavFile.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace {

// Divides by the full count even where the samples run out, so a window reaching past the end
// reads as if padded with silence.
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return count == 0 ? 0 : std::sqrt(sum / double(count));
}

} // namespace

void WriteSweep(const std::filesystem::path& Path, double Seconds, double Start, double Slope)
{
    const auto rate = std::uint32_t(SoundServer::Rate);
    WriteMonoWav(Path, rate, std::uint32_t(Seconds * rate), [&](std::uint32_t i) {
        const double t = double(i) / rate;
        // The phase is the integral of the frequency, hence the halved square: with Start 300 and
        // Slope 200 the pitch at 1 s is 500 Hz, after 400 cycles.
        return std::int16_t(16384 * std::sin(2 * std::numbers::pi * (Start * t + Slope * t * t / 2)));
    });
}

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& RawPath)
{
    std::ifstream in(RawPath, std::ios::binary);
    std::vector<std::int16_t> samples;
    char bytes[2];
    while (in.read(bytes, 2))
        samples.push_back(std::int16_t(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8));
    return samples;
}

double RecordedSeconds(const std::filesystem::path& RawPath)
{
    std::error_code missing;
    const std::uintmax_t bytes = std::filesystem::file_size(RawPath, missing);
    // A file that does not exist yet counts as 0 s, and the integer division drops half a sample
    // caught in mid-write.
    return missing ? 0 : double(bytes / 2) / SoundServer::Rate;
}

bool WaitForRecorded(const std::filesystem::path& RawPath, double Seconds)
{
    // The goal is fixed once, before polling, so it does not move as the file grows. Waiting for
    // 1.5 s more gives up after 11.5 s.
    const double until = RecordedSeconds(RawPath) + Seconds;
    return WaitFor([&] { return RecordedSeconds(RawPath) >= until; },
                   std::chrono::milliseconds(int(Seconds * 1000)) + std::chrono::seconds(10),
                   std::chrono::milliseconds(20));
}

bool WaitForQuietEnd(const std::filesystem::path& RawPath, double Threshold, double Quiet)
{
    const auto tail = std::size_t(Quiet * SoundServer::Rate);
    return WaitFor(
        [&] {
            const std::vector<std::int16_t> samples = ReadSamples(RawPath);
            // The size is tested first because the unsigned subtraction would wrap on a recording
            // shorter than the tail.
            return samples.size() >= tail && Rms(samples, samples.size() - tail, tail) < Threshold;
        },
        std::chrono::seconds(10), std::chrono::milliseconds(50));
}

bool WaitForHeard(const std::filesystem::path& RawPath, double Threshold, double MinLength,
                  std::chrono::milliseconds Timeout)
{
    return WaitFor(
        [&] {
            const std::vector<std::int16_t> samples = ReadSamples(RawPath);
            const std::vector<SoundSegment> heard = LoudSegments(samples, Threshold, MinLength);
            // With MinLength 0.3, a sound first heard at 2 s is reported once 3.3 s are recorded.
            return !heard.empty() && double(samples.size()) / SoundServer::Rate >= heard.front().Start + MinLength + 1;
        },
        Timeout, std::chrono::milliseconds(50));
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
        if (open && at - segments.back().End < 0.06) {
            segments.back().End = at + windowSeconds;
        } else {
            segments.push_back({at, at + windowSeconds});
            open = true;
        }
    }
    // Dropped only after bridging, so pieces that together reach MinLength survive.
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
    if (crossings < 2)
        return 0;
    // Crossings enclose one period fewer than their number: at 44100 samples a second, 11 of them
    // spanning 1470 samples give 10 * 44100 / 1470 = 300 Hz.
    return double(crossings - 1) * SoundServer::Rate / double(lastCrossing - firstCrossing);
}

std::string Timeline(const std::vector<std::int16_t>& Samples)
{
    constexpr std::size_t step = SoundServer::Rate / 10;
    std::string text;
    for (std::size_t at = 0; at < Samples.size(); at += step) {
        char line[80];
        const double t = double(at) / SoundServer::Rate;
        std::snprintf(line, sizeof line, "%5.1f s  rms %6.0f  %5.0f Hz\n", t, Rms(Samples, at, step),
                      PitchBetween(Samples, t, t + 0.1));
        text += line;
    }
    return text;
}
