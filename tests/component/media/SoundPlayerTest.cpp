// The sound player through the real-time fake sink: what the steering code
// relies on from open, play, stop, the sound's end, and failures.
#include "platform/base/Exception.h"
#include "platform/media/SoundFailure.h"
#include "platform/media/SoundPlayer.h"
#include "tests/support/NamedRows.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Compared as a whole with the message Play and Stop throw when there is no open device, so a
// change of wording in the player has to be made here too.
const std::string kNoDevice = "サウンドデバイスが開かれていません";

// The template takes a lambda with captures as it is and looks every 5 ms. The result has to be
// checked: a wait that timed out comes back as false and does not fail the test by itself.
template <class Predicate>
bool WaitUntil(Predicate done, std::chrono::milliseconds timeout)
{
    return WaitFor(done, timeout, 5ms);
}

// The user's words for a file that is not sound; GStreamer's own go to stderr.
const std::string kDamaged = "サウンドのデータが壊れているか、サウンドファイルではありません。";

// Builds the whole sentence the player is expected to throw: the path between the brackets, then
// the reason. The tests compare it exactly, so a wrong path, a missing reason or extra text all
// fail.
std::string OpenError(const std::filesystem::path& path, const std::string& reason)
{
    return "サウンドファイル「" + path.string() + "」を開けません: " + reason;
}

// One long (1.2 s) and one short (0.6 s) sound of each format, made once.
class SoundPlayerTest : public ::testing::Test {
protected:
    // googletest calls this once for each suite built on the fixture, the parameterised ones
    // included. They run one after another and share the static folder, so each suite writes its
    // files afresh.
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<TempFolder>();
        for (auto format : {SoundFormat::Wav, SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma}) {
            const auto ext = "." + FormatName(format);
            // The short sound is tried only if the long one could be written; a format that cannot
            // be encoded here leaves no file and Sound then finds nothing. The long name holds
            // Japanese and a space, so every test that opens it also covers such paths.
            if (WriteSound(*folder_ / ("長い 音" + ext), format, 1.2))
                WriteSound(*folder_ / ("short" + ext), format, 0.6);
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // Gives the path of a sound made in SetUpTestSuite, or an empty path if it was not written.
    // The format tests turn the empty path into a skip; other callers pass on what they get.
    static std::filesystem::path Sound(SoundFormat format, bool isShort = false)
    {
        const auto path = *folder_ / ((isShort ? "short." : "長い 音.") + FormatName(format));
        return std::filesystem::exists(path) ? path : std::filesystem::path {};
    }
    static std::filesystem::path Folder() { return folder_->Path(); }

    // Counts the fake sink's callbacks. It is atomic since the callback may come from another
    // thread than the test's, and it stands before player_ because members are destroyed in
    // reverse order: the player, whose callback uses the counter, has to go first.
    std::atomic<int> buffers_ {0};
    SoundPlayer player_ {SoundOutput::FakeRealTime([this] { ++buffers_; })};

private:
    // Static because googletest builds a new fixture object for each test, while the files are to
    // last for the whole suite.
    static inline std::unique_ptr<TempFolder> folder_;
};

// Runs each test below once per sound format, with the fixture's files and a new player every
// time. A skip in SetUp keeps the test body from running, so the bodies can take the file for
// granted.
class SoundPlayerFormatTest : public SoundPlayerTest, public ::testing::WithParamInterface<SoundFormat> {
protected:
    void SetUp() override
    {
        if (Sound(GetParam()).empty())
            GTEST_SKIP() << "no encoder for " << FormatName(GetParam());
    }
};

// Also when a stop comes before the first play got going.
TEST_P(SoundPlayerFormatTest, OpensStoppedAtItsStart)
{
    const auto path = Sound(GetParam());
    player_.Open(path.string());
    // Time for a sound that wrongly started by itself to show: the mode, the position and later
    // the buffer count would all give it away.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(player_.IsOpen());
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(player_.PositionMs(), 0);
    EXPECT_EQ(player_.FileName(), path.string());

    player_.Play();
    player_.Stop();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    EXPECT_LT(player_.PositionMs(), 50);
    // Covers the whole test, not only the last stop: neither Open nor a Play that was stopped at
    // once may have let a buffer through to the sink.
    EXPECT_EQ(buffers_, 0);
}

// Bounded waits rather than fixed sleeps: a loaded machine delays the first
// play's preroll, which is not what this is about.
TEST_P(SoundPlayerFormatTest, PlayAdvancesAndStopKeepsThePositionForTheNextPlay)
{
    player_.Open(Sound(GetParam()).string());
    player_.Play();
    EXPECT_EQ(player_.Mode(), TMPModes::mpPlaying);
    ASSERT_TRUE(WaitUntil([&] { return player_.PositionMs() >= 300; }, 3s));
    player_.Stop();
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    // Lets the stop settle before the position is read, as the comparison after the next sleep is
    // exact.
    std::this_thread::sleep_for(50ms);
    const auto stoppedAt = player_.PositionMs();
    // The long sound lasts 1200 ms, so a position under 700 shows that Stop cut it off and that it
    // did not run to its end. It also leaves room for the second play.
    EXPECT_LT(stoppedAt, 700);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(player_.PositionMs(), stoppedAt);

    player_.Play();
    // With a stop at 310 ms this waits for 410 ms. At the latest allowed stop, just under 700, the
    // goal is just under 800, still well before the end at 1200, so the mode checked next should
    // still be playing.
    EXPECT_TRUE(WaitUntil([&] { return player_.PositionMs() >= stoppedAt + 100; }, 3s));
    EXPECT_EQ(player_.Mode(), TMPModes::mpPlaying);
}

TEST_P(SoundPlayerFormatTest, TheEndStopsTheSoundAndTheNextPlayStartsOver)
{
    player_.Open(Sound(GetParam(), true).string());
    const auto start = Clock::now();
    player_.Play();
    ASSERT_TRUE(WaitUntil([&] { return player_.Mode() != TMPModes::mpPlaying; }, 5s));
    // The short sound lasts 600 ms. The lower bound catches an end that is told far too early,
    // with 150 ms of slack; the 5 s above only keep a hung test from waiting for ever.
    EXPECT_GT(Clock::now() - start, 450ms);
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);

    player_.Play();
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(player_.Mode(), TMPModes::mpPlaying);
    // A play that went on from the old end would stand near 600 ms; one that started over is at
    // about 150.
    EXPECT_LT(player_.PositionMs(), 400);
}

// The lambda names each test after its format, where googletest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Formats, SoundPlayerFormatTest,
                         ::testing::Values(SoundFormat::Wav, SoundFormat::Mp3, SoundFormat::Midi, SoundFormat::Wma),
                         [](const auto& info) { return FormatName(info.param); });

TEST_F(SoundPlayerTest, ReopeningTheSameFileGoesBackToTheStart)
{
    const auto path = Sound(SoundFormat::Wav).string();
    player_.Open(path);
    player_.Play();
    std::this_thread::sleep_for(300ms);
    player_.Open(path);
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    EXPECT_EQ(player_.PositionMs(), 0);
}

// A new choice, good or bad, closes the old sound at once.
TEST_F(SoundPlayerTest, OpeningSilencesTheSoundThatPlays)
{
    // A map goes through its keys in order, and "a missing file" sorts before "another sound". The
    // second round therefore also shows that the same player opens and plays again after a failed
    // open.
    const std::map<std::string, std::filesystem::path> next {
        {"another sound", Sound(SoundFormat::Midi)},
        {"a missing file", Folder() / "missing.wav"},
    };
    for (const auto& [what, path] : next) {
        SCOPED_TRACE(what);
        player_.Open(Sound(SoundFormat::Wav).string());
        player_.Play();
        ASSERT_TRUE(WaitUntil([&] { return buffers_ > 3; }, 2s));
        // The missing file throws and the other sound should not. Either is fine here, as only the
        // silence afterwards is checked.
        try {
            player_.Open(path.string());
        } catch (const Exception&) {
        }
        // Read after Open has returned: a count that stands still for 200 ms from here means the
        // old sound sends nothing more and the new one has not started by itself.
        const int afterOpen = buffers_;
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(buffers_, afterOpen);
        EXPECT_NE(player_.Mode(), TMPModes::mpPlaying);
        EXPECT_EQ(player_.FileName(), path.string());
    }
}

// Without polling: the watch on the default main context takes the end.
TEST_F(SoundPlayerTest, TheMainLoopWatchSeesTheEnd)
{
    player_.Open(Sound(SoundFormat::Wav, true).string());
    player_.Play();
    const auto until = Clock::now() + 1500ms;
    // The iteration does not block and returns false when it had nothing to dispatch; only then
    // does the loop sleep, so waiting events are handled without delay and an idle loop does not
    // spin. The 1500 ms leave the 600 ms sound ample time to end.
    while (Clock::now() < until)
        if (!g_main_context_iteration(nullptr, FALSE))
            std::this_thread::sleep_for(5ms);
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    player_.Play();
    std::this_thread::sleep_for(100ms);
    // Shows that the end was fully dealt with: the new play counts from the start and not from
    // about 600 ms.
    EXPECT_LT(player_.PositionMs(), 400);
}

// One input that must not open. make is given the test folder, writes the file if the case needs
// one, and returns the path to open; reason is the last part of the expected message.
struct BadInput {
    std::string name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    std::string reason;
};

std::filesystem::path WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before anyone opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string RandomBytes(std::size_t count)
{
    // The fixed seed gives the same bytes on every run, so noise that is refused once is refused
    // each time.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (auto& byte : bytes)
        byte = char(random());
    return bytes;
}

// Builds 28 bytes: 4 for RIFF, 4 zeros, 8 for "CDDAfmt " and 12 zeros. Offsets 20 and 22, set
// below, lie in that last run of zeros, and the track goes to 22. The size fields stay zero.
std::string CdaHeader(int track)
{
    std::string head = std::string("RIFF") + std::string(4, '\0') + "CDDAfmt " + std::string(12, '\0');
    head[20] = 1;
    head[22] = char(track);
    return head;
}

TEST_F(SoundPlayerTest, UnopenableFilesFailNamingTheFileAndLeaveNoDevice)
{
    // The disc cases differ in where a track number can come from. Track03.cda is never written,
    // so its name has to be enough; x.CDA has no digits in its name, so the number must come from
    // its bytes, and its extension is in capitals; disc.cda offers neither and gets another
    // reason.
    const std::vector<BadInput> cases {
        {"missing", [](auto& f) { return f / "なし.wav"; }, "ファイルが見つかりません。"},
        {"folder", [](auto& f) { return f; }, "フォルダーです。"},
        {"empty", [](auto& f) { return WriteBytes(f / "empty.wav", ""); }, kDamaged},
        {"noise", [](auto& f) { return WriteBytes(f / "noise.mp3", RandomBytes(64 * 1024)); }, kDamaged},
        {"text", [](auto& f) { return WriteBytes(f / "notes.wav", std::string(5000, 'a')); }, kDamaged},
        {"cd track, no drive", [](auto& f) { return f / "Track03.cda"; }, "CD ドライブがありません。"},
        {"cd file, no drive", [](auto& f) { return WriteBytes(f / "x.CDA", CdaHeader(2)); },
         "CD ドライブがありません。"},
        {"cd file, no track", [](auto& f) { return f / "disc.cda"; }, "CD のトラック番号が分かりません。"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const auto path = bad.make(Folder());
        const auto start = Clock::now();
        try {
            player_.Open(path.string());
            // Records the failure without leaving the loop, so the state checks below still run
            // for this case and the later cases have their turn.
            ADD_FAILURE() << "opened";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), OpenError(path, bad.reason));
        }
        // A file that cannot be decoded has to be reported in bounded time and must not leave Open
        // waiting for a sound that never gets ready.
        EXPECT_LT(Clock::now() - start, 6s);
        EXPECT_FALSE(player_.IsOpen());
        EXPECT_TRUE(player_.FailedOpen());
        EXPECT_EQ(player_.FileName(), path.string());
        EXPECT_EQ(player_.Mode(), TMPModes::mpNotReady);
    }
}

// A file's name is the user's, and may hold anything: in the message (the
// error box shows it among Japanese text) and on standard error, a
// right-to-left override or a control character is written as its code.
TEST_F(SoundPlayerTest, AFileNameIsShownWithItsControlCharactersEscaped)
{
    // file holds the raw name and shown its escaped form, where each such character becomes #$ and
    // its hexadecimal code: the byte 1B gives #$1B, a line feed #$0A and U+2066 #$2066. The
    // printable [31m between them stays as it is.
    const struct {
        std::string name;
        std::string file; // a missing one, or noise
        bool exists;
        std::string shown;
        std::string reason;
    } cases[] = {
        {"RightToLeftOverrideMissing", "\u202Ewav.evil", false, "#$202Ewav.evil", "ファイルが見つかりません。"},
        {"ControlCharactersInNoise", "x\x1B[31m\n\u2066.mp3", true, "x#$1B[31m#$0A#$2066.mp3", kDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Folder() / c.file;
        if (c.exists)
            WriteBytes(path, RandomBytes(64 * 1024));
        // The capture has to be ended by GetCapturedStderr before the next one starts, so the
        // exception is caught in between and cannot skip that call.
        testing::internal::CaptureStderr();
        std::string message;
        try {
            player_.Open(path.string());
        } catch (const Exception& e) {
            message = e.Message();
        }
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, "サウンドファイル「" + (Folder() / c.shown).string() + "」を開けません: " + c.reason);
        // The line feed is left out of this list, since printed text may well have line breaks of
        // its own.
        for (const std::string raw : {"\x1B", "\u202E", "\u2066"})
            EXPECT_EQ(printed.find(raw), std::string::npos) << printed;
        if (c.exists) {
            EXPECT_NE(printed.find((Folder() / c.shown).string()), std::string::npos) << printed;
        }
        // Only what is shown gets escaped. The stored name keeps the raw characters, as it has to
        // go on naming the real file.
        EXPECT_EQ(player_.FileName(), path.string());
    }
}

TEST_F(SoundPlayerTest, PlayAndStopNeedAnOpenDevice)
{
    // Each entry brings a new player into one of the states without a device. The loop makes a
    // player for each, so no state carries over from the one before.
    const std::map<std::string, std::function<void(SoundPlayer&)>> states {
        {"never opened", [](SoundPlayer&) {}},
        {"failed open",
         [](SoundPlayer& p) {
             try {
                 p.Open((Folder() / "none.wav").string());
             } catch (const Exception&) {
             }
         }},
        {"closed",
         [](SoundPlayer& p) {
             p.Open(Sound(SoundFormat::Wav).string());
             p.Close();
         }},
    };
    for (const auto& [name, enter] : states) {
        SCOPED_TRACE(name);
        SoundPlayer player(SoundOutput::FakeRealTime());
        enter(player);
        EXPECT_EQ(player.Mode(), TMPModes::mpNotReady);
        // Pointers to the two member functions let one block check both; Stop without a device is
        // an error just as Play is, not a silent no-op.
        for (auto operation : {&SoundPlayer::Play, &SoundPlayer::Stop}) {
            try {
                (player.*operation)();
                ADD_FAILURE() << "no exception";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), kNoDevice);
            }
        }
    }
}

// What the character's start and stop rules rely on, applied on every tick:
// a failed open leaves no device and nothing playing, and the mode tells a
// playing sound, which the rules then leave alone, from a stopped one.
TEST_F(SoundPlayerTest, ModeAndDeviceTellTheRulesWhatToDo)
{
    EXPECT_EQ(player_.Mode(), TMPModes::mpNotReady);

    EXPECT_THROW(player_.Open((Folder() / "gone.wav").string()), Exception);
    // Asking for the mode again and again, as a rule applied on every tick does, must not change
    // the state or bring the failed sound back.
    for (int tick = 0; tick < 20; ++tick)
        EXPECT_EQ(player_.Mode(), TMPModes::mpNotReady);
    EXPECT_FALSE(player_.IsOpen());

    player_.Open(Sound(SoundFormat::Wav).string());
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
    player_.Play();
    ASSERT_TRUE(WaitUntil([&] { return player_.PositionMs() >= 200; }, 3s));
    const auto before = player_.PositionMs();
    EXPECT_EQ(player_.Mode(), TMPModes::mpPlaying);
    std::this_thread::sleep_for(50ms);
    // The position may stand still between two readings on a loaded machine, but it must not go
    // back.
    EXPECT_GE(player_.PositionMs(), before);
    player_.Stop();
    EXPECT_EQ(player_.Mode(), TMPModes::mpStopped);
}

// Sound only: a file with pictures or video never gets a video sink (some
// crash in their own thread), so the picture and the silent video fail with
// our words for a file with no sound, and the video's sound plays.
struct VisualCase {
    // name is both the file's stem and what googletest prints for the case. plays tells which half
    // of the test applies: the sound is heard, or Open throws.
    const char* name;
    VisualFile kind;
    bool plays;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// VisualCase.
void PrintTo(const VisualCase& c, std::ostream* os)
{
    *os << c.name;
}

class SoundPlayerVisualTest : public SoundPlayerTest, public ::testing::WithParamInterface<VisualCase> {};

TEST_P(SoundPlayerVisualTest, PlaysOnlyTheSoundOfAFileWithPicturesOrVideo)
{
    const VisualCase& c = GetParam();
    // The picture and the silent video are named .wav on purpose: the extension promises sound,
    // and only the content can show that there is none.
    const auto path = Folder() / (std::string(c.name) + (c.kind == VisualFile::WmvWithVideoAndSound ? ".wmv" : ".wav"));
    if (!WriteVisualFile(path, c.kind))
        GTEST_SKIP() << "no encoder for " << c.name;
    if (!c.plays) {
        try {
            player_.Open(path.string());
            ADD_FAILURE() << "opened";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), OpenError(path, "このファイルには音が入っていません。"));
        }
        EXPECT_FALSE(player_.IsOpen());
        EXPECT_FALSE(player_.RetryOpen()) << "a file with no sound is not tried again";
        return;
    }
    player_.Open(path.string());
    player_.Play();
    // Both are needed: the position shows that time passes, and the buffers show that sound really
    // reaches the sink while the video part has nowhere to go.
    EXPECT_TRUE(WaitUntil([&] { return player_.PositionMs() >= 500 && buffers_ > 20; }, 5s));
    EXPECT_EQ(player_.Mode(), TMPModes::mpPlaying);
    EXPECT_TRUE(player_.TakePlaybackError().empty());
}

const VisualCase kVisualCases[] = {
    {"PictureNamedWav", VisualFile::PictureNamedWav, false},
    {"SilentVideoNamedWav", VisualFile::SilentVideoNamedWav, false},
    {"WmvWithVideoAndSound", VisualFile::WmvWithVideoAndSound, true},
};
INSTANTIATE_TEST_SUITE_P(Files, SoundPlayerVisualTest, ::testing::ValuesIn(kVisualCases), TRowName());

TEST_F(SoundPlayerTest, DecodingPrefersMpg123OverLibav)
{
    // The lookup hands over a reference, which the pointer releases, or null when the plugin is
    // not installed. Without both decoders there is nothing to compare, hence the skip.
    GstObjectPtr<GstPluginFeature> mpg123(gst_registry_lookup_feature(gst_registry_get(), "mpg123audiodec"));
    GstObjectPtr<GstPluginFeature> libav(gst_registry_lookup_feature(gst_registry_get(), "avdec_mp3"));
    if (!mpg123 || !libav)
        GTEST_SKIP() << "both decoders needed";
    // GStreamer's automatic decoding tries the decoder of higher rank first, so the order of the
    // ranks settles which one gets an MP3.
    EXPECT_GT(gst_plugin_feature_get_rank(mpg123.get()), gst_plugin_feature_get_rank(libav.get()));
}

} // namespace

namespace {

TEST(SoundFailureKind, FollowsTheSoundSystemsErrorKind)
{
    EnsureGstInit(); // the error domains are GStreamer's
    struct Case {
        const char* name;
        GQuark domain;
        int code;
        bool whilePlaying;
        SoundFailure kind;
    };
    // An error code means something only together with its domain, as the domains number their
    // codes separately. whilePlaying parts an output that would not open from one that was lost
    // during the sound. The domain macros are function calls, so the table is filled at run time.
    const Case cases[] = {
        {"MissingFile", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_NOT_FOUND, false, SoundFailure::NotFound},
        {"UnreadableFile", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_OPEN_READ, false, SoundFailure::Unreadable},
        {"ReadFailure", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, true, SoundFailure::Unreadable},
        {"MissingPlugin", GST_CORE_ERROR, GST_CORE_ERROR_MISSING_PLUGIN, false, SoundFailure::NoDecoder},
        {"NoCodec", GST_STREAM_ERROR, GST_STREAM_ERROR_CODEC_NOT_FOUND, false, SoundFailure::NoDecoder},
        {"UnknownType", GST_STREAM_ERROR, GST_STREAM_ERROR_TYPE_NOT_FOUND, false, SoundFailure::Damaged},
        {"DecodeFailure", GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, true, SoundFailure::Damaged},
        {"OutputWontOpen", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_OPEN_WRITE, false, SoundFailure::NoOutputDevice},
        {"OutputBusy", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_BUSY, false, SoundFailure::NoOutputDevice},
        {"OutputGoneWhilePlaying", GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_WRITE, true, SoundFailure::DeviceLost},
        {"SomethingElse", GST_LIBRARY_ERROR, GST_LIBRARY_ERROR_FAILED, false, SoundFailure::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifySoundError(c.domain, c.code, c.whilePlaying), c.kind) << c.name;
}

TEST(SoundFailureKind, EachKindHasItsOwnJapaneseSentence)
{
    // Listed by hand: a new kind has to be added here, or its sentence goes unchecked.
    const SoundFailure kinds[] = {SoundFailure::NotFound,   SoundFailure::Unreadable, SoundFailure::NoDecoder,
                                  SoundFailure::Damaged,    SoundFailure::NoSound,    SoundFailure::NoOutputDevice,
                                  SoundFailure::DeviceLost, SoundFailure::Other};
    std::set<std::string> texts;
    for (const SoundFailure kind : kinds) {
        const std::string text = SoundFailureText(kind);
        EXPECT_TRUE(text.ends_with("。")) << text;
        // Catches English slipping into the Japanese sentence. The bytes of Japanese characters in
        // UTF-8 are all above 127 and do not count as letters in the C locale; taking them as
        // unsigned char keeps isalpha within its allowed range.
        EXPECT_EQ(std::count_if(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }), 0) << text;
        texts.insert(text);
    }
    // The set drops duplicates, so two kinds sharing a sentence would leave 7 texts for the 8
    // kinds.
    EXPECT_EQ(texts.size(), std::size(kinds));
}

TEST(SoundFailureKind, TheSoundSystemsOwnTextGoesToStandardErrorOnly)
{
    // Declared before the player and so destroyed after it: the folder outlasts whatever the
    // player still holds of the file.
    TempFolder folder;
    const auto path = folder / "noise.mp3";
    std::ofstream(path, std::ios::binary) << RandomBytes(64 * 1024);
    SoundPlayer player(SoundOutput::FakeRealTime());
    testing::internal::CaptureStderr();
    std::string message;
    try {
        player.Open(path.string());
    } catch (const Exception& e) {
        message = e.Message();
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    // Exact equality is what keeps GStreamer's own words out of the user's message; the next two
    // checks make sure that they, and the file they are about, are still found on standard error.
    EXPECT_EQ(message, OpenError(path, kDamaged));
    EXPECT_NE(printed.find("Could not determine type of stream"), std::string::npos) << printed;
    EXPECT_NE(printed.find(path.string()), std::string::npos) << printed;
}

} // namespace
