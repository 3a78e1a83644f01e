// Peak resident memory (VmHWM) of a process that plays one sound, per format
// (goal < 45 MB). Each format runs in a child process of its own, since the
// peak never goes down; the parent makes the files, so the encoders it loads
// count in no child. This is the sound engine alone: bench_memory measures
// the real program.
//
//   bench_media_memory            all formats, device output (PulseAudio, else ALSA)
//   bench_media_memory --fake     all formats, real-time fake sink
#include "platform/media/SoundPlayer.h"
#include "tests/support/SoundFiles.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Child: open, play for 1.5 s with the main loop running, report.
int Play(const std::string& label, const std::string& path, bool fake)
{
    SoundPlayer player(fake ? SoundOutput::FakeRealTime() : SoundOutput::Device());
    if (!path.empty()) {
        player.Open(path);
        player.Play();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < until) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            if (player.Mode() != TMPModes::mpPlaying)
                player.Play();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::printf("| %-22s | %8.1f | %8.1f |\n", label.c_str(), StatusKb("VmHWM") / 1024.0, StatusKb("VmRSS") / 1024.0);
    return 0;
}

int RunChild(const std::string& self, const std::vector<std::string>& args)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv {const_cast<char*>(self.c_str())};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool fake = !args.empty() && args[0] == "--fake";
    if (args.size() == 3 && args[0] == "--child-of")
        return Play(args[1], args[2], false);
    if (args.size() == 3 && args[0] == "--fake-child-of")
        return Play(args[1], args[2], true);

    const std::string self = "/proc/self/exe";
    char resolved[4096] = {};
    const auto length = readlink(self.c_str(), resolved, sizeof resolved - 1);
    const std::string program = length > 0 ? std::string(resolved, length) : argv[0];
    const std::string mode = fake ? "--fake-child-of" : "--child-of";

    TempFolder folder;
    std::printf("Output: %s\n\n| %-22s | %8s | %8s |\n|%s|%s|%s|\n",
                fake ? "fakesink sync=true" : "device (PulseAudio, else ALSA)", "Sound", "VmHWM MB", "VmRSS MB",
                std::string(24, '-').c_str(), std::string(10, '-').c_str(), std::string(10, '-').c_str());
    int failures = RunChild(program, {mode, "nothing opened", ""});
    for (auto format : {SoundFormat::Wav, SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma}) {
        const auto path = folder / ("sound." + FormatName(format));
        if (!WriteSound(path, format, 3)) {
            std::printf("| %-22s | skipped: no encoder |\n", FormatName(format).c_str());
            continue;
        }
        failures += RunChild(program, {mode, FormatName(format), path.string()});
    }
    return failures == 0 ? 0 : 1;
}
