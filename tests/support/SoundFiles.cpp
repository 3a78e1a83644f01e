/*
 * Makes small sound, picture and video files for the tests in one of two ways. WAV and MIDI files
 * are built directly from samples and event bytes, so they need no encoder. The other kinds go
 * through a GStreamer pipeline described as text: the needed elements are looked up first, and a
 * missing one gives false. Once a pipeline is started, a failure or a timeout throws instead, so
 * callers can tell a machine lacking an encoder from an encoding that went wrong.
 */
#include "tests/support/SoundFiles.h"

#include "platform/media/Gst.h"
#include "tests/support/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

// 16-bit mono PCM, 22.05 kHz, 440 Hz.
void WriteWav(const std::filesystem::path& path, double seconds)
{
    constexpr std::uint32_t rate = 22050;
    // The length is cut to whole samples: 0.5 s gives 11025. The peak of 8000 is about a quarter
    // of the 16-bit range.
    WriteMonoWav(path, rate, static_cast<std::uint32_t>(seconds * rate),
                 [](std::uint32_t i) { return std::int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate)); });
}

void WriteSmf(const std::filesystem::path& path, const std::vector<unsigned char>& track);

// One track of quarter notes at 120 bpm (0.5 s each), piano.
void WriteMidi(const std::filesystem::path& path, double seconds)
{
    std::vector<unsigned char> track {0x00, 0xC0, 0x00};
    // Rounds to whole notes and writes at least one: 1.3 s gives 3 notes (1.5 s), and 0.1 s still
    // gives one of 0.5 s.
    const int notes = std::max(1, int(std::lround(seconds / 0.5)));
    for (int i = 0; i < notes; ++i) {
        const unsigned char key = 60 + (i % 8);
        // The delta time 0x83 0x60 is a variable-length number, 3 * 128 + 96 = 480, which is one
        // quarter note at the division WriteSmf puts in the header.
        track.insert(track.end(), {0x00, 0x90, key, 0x60, 0x83, 0x60, 0x80, key, 0x40}); // 480 ticks
    }
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    WriteSmf(path, track);
}

// The list must end in nullptr, which is what stops the loop.
bool HasAll(const char* const needed[])
{
    EnsureGstInit();
    for (const char* const* name = needed; *name; ++name)
        if (!HasElement(*name))
            return false;
    return true;
}

// Runs a pipeline to its end, as fast as it goes.
void RunToEnd(const std::filesystem::path& path, const std::string& description)
{
    GError* raw = nullptr;
    GstElement* made = gst_parse_launch(description.c_str(), &raw);
    GErrorPtr error(raw);
    if (!made)
        throw std::runtime_error("cannot build encoder: " + std::string(error ? error->message : ""));
    // A parsed pipeline comes with a floating reference; sinking it makes this pointer the owner.
    GstElementPtr pipeline(GST_ELEMENT(gst_object_ref_sink(made)));
    GstBusPtr bus(gst_element_get_bus(pipeline.get()));
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    // Gives null if neither message arrives within 20 s, which the check below treats as a failure
    // too.
    GstMessagePtr end(
        gst_bus_timed_pop_filtered(bus.get(), 20 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    // Comes before the check, so that the pipeline is shut down on the failing path as well;
    // GStreamer wants elements in the NULL state before they are released.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!end || GST_MESSAGE_TYPE(end.get()) != GST_MESSAGE_EOS)
        throw std::runtime_error("encoding " + path.string() + " failed");
}

std::string FileSink(const std::filesystem::path& path)
{
    return " ! filesink location=\"" + path.string() + "\"";
}

bool Encode(const std::filesystem::path& path, double seconds, const std::string& encoder, const char* needed[])
{
    if (!HasAll(needed))
        return false;
    // Rounded up to whole buffers, so the sound is never shorter than asked: 1 s needs 43.07
    // buffers, hence 44, or about 1.02 s.
    const int buffers = int(std::ceil(seconds * 44100 / 1024));
    RunToEnd(path, "audiotestsrc num-buffers=" + std::to_string(buffers)
                       + " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=1 ! audioconvert ! " + encoder
                       + FileSink(path));
    return true;
}

void WriteSmf(const std::filesystem::path& path, const std::vector<unsigned char>& track)
{
    std::ofstream out(path, std::ios::binary);
    // Format 0 with one track and 0x01E0 = 480 ticks to the quarter note. No tempo event is
    // written, so the standard's default of 120 bpm applies.
    const unsigned char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const auto size = std::uint32_t(track.size());
    // MIDI files store numbers high byte first: a track of 300 bytes gives 00 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.put(char((size >> shift) & 0xff));
    out.write(reinterpret_cast<const char*>(track.data()), std::streamsize(track.size()));
}

} // namespace

std::string FormatName(SoundFormat format)
{
    switch (format) {
    case SoundFormat::Wav: return "Wav";
    case SoundFormat::Mp3: return "Mp3";
    case SoundFormat::Midi: return "Midi";
    case SoundFormat::Wma: return "Wma";
    }
    return "?";
}

bool WriteSound(const std::filesystem::path& path, SoundFormat format, double seconds)
{
    static const char* mp3[] = {"lamemp3enc", nullptr};
    static const char* wma[] = {"avenc_wmav2", "asfmux", nullptr};
    switch (format) {
    case SoundFormat::Wav: WriteWav(path, seconds); return true;
    case SoundFormat::Midi: WriteMidi(path, seconds); return true;
    case SoundFormat::Mp3: return Encode(path, seconds, "lamemp3enc", mp3);
    case SoundFormat::Wma: return Encode(path, seconds, "avenc_wmav2 ! asfmux", wma);
    }
    return false;
}

TempFolder::TempFolder()
{
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvano-media-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteVelocity100Midi(const std::filesystem::path& path)
{
    std::vector<unsigned char> track {0x00, 0xC0, 0x00};
    const unsigned char keys[] = {60, 64, 67};
    for (const unsigned char key : keys)
        track.insert(track.end(), {0x00, 0x90, key, 100, 0x83, 0x60, 0x80, key, 0x40}); // 480 ticks: 0.5 s
    for (const unsigned char key : keys)
        track.insert(track.end(), {0x00, 0x90, key, 100});
    // 0x87 0x40 is 7 * 128 + 64 = 960 ticks, or 1 s; the other two releases follow at delta 0, so
    // the chord ends together.
    track.insert(track.end(), {0x87, 0x40, 0x80, keys[0], 0x40, 0x00, 0x80, keys[1], 0x40, 0x00, 0x80, keys[2], 0x40});
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    WriteSmf(path, track);
}

bool WriteVisualFile(const std::filesystem::path& path, VisualFile kind)
{
    static const char* png[] = {"videotestsrc", "pngenc", nullptr};
    static const char* avi[] = {"videotestsrc", "jpegenc", "avimux", nullptr};
    static const char* wmv[] = {"videotestsrc", "avenc_wmv2", "avenc_wmav2", "asfmux", nullptr};
    switch (kind) {
    case VisualFile::PictureNamedWav:
        if (!HasAll(png))
            return false;
        RunToEnd(path, "videotestsrc num-buffers=1 ! video/x-raw,width=64,height=48 ! pngenc" + FileSink(path));
        return true;
    case VisualFile::SilentVideoNamedWav:
        if (!HasAll(avi))
            return false;
        RunToEnd(path,
                 "videotestsrc num-buffers=30 ! video/x-raw,width=64,height=48 ! jpegenc ! avimux" + FileSink(path));
        return true;
    // Both streams last about 4 s: 100 frames at 25 a second, and 173 * 1024 / 44100 = 4.02 s of
    // sound. The muxer is named so that the second branch can join it through "mux.".
    case VisualFile::WmvWithVideoAndSound:
        if (!HasAll(wmv))
            return false;
        // Four seconds of a 440 Hz tone at half of full scale beside the video.
        RunToEnd(path, "videotestsrc num-buffers=100 ! video/x-raw,width=64,height=48,framerate=25/1 ! avenc_wmv2 ! "
                       "asfmux name=mux"
                           + FileSink(path)
                           + " audiotestsrc num-buffers=173 samplesperbuffer=1024 volume=0.5 ! "
                             "audio/x-raw,rate=44100,channels=1 ! audioconvert ! avenc_wmav2 ! mux.");
        return true;
    }
    return false;
}
