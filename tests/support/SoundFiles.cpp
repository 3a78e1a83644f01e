/*
 * Writes short test sounds in four formats and provides the temporary folder to keep them in.
 * WriteSound picks the way: Wav and Midi data is computed here and needs no encoder, while Mp3 and
 * Wma run a GStreamer pipeline. A missing encoder gives false, but a pipeline that cannot be built
 * or fails throws.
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
    // The sample count is cut to a whole number: 0.5 s gives 11025.
    WriteMonoWav(path, rate, static_cast<std::uint32_t>(seconds * rate),
                 [](std::uint32_t i) { return std::int16_t(8000 * std::sin(2 * std::numbers::pi * 440 * i / rate)); });
}

// One track of quarter notes at 120 bpm (0.5 s each), piano.
void WriteMidi(const std::filesystem::path& path, double seconds)
{
    // Delta time 0, then a program change on the first channel to program 0.
    std::vector<unsigned char> track {0x00, 0xC0, 0x00};
    // The length is rounded to whole notes, with at least one: 1.3 s gives 3 notes, 0.2 s gives 1.
    const int notes = std::max(1, int(std::lround(seconds / 0.5)));
    for (int i = 0; i < notes; ++i) {
        const unsigned char key = 60 + (i % 8);
        // Note on at once, note off after the delta 0x83 0x60, seven bits per byte: 3 * 128 + 96 =
        // 480.
        track.insert(track.end(), {0x00, 0x90, key, 0x60, 0x83, 0x60, 0x80, key, 0x40}); // 480 ticks
    }
    // The end-of-track event, which a track must have.
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::ofstream out(path, std::ios::binary);
    // Format 0, one track, 0x01E0 = 480 ticks per quarter note. No tempo event is written, so the
    // standard's default of 120 bpm applies.
    const unsigned char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    const auto size = std::uint32_t(track.size());
    // MIDI lengths are big-endian, so the high byte goes first.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.put(char((size >> shift) & 0xff));
    out.write(reinterpret_cast<const char*>(track.data()), track.size());
}

// Runs an encoding pipeline to its end, as fast as it goes.
bool Encode(const std::filesystem::path& path, double seconds, const std::string& encoder, const char* needed[])
{
    EnsureGstInit();
    for (const char** name = needed; *name; ++name)
        if (!HasElement(*name))
            return false;
    // Rounded up to whole buffers: 1 s needs 43.07, so 44 are made.
    const int buffers = int(std::ceil(seconds * 44100 / 1024));
    const std::string description = "audiotestsrc num-buffers=" + std::to_string(buffers)
                                    + " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=1 ! audioconvert ! "
                                    + encoder + " ! filesink location=\"" + path.string() + "\"";
    GError* raw = nullptr;
    GstElement* made = gst_parse_launch(description.c_str(), &raw);
    GErrorPtr error(raw);
    // The parser can report an error and still return an element, so a null element is what counts
    // as failure.
    if (!made)
        throw std::runtime_error("cannot build encoder: " + std::string(error ? error->message : ""));
    // The new element has a floating reference; sinking it gives the smart pointer a reference of
    // its own to release.
    GstElementPtr pipeline(GST_ELEMENT(gst_object_ref_sink(made)));
    GstBusPtr bus(gst_element_get_bus(pipeline.get()));
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    GstMessagePtr end(
        gst_bus_timed_pop_filtered(bus.get(), 20 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    // The pipeline is stopped before the result is checked, because an element must be back in the
    // NULL state before it is released, also when this throws. A null message means that 20
    // seconds passed.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!end || GST_MESSAGE_TYPE(end.get()) != GST_MESSAGE_EOS)
        throw std::runtime_error("encoding " + path.string() + " failed");
    return true;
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
    // Names here must match the elements in the encoder string passed below; the null ends the
    // list.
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
    // mkdtemp overwrites the six X's in place, so the string must be writable and is read only
    // after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvano-media-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload reports failure without throwing, which in a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
