#pragma once
// A private PulseAudio server with one null sink, whose monitor tests can
// record: for the player in the test's own process and for the real program.
#include "tests/support/ChildProcess.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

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
