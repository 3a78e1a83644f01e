// The media player component over the sound player, heard through a fake
// real-time sink: open, play, stop, the failed-open state, and closing.
#include "platform/qt/TMediaPlayer.h"
#include "platform/base/TClassInfo.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/EventLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include "tests/support/NamedRows.h"
#include "tests/support/StoredDefaults.h"

namespace {

// Whether this process holds Path open: the pipeline's file source does while the sound plays.
bool ProcessHasOpen(const std::filesystem::path& Path)
{
    // The links under /proc/self/fd hold resolved paths, so Path is resolved too before comparing.
    // This overload of canonical throws if Path doesn't exist, so callers pass only files already
    // created.
    const auto target = std::filesystem::canonical(Path);
    std::error_code ec;
    // With an error code the iterator becomes the end iterator on failure, so an unreadable
    // directory gives false instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        // A descriptor may be closed between listing and reading its link; the error code lets the
        // loop skip that entry. Links for pipes and sockets are not file paths and simply don't
        // match.
        const auto link = std::filesystem::read_symlink(entry.path(), ec);
        if (!ec && link == target)
            return true;
    }
    return false;
}

class MediaPlayerTest : public testing::Test {
protected:
    // The counter is shared and not a plain member because the sink's callback keeps its own
    // reference and may run on another thread: the count is atomic and lives as long as either
    // side needs it.
    MediaPlayerTest() : Buffers(std::make_shared<std::atomic<int>>(0))
    {
        // The default output is class-wide, so it is set before a test creates its player. The
        // callback adds one to the counter for each call the sink makes.
        TMediaPlayer::SetDefaultOutput(SoundOutput::FakeRealTime([buffers = Buffers] { ++*buffers; }));
        Tone = Folder / "tone.wav";
        Other = Folder / "other.wav";
        WriteSound(Tone, SoundFormat::Wav, 3.0);
        WriteSound(Other, SoundFormat::Wav, 3.0);
    }
    // Puts back an output without this fixture's counter, since the class-wide default would
    // otherwise carry over into later tests.
    ~MediaPlayerTest() override { TMediaPlayer::SetDefaultOutput(SoundOutput::FakeRealTime()); }

    // Gives back a player that has no owner, is open on Path and is not yet playing. An exception
    // from Open() passes through to the test, and the unique_ptr frees the player.
    std::unique_ptr<TMediaPlayer> OpenedOn(const std::filesystem::path& Path)
    {
        auto player = std::make_unique<TMediaPlayer>(nullptr);
        player->SetFileName(Path.string());
        player->Open();
        return player;
    }

    std::shared_ptr<std::atomic<int>> Buffers;
    TempFolder Folder;
    std::filesystem::path Tone;
    std::filesystem::path Other;
};

TEST_F(MediaPlayerTest, NewPlayerHasNoDevice)
{
    TMediaPlayer player(nullptr);
    EXPECT_FALSE(player.DeviceOpen());
    EXPECT_EQ(player.Mode(), TMPModes::mpNotReady);
    // With no device open, both commands throw instead of being ignored, so callers have to check
    // DeviceOpen() or handle the exception.
    EXPECT_THROW(player.Play(), Exception);
    EXPECT_THROW(player.Stop(), Exception);
}

TEST_F(MediaPlayerTest, OpenLeavesTheSoundStopped)
{
    auto player = OpenedOn(Tone);
    EXPECT_TRUE(player->DeviceOpen());
    EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
    EXPECT_EQ(player->FileName(), Tone.string());
}

TEST_F(MediaPlayerTest, PlayReachesTheSinkAndStopHalts)
{
    auto player = OpenedOn(Tone);
    // The count is taken before Play() so that earlier buffers don't count. Starting from 0, the
    // wait below ends when the third buffer arrives.
    const int buffersBefore = *Buffers;
    player->Play();
    EXPECT_EQ(player->Mode(), TMPModes::mpPlaying);
    // Pins the number behind the enumerator, so reordering the enum fails here even though the
    // comparison by name above would still pass.
    EXPECT_EQ(static_cast<int>(player->Mode()), 2);
    EXPECT_TRUE(WaitUntil([&] { return *Buffers > buffersBefore + 2; }));

    player->Stop();
    EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
    // Stop() halts the sound but keeps the device, unlike Close(), so the mode is mpStopped and
    // not mpNotReady.
    EXPECT_TRUE(player->DeviceOpen());
}

TEST_F(MediaPlayerTest, OpeningAnotherFileClosesTheFirst)
{
    auto player = OpenedOn(Tone);
    player->Play();
    ASSERT_TRUE(ProcessHasOpen(Tone));

    // There is no Stop() or Close() in between: changing the name and opening again must release
    // the playing file without help from the caller.
    player->SetFileName(Other.string());
    player->Open();
    EXPECT_FALSE(ProcessHasOpen(Tone));
    EXPECT_EQ(player->Mode(), TMPModes::mpStopped);
    player->Play();
    EXPECT_TRUE(ProcessHasOpen(Other));
}

// One way for Open() to fail. Name becomes part of the test's name, and Make prepares the bad
// path.
struct BadFile {
    const char* Name;
    // A function and not a ready path, because the rows are built before any fixture exists, while
    // the temporary folder is only there once a test runs.
    std::function<std::filesystem::path(const std::filesystem::path& Folder)> Make;
};
// GoogleTest finds this overload through its argument's type and prints the row's name in place of
// its raw bytes.
void PrintTo(const BadFile& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class FailedOpen : public MediaPlayerTest, public testing::WithParamInterface<BadFile> {};

TEST_P(FailedOpen, KeepsFileNameWithNoDevice)
{
    // Starts from a playing sound and not a fresh player, so the failure has an old device and
    // file to clear away. The ASSERT makes sure the later check for a closed file has something to
    // prove.
    auto player = OpenedOn(Tone);
    player->Play();
    ASSERT_TRUE(ProcessHasOpen(Tone));
    const std::string bad = GetParam().Make(Folder.Path()).string();
    player->SetFileName(bad);

    EXPECT_THROW(player->Open(), Exception);
    // The bad name is kept after the failure and is not rolled back to the earlier one, so the
    // caller can still tell which file failed.
    EXPECT_EQ(player->FileName(), bad);
    EXPECT_FALSE(player->DeviceOpen());
    EXPECT_TRUE(player->FailedOpen());
    EXPECT_EQ(player->Mode(), TMPModes::mpNotReady);
    EXPECT_FALSE(ProcessHasOpen(Tone)); // the earlier sound was closed first
    EXPECT_THROW(player->Play(), Exception);
}

// The rows cover a path that doesn't exist, a directory, a file of zero bytes and a file whose
// content is not sound. Each must leave the player in the same state, so a new kind of failure
// needs only another row.
INSTANTIATE_TEST_SUITE_P(Cases, FailedOpen,
                         testing::Values(BadFile {"Missing", [](const auto& folder) { return folder / "missing.wav"; }},
                                         BadFile {"Folder", [](const auto& folder) { return folder; }},
                                         BadFile {"Empty",
                                                  [](const auto& folder) {
                                                      // The unnamed stream is destroyed at the end of the
                                                      // statement, which leaves an existing file of zero
                                                      // length already closed when the player opens it.
                                                      std::ofstream(folder / "empty.wav");
                                                      return folder / "empty.wav";
                                                  }},
                                         BadFile {"Garbage",
                                                  [](const auto& folder) {
                                                      // 4096 equal bytes give the decoder something to
                                                      // read but no sound, so the failure comes from the
                                                      // content and not from a missing or empty file.
                                                      std::ofstream(folder / "noise.mp3") << std::string(4096, '\x5a');
                                                      return folder / "noise.mp3";
                                                  }}),
                         TRowName());

TEST_F(MediaPlayerTest, OpenAfterFailureRecovers)
{
    TMediaPlayer player(nullptr);
    player.SetFileName((Folder / "missing.wav").string());
    EXPECT_THROW(player.Open(), Exception);

    // The same player is used again without Close() or any reset: a successful Open() alone must
    // clear the failed state.
    player.SetFileName(Tone.string());
    player.Open();
    EXPECT_TRUE(player.DeviceOpen());
    EXPECT_FALSE(player.FailedOpen());
}

TEST_F(MediaPlayerTest, CloseReleasesTheDevice)
{
    auto player = OpenedOn(Tone);
    player->Play();
    player->Close();

    EXPECT_FALSE(player->DeviceOpen());
    EXPECT_EQ(player->Mode(), TMPModes::mpNotReady);
    EXPECT_FALSE(ProcessHasOpen(Tone));
}

TEST_F(MediaPlayerTest, DestructionClosesTheDevice)
{
    TComponent form(nullptr);
    auto* player = new TMediaPlayer(&form);
    player->SetFileName(Tone.string());
    player->Open();
    player->Play();
    ASSERT_TRUE(ProcessHasOpen(Tone));

    // The form is still alive here, so the release must come from the player's own destructor and
    // not from its owner's. The form must then not free the player again when it goes out of
    // scope.
    delete player;
    EXPECT_FALSE(ProcessHasOpen(Tone));
}

TEST_F(MediaPlayerTest, AutoOpenOpensWhenLoaded)
{
    TMediaPlayer player(nullptr);
    player.SetFileName(Tone.string());
    player.SetAutoOpen(true);
    // Called by hand because no description is read here. SetFileName() and SetAutoOpen() come
    // first, as Loaded() acts on the values it finds.
    player.Loaded();
    EXPECT_TRUE(player.DeviceOpen());
}

TEST(TMediaPlayer, TableHasTheStoredDefaults)
{
    TMediaPlayer player(nullptr);
    EXPECT_EQ(player.ClassName(), "TMediaPlayer");
    // NotAtTheirDefaults returns the names that differ from their defaults, so an empty list means
    // a new player would have none of these written out.
    EXPECT_EQ(NotAtTheirDefaults(player, {"ColoredButtons", "VisibleButtons", "AutoEnable", "AutoOpen", "AutoRewind",
                                          "DeviceType", "FileName", "Visible", "TabOrder"}),
              std::vector<std::string> {});
    // Positions are always stored, as the window's description has "Top = 0".
    EXPECT_EQ(NotAtTheirDefaults(player, {"Left", "Top", "Width", "Height"}),
              (std::vector<std::string> {"Left", "Top", "Width", "Height"}));
}

TEST(TMediaPlayer, TableSetsTheWindowsStoredValues)
{
    TMediaPlayer player(nullptr);
    const TClassInfo& info = player.ClassInfo();
    const TPropertyInfo* visibleButtons = info.FindProperty("VisibleButtons");
    const TPropertyInfo* deviceType = info.FindProperty("DeviceType");

    // A set property travels as one ordinal holding the set's bits, so the value is built with
    // Bits() and not from the bare enumerator. An ordinal of 0 on the next line is the empty set.
    visibleButtons->SetOrdinal(player, TButtonSet {btPlay}.Bits());
    info.FindProperty("ColoredButtons")->SetOrdinal(player, 0);
    // ValueOf gives an optional result, and the dereference relies on "dtWaveAudio" being a known
    // name in the table.
    deviceType->SetOrdinal(player, *deviceType->Idents().ValueOf("dtWaveAudio"));
    info.FindProperty("Visible")->SetOrdinal(player, 0);
    info.FindProperty("TabOrder")->SetOrdinal(player, 0);
    info.FindProperty("Left")->SetOrdinal(player, 104);

    EXPECT_EQ(player.VisibleButtons(), TButtonSet {btPlay});
    EXPECT_TRUE(player.ColoredButtons().Empty());
    EXPECT_EQ(player.DeviceType(), dtWaveAudio);
    EXPECT_FALSE(player.Visible());
    EXPECT_EQ(player.TabOrder(), 0);
    EXPECT_EQ(player.Left(), 104);
    // For a set property the names stand for the elements, not their bit masks, so "btPlay" gives
    // btPlay itself.
    EXPECT_EQ(visibleButtons->Idents().ValueOf("btPlay"), btPlay);
    EXPECT_EQ(visibleButtons->Idents().ValueOf("btEject"), btEject);
}

} // namespace
