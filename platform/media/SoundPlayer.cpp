#include "platform/media/SoundPlayer.h"

#include "platform/base/Exception.h"
#include "platform/base/ProgramName.h"
#include "platform/base/ShownName.h"
#include "platform/media/CdAudio.h"
#include "platform/media/GstOnDemand.h"
#include "platform/media/SoundFailure.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>

namespace {

constexpr GstClockTime kOpenTimeout = 5 * GST_SECOND;
// How often a sound whose output failed is tried again while start rules ask for it.
constexpr std::chrono::milliseconds kRetryInterval {1000};
constexpr unsigned kPlayFlagAudio = 1u << 1; // GST_PLAY_FLAG_AUDIO: no video, no subtitles
// FluidSynth's own gain (0.2) leaves General MIDI at about -26 dBFS; at 2.0 a
// note at velocity 100 peaks near -11 dBFS and a three-note chord near -6,
// as loud as the other formats' sounds.
constexpr double kMidiSynthGain = 2.0;
// The outputs tried in turn: PipeWire serves PulseAudio's clients too.
const char* const kDeviceSinks[] = {"pulsesink", "alsasink"};

const char* const kNoDevice = "サウンドデバイスが開かれていません";
const char* const kCdSources[] = {"cdparanoiasrc", "cdiocddasrc"};

// An Open that failed, and why: the player retries a file that failed for
// want of an output, never one that is bad in itself.
class OpenFailure : public Exception {
public:
    OpenFailure(const std::string& message, SoundFailure kind) : Exception(message), FKind(kind) {}
    SoundFailure Kind() const { return FKind; }

private:
    SoundFailure FKind;
};

[[noreturn]] void failOpen(const std::string& path, const std::string& reason, SoundFailure kind = SoundFailure::Other)
{
    throw OpenFailure("サウンドファイル「" + ShownName(path) + "」を開けません: " + reason, kind);
}

[[noreturn]] void failOpen(const std::string& path, SoundFailure kind)
{
    failOpen(path, SoundFailureText(kind), kind);
}

bool hasCdDrive()
{
    std::error_code ec;
    if (std::filesystem::exists("/dev/cdrom", ec))
        return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ec))
        if (entry.path().filename().string().starts_with("sr"))
            return true;
    return false;
}

std::string cdTrackUri(const std::string& path)
{
    const auto track = CdTrackNumber(path);
    if (!track)
        failOpen(path, "CD のトラック番号が分かりません。");
    const bool hasSource = HasElement(kCdSources[0]) || HasElement(kCdSources[1]);
    if (!hasSource)
        failOpen(path, "CD オーディオの再生に対応していません。");
    if (!hasCdDrive())
        failOpen(path, "CD ドライブがありません。");
    return "cdda://" + std::to_string(*track);
}

// Checked here rather than left to filesrc: its messages are vaguer, and a
// FIFO or device would block it.
std::string fileUri(const std::string& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        failOpen(path, SoundFailure::NotFound);
    if (std::filesystem::is_directory(status))
        failOpen(path, "フォルダーです。");
    if (!std::filesystem::is_regular_file(status))
        failOpen(path, "通常のファイルではありません。");
    GError* raw = nullptr;
    GCharPtr uri(gst_filename_to_uri(path.c_str(), &raw));
    GErrorPtr error(raw);
    if (!uri) {
        if (error)
            std::cerr << ProgramName() << ": " << ShownName(path) << ": " << ShownName(error->message) << "\n";
        failOpen(path, "ファイル名を URI にできません。");
    }
    return uri.get();
}

std::string soundUri(const std::string& path)
{
    if (path.empty())
        throw Exception("サウンドファイルが指定されていません");
    return IsCdTrackPath(path) ? cdTrackUri(path) : fileUri(path);
}

// A file with pictures or video and no audio stream: it prerolls with
// nothing to hear, or its demuxer fails for want of a linked output.
bool holdsNoSound(GstElement* pipeline)
{
    gint audio = 0, video = 0;
    g_object_get(pipeline, "n-audio", &audio, "n-video", &video, nullptr);
    return audio == 0 && video > 0;
}

// The kind of the error, told to standard error with the sound system's own
// English text and details, for whoever looks into it.
SoundFailure errorKind(GstMessage* message, GstElement* pipeline, const std::string& path, bool whilePlaying)
{
    GError* raw = nullptr;
    gchar* rawDetail = nullptr;
    gst_message_parse_error(message, &raw, &rawDetail);
    GErrorPtr error(raw);
    GCharPtr detail(rawDetail);
    // The sound system's texts may quote the file's name too.
    std::cerr << ProgramName() << ": " << ShownName(path) << ": "
              << (error && error->message ? ShownName(error->message) : "?");
    if (detail)
        std::cerr << " (" << ShownName(detail.get()) << ")";
    std::cerr << "\n";
    if (!error)
        return SoundFailure::Other;
    if (error->domain == GST_STREAM_ERROR && holdsNoSound(pipeline))
        return SoundFailure::NoSound;
    return ClassifySoundError(error->domain, error->code, whilePlaying);
}

bool fromPipeline(GstMessage* message, GstElement* pipeline)
{
    return GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline);
}

// Waits for the first buffer to reach the sink (async-done) or the first
// error; a bad file posts several errors and only the first one says why.
void waitPrerolled(GstElement* pipeline, GstBus* bus, const std::string& path)
{
    const GstStateChangeReturn change = gst_element_set_state(pipeline, GST_STATE_PAUSED);
    if (change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL)
        return;
    const auto types = static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE);
    const gint64 deadline = g_get_monotonic_time() + GST_TIME_AS_USECONDS(kOpenTimeout);
    for (;;) {
        const gint64 left = deadline - g_get_monotonic_time();
        if (left <= 0)
            failOpen(path, "応答がありません。");
        GstMessagePtr message(gst_bus_timed_pop_filtered(bus, left * GST_USECOND, types));
        if (!message)
            continue;
        if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR)
            failOpen(path, errorKind(message.get(), pipeline, path, false));
        if (fromPipeline(message.get(), pipeline))
            return;
    }
}

} // namespace

void SoundPlayer::PipelineDelete::operator()(GstElement* pipeline) const
{
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

void SoundPlayer::BusWatch::Attach(GstBus* bus, SoundPlayer* player)
{
    Remove();
    gst_bus_add_watch(bus, &SoundPlayer::OnBusMessage, player);
    FBus.reset(GST_BUS(gst_object_ref(bus)));
}

void SoundPlayer::BusWatch::Remove()
{
    if (FBus)
        gst_bus_remove_watch(FBus.get());
    FBus.reset();
}

// GStreamer is loaded by the first Open: its registry and plugins cost the
// process about ten megabytes, which a player given no sound never needs.
SoundPlayer::SoundPlayer(SoundOutput output) : FOutput(std::move(output))
{}

SoundPlayer::~SoundPlayer()
{
    Close();
}

// The fake sink takes 10 ms buffers, as a device's ring buffer consumes them;
// a whole decoder buffer (up to 93 ms of WAV) would make starts and positions
// coarser than any real output.
GstElementPtr SoundPlayer::MakeAudioSink()
{
    if (FOutput.Kind == SoundOutput::TKind::Device)
        return DeviceSink();
    const char* description = HasElement("audiobuffersplit")
                                  ? "audiobuffersplit output-buffer-duration=1/100 ! fakesink name=out sync=true"
                                  : "fakesink name=out sync=true";
    GstElement* made = gst_parse_bin_from_description(description, TRUE, nullptr);
    if (!made)
        return nullptr;
    GstElementPtr bin(GST_ELEMENT(gst_object_ref_sink(made)));
    if (FOutput.OnBuffer) {
        GstElementPtr sink(gst_bin_get_by_name(GST_BIN(bin.get()), "out"));
        g_object_set(sink.get(), "signal-handoffs", TRUE, nullptr);
        g_signal_connect(sink.get(), "handoff", G_CALLBACK(&SoundPlayer::OnHandoff), this);
    }
    return bin;
}

// autoaudiosink would fall back to a silent fake sink with no output there,
// so the outputs are tried here, each taken to READY: a sound server or a
// card that is there answers at once, and one that is not fails at once.
GstElementPtr SoundPlayer::DeviceSink()
{
    for (const char* factory : kDeviceSinks) {
        GstElementPtr sink = MakeElement(factory);
        if (!sink)
            continue;
        // Paced by the output alone. In sync with its clock, a sink that
        // comes back from a stop of the process (SIGSTOP, a suspended
        // session) finds that clock seconds ahead and skips the sound to
        // catch up, while the walk goes on from where it was.
        g_object_set(sink.get(), "sync", FALSE, nullptr);
        if (gst_element_set_state(sink.get(), GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS)
            return sink;
        gst_element_set_state(sink.get(), GST_STATE_NULL);
    }
    return nullptr;
}

// FluidSynth's decoder is made by playbin, so its gain is set as it is made.
void SoundPlayer::OnElementSetup(GstElement*, GstElement* element, gpointer)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    if (factory && g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "fluiddec") == 0)
        g_object_set(element, "synth-gain", kMidiSynthGain, nullptr);
}

// Sound only: with no video, text or visualisation flag and fake sinks for
// video and text, playbin never loads a video sink (some, DirectFB's among
// them, crash in their own thread when there is nothing for them to show).
SoundPlayer::PipelinePtr SoundPlayer::MakePipeline(const std::string& uri, const std::string& path)
{
    GstElementPtr playbin = MakeElement("playbin");
    GstElementPtr video = MakeElement("fakesink");
    GstElementPtr text = MakeElement("fakesink");
    if (!playbin || !video || !text)
        throw Exception("GStreamer の再生部品 (playbin, fakesink) がインストールされていません");
    GstElementPtr sink = MakeAudioSink();
    if (!sink)
        failOpen(path, SoundFailure::NoOutputDevice);
    g_signal_connect(playbin.get(), "element-setup", G_CALLBACK(&SoundPlayer::OnElementSetup), nullptr);
    g_object_set(playbin.get(), "uri", uri.c_str(), "flags", kPlayFlagAudio, "audio-sink", sink.get(), "video-sink",
                 video.get(), "text-sink", text.get(), nullptr);
    return PipelinePtr(playbin.release());
}

void SoundPlayer::Open(const std::string& path)
{
    Close();
    FFileName = path;
    FFailedOpen = true; // until the pipeline is ready
    try {
        if (!LoadGStreamer())
            failOpen(path, "サウンドを再生する GStreamer を読み込めません。");
        EnsureGstInit();
        OpenPipeline(path);
    } catch (const OpenFailure& failure) {
        FOutputFailed = IsOutputFailure(failure.Kind());
        throw;
    }
}

void SoundPlayer::OpenPipeline(const std::string& path)
{
    const std::string uri = soundUri(path);
    PipelinePtr pipeline = MakePipeline(uri, path);
    GstBusPtr bus(gst_element_get_bus(pipeline.get()));
    waitPrerolled(pipeline.get(), bus.get(), path);
    if (holdsNoSound(pipeline.get()))
        failOpen(path, SoundFailure::NoSound);
    FPipeline = std::move(pipeline);
    FBus = std::move(bus);
    FWatch.Attach(FBus.get(), this);
    FFailedOpen = false;
    ReleaseOutput();
}

// A sink left prerolled but never started goes wrong on PulseAudio: its clock
// runs while paused, and the first play then starts late by the whole time
// since Open, or stalls. So after the check, and after a stop that came before
// the output got going, the pipeline waits in READY holding no sound stream;
// the next Play prerolls again and starts. Once started, pauses resume exactly.
void SoundPlayer::ReleaseOutput()
{
    gst_element_set_state(FPipeline.get(), GST_STATE_READY);
    FUnstarted = true;
}

bool SoundPlayer::Unstarted() const
{
    if (FUnstarted) {
        GstState current = GST_STATE_VOID_PENDING;
        gst_element_get_state(FPipeline.get(), &current, nullptr, 0);
        FUnstarted = current != GST_STATE_PLAYING;
    }
    return FUnstarted;
}

void SoundPlayer::Close()
{
    FWatch.Remove();
    FPipeline.reset();
    FBus.reset();
    FPlaying = false;
    FAtEnd = false;
    FEndAt.reset();
    FUnstarted = false;
    FFailedOpen = false;
    FOutputFailed = false;
}

void SoundPlayer::RequireOpen() const
{
    if (!IsOpen())
        throw Exception(kNoDevice);
}

bool SoundPlayer::Handle(GstMessage* message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        if (FOutput.Kind == SoundOutput::TKind::Device)
            BeginEnd();
        else
            Ended();
        return true;
    case GST_MESSAGE_ERROR: CloseAfterError(errorKind(message, FPipeline.get(), FFileName, true)); return false;
    default: return true;
    }
}

void SoundPlayer::CloseAfterError(SoundFailure kind)
{
    const std::string name = FFileName;
    Close();
    FPlaybackError = "サウンドファイル「" + ShownName(name) + "」を再生できません: " + SoundFailureText(kind);
    FFailedOpen = true;
    FOutputFailed = IsOutputFailure(kind);
}

// Quiet while the output stays away: that failure has been told. A file
// that fails in itself now (it went meanwhile) is told once, and not retried.
bool SoundPlayer::RetryOpen()
{
    if (IsOpen())
        return true;
    if (!FFailedOpen || !FOutputFailed)
        return false;
    const auto now = std::chrono::steady_clock::now();
    if (now < FNextRetry)
        return false;
    FNextRetry = now + kRetryInterval;
    const std::string path = FFileName;
    try {
        Open(path);
    } catch (const OpenFailure& failure) {
        if (!IsOutputFailure(failure.Kind()))
            FPlaybackError = failure.Message();
    }
    return IsOpen();
}

void SoundPlayer::DrainBus()
{
    while (FBus) {
        GstMessagePtr message(gst_bus_pop(FBus.get()));
        if (!message || !Handle(message.get()))
            break;
    }
    SettleEnd();
}

void SoundPlayer::Ended()
{
    FEndAt.reset();
    FPlaying = false;
    FAtEnd = true;
}

// The device sink, not synced to its clock, takes the end of the stream as
// soon as the output has the last of it, about a tenth of a second before it
// is heard; a rewind then would cut that off. So the sound ends when the
// pipeline's clock, the output's own, has played it: running time and
// position go together, as the player only ever seeks to the start with a
// flush. A second at most, should that clock stand still.
void SoundPlayer::BeginEnd()
{
    gint64 end = -1;
    if (!gst_element_query_position(FPipeline.get(), GST_FORMAT_TIME, &end) || end < 0) {
        Ended();
        return;
    }
    FEndAt = GstClockTime(end);
    FEndDeadline = g_get_monotonic_time() + G_USEC_PER_SEC;
}

void SoundPlayer::SettleEnd()
{
    if (!FEndAt || !FPipeline)
        return;
    GstObjectPtr<GstClock> clock(gst_element_get_clock(FPipeline.get()));
    const GstClockTime base = gst_element_get_base_time(FPipeline.get());
    const GstClockTime now = clock ? gst_clock_get_time(clock.get()) : GST_CLOCK_TIME_NONE;
    const bool played = !GST_CLOCK_TIME_IS_VALID(now) || now < base || now - base >= *FEndAt;
    if (played || g_get_monotonic_time() >= FEndDeadline)
        Ended();
}

gboolean SoundPlayer::OnBusMessage(GstBus*, GstMessage* message, gpointer self)
{
    auto* player = static_cast<SoundPlayer*>(self);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        player->FWatch.Forget(); // returning G_SOURCE_REMOVE takes the watch off
    return player->Handle(message) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void SoundPlayer::OnHandoff(GstElement*, GstBuffer*, GstPad*, gpointer self)
{
    static_cast<SoundPlayer*>(self)->FOutput.OnBuffer();
}

TMPModes SoundPlayer::Mode()
{
    DrainBus();
    if (FPlaying)
        return TMPModes::mpPlaying;
    return IsOpen() ? TMPModes::mpStopped : TMPModes::mpNotReady;
}

void SoundPlayer::Play()
{
    DrainBus();
    RequireOpen();
    if (FAtEnd) {
        // AutoRewind: a sound that has played to its end starts again.
        gst_element_seek_simple(FPipeline.get(), GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
        FAtEnd = false;
    }
    gst_element_set_state(FPipeline.get(), GST_STATE_PLAYING);
    FPlaying = true;
}

void SoundPlayer::Stop()
{
    DrainBus();
    RequireOpen();
    if (FEndAt)
        Ended(); // the little still to be heard is let go
    FPlaying = false;
    if (Unstarted())
        ReleaseOutput(); // nothing has been heard yet: back to the start
    else
        gst_element_set_state(FPipeline.get(), GST_STATE_PAUSED);
}

std::int64_t SoundPlayer::PositionMs() const
{
    if (IsOpen() && Unstarted())
        return 0;
    gint64 position = -1;
    if (!IsOpen() || !gst_element_query_position(FPipeline.get(), GST_FORMAT_TIME, &position) || position < 0)
        return -1;
    return GST_TIME_AS_MSECONDS(position);
}

std::string SoundPlayer::TakePlaybackError()
{
    return std::exchange(FPlaybackError, {});
}
