#pragma once
// What the benchmarks of the real program play, and the server they play to.
#include "tests/support/SoundFiles.h"
#include "tests/support/SoundServer.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The sound tests' private PulseAudio server, in a mode-700 folder of its
// own inside Folder, its sink kept awake. Throws, naming what is missing,
// when it cannot run here.
inline std::unique_ptr<SoundServer> StartBenchSoundServer(const TempFolder& Folder)
{
    if (const std::string missing = MissingSoundPrograms(); !missing.empty())
        throw std::runtime_error("needs " + missing);
    const std::filesystem::path runtime = Folder / "pulse";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    auto server = std::make_unique<SoundServer>(runtime);
    if (!server->Ready())
        throw std::runtime_error("the PulseAudio server did not start");
    server->KeepSinkAwake();
    return server;
}

// A benchmark program's body, run with a scratch folder and the private sound
// server started in it: Body(Folder, Server). The program's exit status: 0,
// or 1 with "PROGRAM: message" on stderr when anything throws.
template <class Body>
int RunWithBenchSoundServer(const char* Program, Body Run)
{
    try {
        TempFolder folder;
        const std::unique_ptr<SoundServer> server = StartBenchSoundServer(folder);
        Run(folder, *server);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", Program, e.what());
        return 1;
    }
    return 0;
}

struct BenchTone {
    std::string Format; // as the tables name it: WAV, MP3, MIDI, WMA
    std::filesystem::path Path;
};

// A tone of this length in each of these formats, "tone.wav" and so on in
// Folder. A format this machine cannot make is left out, and said so.
inline std::vector<BenchTone> WriteTones(const TempFolder& Folder, std::initializer_list<SoundFormat> Formats,
                                         double Seconds)
{
    std::vector<BenchTone> tones;
    for (const SoundFormat format : Formats) {
        const auto [name, extension] = [format]() -> std::pair<const char*, const char*> {
            switch (format) {
            case SoundFormat::Wav: return {"WAV", "wav"};
            case SoundFormat::Mp3: return {"MP3", "mp3"};
            case SoundFormat::Midi: return {"MIDI", "mid"};
            case SoundFormat::Wma: return {"WMA", "wma"};
            }
            return {"?", "bin"};
        }();
        const std::filesystem::path path = Folder / (std::string("tone.") + extension);
        if (WriteSound(path, format, Seconds))
            tones.push_back({name, path});
        else
            std::fprintf(stderr, "no encoder for %s here: left out\n", name);
    }
    return tones;
}
