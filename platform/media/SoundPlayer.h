#pragma once
// The sound player: opens one sound file at a time on a GStreamer playbin and
// plays, stops and reports it the way the program expects of a media player.
//
// Everything runs on the caller's thread. End of stream and errors come from
// the pipeline's bus, read two ways: a bus watch on GLib's default main
// context (Qt's event loop on Linux is GLib's, so it fires inside exec()), and
// a synchronous drain inside Mode(), Play() and Stop(), so the answers are
// right without a running main loop too.
//
// Failed opens: Open() throws once, with a message naming the file. The player
// then keeps the file name with no device open, and FailedOpen() is true until
// the next Open() or Close(). The character's start rule skips Play() while no
// device is open, so a failed file is reported once, by Open(), and not on
// every timer tick. When the failure was the sound output's (no sound server,
// or it went away), the start rule asks RetryOpen() instead, which opens the
// file again quietly once an output is back.
#include "platform/media/Gst.h"
#include "platform/media/SoundFailure.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Values as the media player's mode property has them; the program only
// compares with mpPlaying.
enum class TMPModes { mpNotReady = 0, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

// Where the sound goes.
struct SoundOutput {
    enum class TKind {
        Device, // the sound server (PulseAudio or PipeWire), else the card through ALSA; Open fails with neither
        FakeRealTime, // fakesink sync=true fed 10 ms buffers: real time with no device (tests, benchmarks)
    };
    TKind Kind = TKind::Device;
    // FakeRealTime only: called for each buffer the sink renders, on
    // GStreamer's streaming thread, so it must be thread-safe.
    std::function<void()> OnBuffer;

    static SoundOutput Device() { return {}; }
    static SoundOutput FakeRealTime(std::function<void()> onBuffer = {})
    {
        return {TKind::FakeRealTime, std::move(onBuffer)};
    }
};

class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutput output = SoundOutput::Device());
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Closes the open device (silencing it), then opens the file stopped at its
    // start. Waits up to about 5 s while the file is checked by decoding its
    // first buffer; the sound output itself is taken at the first Play(). A
    // .cda path opens that track of the audio CD. Throws Exception naming the
    // file on failure; no device is open then.
    void Open(const std::string& path);
    void Close();

    // mpPlaying while the sound plays, mpStopped while a device is open and
    // not playing (also after the sound's end), mpNotReady with no device.
    TMPModes Mode();
    bool IsPlaying() { return Mode() == TMPModes::mpPlaying; }

    // Starts from the current position and returns at once; at the end of the
    // sound it starts again from the beginning. Throws with no device open.
    void Play();
    // Halts and keeps the position. Throws with no device open.
    void Stop();

    bool IsOpen() const { return FPipeline != nullptr; }
    bool FailedOpen() const { return FFailedOpen; }
    // The last file given to Open(), also when it failed.
    const std::string& FileName() const { return FFileName; }
    // Position in the sound; -1 when unknown or with no device.
    std::int64_t PositionMs() const;
    // An error the pipeline reported after a successful Open(), which closed
    // the device (FailedOpen() is then true), or that a retry met. Returned
    // once; empty if none.
    std::string TakePlaybackError();

    // After a failure of the sound output (none there, or it went away while
    // playing), opens the file again, stopped at its start, so that the
    // sound comes back by itself once an output is there. At most one try a
    // second, each quiet when the output is still away. True when a device
    // is open now; false at once after a failure of the file itself.
    bool RetryOpen();

private:
    struct PipelineDelete {
        void operator()(GstElement* pipeline) const;
    };
    using PipelinePtr = std::unique_ptr<GstElement, PipelineDelete>;

    // Removes itself from the bus; declared after the pipeline so it goes first.
    class BusWatch {
    public:
        BusWatch() = default;
        BusWatch(const BusWatch&) = delete;
        BusWatch& operator=(const BusWatch&) = delete;
        ~BusWatch() { Remove(); }
        void Attach(GstBus* bus, SoundPlayer* player);
        void Remove();
        void Forget() { FBus.reset(); } // the source is being removed by GLib already
    private:
        GstBusPtr FBus;
    };

    void OpenPipeline(const std::string& path);
    PipelinePtr MakePipeline(const std::string& uri, const std::string& path);
    GstElementPtr MakeAudioSink();
    static GstElementPtr DeviceSink();
    static void OnElementSetup(GstElement* playbin, GstElement* element, gpointer);
    void RequireOpen() const;
    void ReleaseOutput();
    bool Unstarted() const;
    void DrainBus();
    void BeginEnd();
    void SettleEnd();
    void Ended();
    // Returns false when the message closed the device.
    bool Handle(GstMessage* message);
    void CloseAfterError(SoundFailure kind);
    static gboolean OnBusMessage(GstBus* bus, GstMessage* message, gpointer self);
    static void OnHandoff(GstElement* sink, GstBuffer* buffer, GstPad* pad, gpointer self);

    SoundOutput FOutput;
    std::string FFileName;
    bool FFailedOpen = false;
    bool FOutputFailed = false; // the failure was the output's: the file may play once there is one
    std::chrono::steady_clock::time_point FNextRetry;
    bool FPlaying = false;
    bool FAtEnd = false;
    std::optional<GstClockTime> FEndAt; // the stream has ended; its sound is heard until this running time
    gint64 FEndDeadline = 0; // monotonic microseconds
    mutable bool FUnstarted = false; // the output has not run since Open or since ReleaseOutput()
    std::string FPlaybackError;
    PipelinePtr FPipeline;
    GstBusPtr FBus;
    BusWatch FWatch;
};
