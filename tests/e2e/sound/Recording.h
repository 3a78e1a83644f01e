#pragma once
// What the sound tests measure in a recording of the sound server's sink:
// loudness and pitch over time, and the sweep they play to tell the time.
#include "tests/support/SoundServer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A linear sweep, Start Hz rising by Slope Hz per second, at half of full
// scale: 16-bit mono PCM WAV at SoundServer::Rate. Its pitch tells where in
// the sound a moment of a recording is.
void WriteSweep(const std::filesystem::path& Path, double Seconds, double Start, double Slope);

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& RawPath);
// How much a recording holds so far: the sound server's own clock.
double RecordedSeconds(const std::filesystem::path& RawPath);
// Waits until the recording holds Seconds more than it does now; false if it stopped growing.
bool WaitForRecorded(const std::filesystem::path& RawPath, double Seconds);
// Waits until the recording holds a stretch above Threshold at least
// MinLength long followed by a second more (see LoudSegments); false if
// none came in Timeout.
bool WaitForHeard(const std::filesystem::path& RawPath, double Threshold, double MinLength,
                  std::chrono::milliseconds Timeout);
// Waits until the recording's last Quiet seconds are below Threshold: whatever played has stopped.
bool WaitForQuietEnd(const std::filesystem::path& RawPath, double Threshold, double Quiet);

struct SoundSegment {
    double Start, End; // seconds into the recording
    double Length() const { return End - Start; }
};
// Stretches of at least MinLength seconds whose loudness (RMS over 20 ms)
// stays above Threshold, gaps under 60 ms bridged.
std::vector<SoundSegment> LoudSegments(const std::vector<std::int16_t>& Samples, double Threshold, double MinLength);
// The pitch (Hz) in [From, To) seconds, from its rising zero crossings.
double PitchBetween(const std::vector<std::int16_t>& Samples, double From, double To);
// Loudness and pitch every 100 ms, one line each, for failure messages.
std::string Timeline(const std::vector<std::int16_t>& Samples);
