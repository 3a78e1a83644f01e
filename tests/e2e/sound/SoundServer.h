#pragma once
// A private PulseAudio server with one null sink whose monitor the tests
// record, and what they measure in a recording: loudness and pitch over time.
#include "tests/e2e/support/XSession.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Empty when every program the sound tests need is installed, else the missing ones.
std::string MissingSoundPrograms();

class SoundServer {
public:
    static constexpr const char* SinkName = "probe_sink";
    static constexpr int Rate = 44100;

    // Starts the server in RuntimeDir (a fresh mode-700 folder); Ready() tells whether it answers.
    explicit SoundServer(const std::filesystem::path& RuntimeDir);
    ~SoundServer();
    bool Ready() const { return FReady; }
    // What a client needs in its environment to reach this server.
    std::map<std::string, std::string> ClientEnvironment() const;

    // Keeps a low-latency stream of silence on the sink: an idle null sink
    // buffers about 2 s, which would delay and blur the first sound played.
    void KeepSinkAwake();
    // Records the sink's monitor as 16-bit mono samples at Rate into Path until StopRecording().
    void StartRecording(const std::filesystem::path& Path);
    void StopRecording();

private:
    std::filesystem::path FRuntimeDir;
    std::unique_ptr<ChildProcess> FServer;
    std::unique_ptr<ChildProcess> FSilence;
    std::unique_ptr<ChildProcess> FRecorder;
    bool FReady = false;
};

// A linear sweep, Start Hz rising by Slope Hz per second, at half of full
// scale: 16-bit mono PCM WAV at SoundServer::Rate. Its pitch tells where in
// the sound a moment of a recording is.
void WriteSweep(const std::filesystem::path& Path, double Seconds, double Start, double Slope);

std::vector<std::int16_t> ReadSamples(const std::filesystem::path& RawPath);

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
