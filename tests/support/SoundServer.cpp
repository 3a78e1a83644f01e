/*
 * Runs a private PulseAudio server with a null sink as a child process, so that sound can be
 * played and recorded without a sound card. Clients find it through the socket "native" in the
 * runtime folder, which ClientEnvironment names. The constructor waits for the server, and playing
 * silence or recording comes after that.
 */
#include "tests/support/SoundServer.h"

#include "tests/support/Waiting.h"

#include <chrono>
#include <cstdlib>

namespace {

bool Installed(const std::string& program)
{
    // The shell's own lookup is used: status 0 means the program was found.
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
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
    // With -n the default configuration is skipped and the modules listed here are loaded. Without
    // daemonizing, the server stays the very process that FServer holds.
    FServer = std::make_unique<ChildProcess>(
        std::vector<std::string> {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                                  "--use-pid-file=no", "--log-level=error", "-L",
                                  "module-native-protocol-unix auth-anonymous=1 socket=" + socket, "-L",
                                  std::string("module-null-sink sink_name=") + SinkName},
        std::map<std::string, std::string> {{"XDG_RUNTIME_DIR", RuntimeDir.string()}, {"HOME", RuntimeDir.string()}});
    const std::string probe = "PULSE_SERVER=unix:" + socket + " pactl info >/dev/null 2>&1";
    // The socket file can exist before the server answers, so pactl must succeed as well. The
    // outcome goes into FReady, which a caller has to check.
    FReady = WaitFor([&] { return std::filesystem::exists(socket) && std::system(probe.c_str()) == 0; },
                     std::chrono::seconds(5), std::chrono::milliseconds(30));
}

SoundServer::~SoundServer()
{
    // The clients go first, while their server still exists.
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
    // Endless zeros are played, so the sink has a stream even when the program under test is
    // silent.
    FSilence = std::make_unique<ChildProcess>(
        std::vector<std::string> {"pacat", "--raw", "--latency-msec=20", "-d", SinkName, "/dev/zero"},
        ClientEnvironment());
}

void SoundServer::StartRecording(const std::filesystem::path& Path)
{
    // The shell is needed for the redirection; exec then replaces it with parec, so FRecorder
    // holds the recorder itself. The file is headerless, two bytes per sample.
    const std::string command = "exec parec --raw --format=s16le --channels=1 --rate=" + std::to_string(Rate)
                                + " --latency-msec=20 -d " + SinkName + ".monitor > '" + Path.string() + "'";
    FRecorder = std::make_unique<ChildProcess>(std::vector<std::string> {"sh", "-c", command}, ClientEnvironment());
}

void SoundServer::StopRecording()
{
    FRecorder.reset();
}
