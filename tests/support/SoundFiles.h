#pragma once
// Small sound files made on the spot for the tests and benchmarks.
#include <filesystem>
#include <ostream>
#include <string>

enum class SoundFormat { Wav, Mp3, Midi, Wma };

std::string FormatName(SoundFormat format);
inline void PrintTo(SoundFormat format, std::ostream* out)
{
    *out << FormatName(format);
}

// Writes a tone of about this length. False when this machine cannot make the
// format (its GStreamer encoder is missing).
bool WriteSound(const std::filesystem::path& path, SoundFormat format, double seconds);

// A General MIDI tune, piano at velocity 100: three single notes of 0.5 s,
// then the three together for 1 s.
void WriteVelocity100Midi(const std::filesystem::path& path);

// Files a user may choose that hold pictures or video: a PNG picture and an
// MJPEG AVI with no sound (both named .wav), and a WMV with video and a
// 440 Hz tone at half of full scale. False when an encoder is missing.
enum class VisualFile { PictureNamedWav, SilentVideoNamedWav, WmvWithVideoAndSound };
bool WriteVisualFile(const std::filesystem::path& path, VisualFile kind);

// A fresh folder under the system's temporary folder, removed on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
