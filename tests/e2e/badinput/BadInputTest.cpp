// Files a user may choose that the player cannot play, each chosen in the
// real program's sound dialog while the character follows the mouse: the
// answer is one box that says what went wrong, the character goes on
// walking while the box is up, later start attempts add no boxes, and a
// good file chosen afterwards plays.
//
// Under root the program runs without the permission-override capabilities,
// as a user's program would, so an unreadable file is unreadable to it. Each
// box it shows is also a line on its standard error, which tells the box's
// text (a message box's text cannot be read back from the X server).
#include <gtest/gtest.h>

#include "tests/e2e/sound/Recording.h"
#include "tests/e2e/support/StartedPlayer.h"
#include "tests/support/Waiting.h"
#include "tests/support/WavFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include "tests/support/NamedRows.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTorsoX = 82, kTorsoY = 120;

// What the program (or its file dialog) answers.
enum class Answer {
    Box, // one error box whose text holds the file's path and the reason
    DialogWarns, // the file dialog itself refuses the name in a box of its own
    DialogOpensIt, // the dialog goes into the folder; nothing is chosen
    Plays, // not a bad file after all: it plays, no box
};

struct BadInput {
    const char* name;
    // Makes the file in the folder and returns the path to type.
    std::function<fs::path(const fs::path& folder)> make;
    Answer answer;
    const char* reason; // a part of the box's text
};
void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.name;
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string RandomBytes(std::size_t count)
{
    std::mt19937 random(17);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

void WriteTone(const fs::path& path, double seconds)
{
    WriteMonoWav(path, SoundServer::Rate, std::uint32_t(SoundServer::Rate * seconds), [](std::uint32_t i) {
        return std::int16_t(8000 * std::sin(2 * M_PI * 440.0 * i / SoundServer::Rate));
    });
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A three-second MP3 through sox's LAME support, cut after its first frames.
fs::path TruncatedMp3(const fs::path& folder)
{
    const fs::path whole = folder / "whole.mp3.tmp", cut = folder / "cut.mp3";
    std::system(("sox -n -r 44100 -c 1 " + ShellQuoted(whole.string()) + " synth 3 sine 440 2>/dev/null").c_str());
    const std::string bytes = ReadAll(whole);
    WriteBytes(cut, bytes.substr(0, std::min<std::size_t>(bytes.size(), 300)));
    fs::remove(whole);
    return cut;
}

// A WAV whose format chunk is nonsense: format tag 0x7777, no channels.
fs::path BrokenWav(const fs::path& folder)
{
    const fs::path path = folder / "broken.wav";
    WriteTone(path, 1.0);
    std::string bytes = ReadAll(path);
    bytes[20] = 0x77, bytes[21] = 0x77; // format tag
    bytes[22] = 0, bytes[23] = 0; // channels
    WriteBytes(path, bytes);
    return path;
}

// A short tune, format 0: one note held for half a second.
fs::path MidiFile(const fs::path& folder)
{
    const fs::path path = folder / "tune.mid";
    const std::string track = std::string("\x00\xC0\x00", 3) + std::string("\x00\x90\x45\x64", 4)
                              + std::string("\x83\x60\x80\x45\x40", 5) + std::string("\x00\xFF\x2F\x00", 4);
    std::string bytes = std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xE0", 14) + "MTrk";
    bytes += std::string {'\0', '\0', '\0', char(track.size())} + track;
    WriteBytes(path, bytes);
    return path;
}

const BadInput kCases[] = {
    {"MissingFile", [](const fs::path& f) { return f / "missing.wav"; }, Answer::DialogWarns, ""},
    {"EmptyFile",
     [](const fs::path& f) {
         WriteBytes(f / "empty.wav", "");
         return f / "empty.wav";
     },
     Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"RandomBytesNamedMp3",
     [](const fs::path& f) {
         WriteBytes(f / "noise.mp3", RandomBytes(64 * 1024));
         return f / "noise.mp3";
     },
     Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"TruncatedMp3", TruncatedMp3, Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"WavWithBrokenHeader", BrokenWav, Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"Directory",
     [](const fs::path& f) {
         fs::create_directory(f / "folder.wav");
         return f / "folder.wav";
     },
     Answer::DialogOpensIt, ""},
    {"FileWithoutReadPermission",
     [](const fs::path& f) {
         WriteTone(f / "locked.wav", 1.0);
         fs::permissions(f / "locked.wav", fs::perms::none);
         return f / "locked.wav";
     },
     Answer::Box, "ファイルを読み込めません。"},
    {"Fifo",
     [](const fs::path& f) {
         mkfifo((f / "pipe.wav").c_str(), 0644);
         return f / "pipe.wav";
     },
     Answer::Box, "通常のファイルではありません。"},
    {"SparseTwoGigabyteFile",
     [](const fs::path& f) {
         const fs::path path = f / "huge.wav";
         WriteBytes(path, "");
         fs::resize_file(path, std::uintmax_t(2) << 30);
         return path;
     },
     Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"PathWithSpacesQuotesAndJapanese",
     [](const fs::path& f) {
         // Qt's dialog reads double quotes in its name field as a list of
         // names, so only single quotes can be typed there.
         fs::create_directory(f / "rock 'n' roll");
         const fs::path path = f / "rock 'n' roll" / "音楽 ファイル's 1.mp3";
         WriteBytes(path, RandomBytes(4096));
         return path;
     },
     Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"NameHoldingMarkup",
     [](const fs::path& f) {
         const fs::path path = f / "<font size=7 color=red>BIG&amp;<img src=x.png>.wav";
         WriteBytes(path, RandomBytes(4096));
         return path;
     },
     Answer::Box, "サウンドのデータが壊れているか、サウンドファイルではありません。"},
    {"CdTrackWithNoDrive",
     [](const fs::path& f) {
         WriteBytes(f / "Track01.cda",
                    std::string("RIFF\x24\0\0\0CDDAfmt \x18\0\0\0\x01\0\x01\0", 24) + std::string(24, '\0'));
         return f / "Track01.cda";
     },
     Answer::Box, "CD"},
    // Played through the FluidSynth decoder and its General MIDI sound font.
    {"MidiFile", MidiFile, Answer::Plays, ""},
};

class ABadSoundFile : public StartedPlayer<::testing::TestWithParam<BadInput>> {
protected:
    void SetUp() override
    {
        if (const std::string missing = MissingSoundPrograms(); !missing.empty())
            GTEST_SKIP() << "needs: " << missing;
        char pattern[] = "/tmp/zelvano-bad-input-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        FFolder = pattern;
        fs::create_directory(FFolder / "server");
        FServer = std::make_unique<SoundServer>(FFolder / "server");
        if (!FServer->Ready())
            GTEST_SKIP() << "the PulseAudio server could not be started here";
        FServer->KeepSinkAwake();
        FGood = FFolder / "good.wav";
        WriteTone(FGood, 4.0);
        FBad = GetParam().make(FFolder);

        SetRootColour(FX, kStartedDesktop);
        // Standard error to a file; for root, without the capabilities that
        // let it read any file (a user has none to drop).
        FLog = FFolder / "stderr.txt";
        std::vector<std::string> withoutOverride;
        if (geteuid() == 0)
            withoutOverride = {"setpriv", "--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search"};
        FPlayer = std::make_unique<PlayerSession>(FX, FServer->ClientEnvironment(),
                                                  StandardErrorTo(FLog.string(), withoutOverride));
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
        ASSERT_EQ(FPlayer->ChooseMouseControl(), "");
    }

    // Waits until the character, following the cursor, has come this far
    // from where it stood (negative: to the left); each step it takes is a
    // tick that tries to start the sound.
    bool walkedBy(int from, int distance)
    {
        return WaitFor(
            [&] {
                const int x = FX.Position(FWindow).first;
                return distance > 0 ? x > from + distance : x < from + distance;
            },
            10s, 20ms);
    }

    // Records the sink while the character follows the cursor to the right;
    // the samples once a sound has been heard (or the time ran out).
    std::vector<std::int16_t> recordWalk(const fs::path& recording, double threshold, double minLength)
    {
        FServer->StartRecording(recording);
        // The recorder runs before the sound starts, or it would miss the start.
        WaitForRecorded(recording, 0.3);
        pullRight(300);
        WaitForHeard(recording, threshold, minLength, 10s);
        FServer->StopRecording();
        return ReadSamples(recording);
    }

    void TearDown() override
    {
        FPlayer.reset();
        FServer.reset();
        std::error_code ignored;
        if (!FFolder.empty()) {
            fs::permissions(FFolder, fs::perms::owner_all, ignored);
            fs::remove_all(FFolder, ignored);
        }
    }

    // Puts the cursor this far right of the torso; the character follows.
    void pullRight(int distance)
    {
        const auto [x, y] = FX.Position(FWindow);
        FPlayer->Xdotool("mousemove " + std::to_string(std::min(x + kTorsoX + distance, 1000)) + " "
                         + std::to_string(y + kTorsoY));
    }
    void pullLeft(int distance)
    {
        const auto [x, y] = FX.Position(FWindow);
        FPlayer->Xdotool("mousemove " + std::to_string(std::max(x + kTorsoX - distance, 5)) + " "
                         + std::to_string(y + kTorsoY));
    }

    // Escape closes the name field's completion list first, if it is open.
    void cancelDialog()
    {
        for (int attempt = 0; attempt < 3 && !FPlayer->WaitForDialogClosed(500ms); ++attempt)
            RunWithDisplay(FX, "timeout 3 xdotool windowfocus --sync " + std::to_string(FPlayer->LastDialog())
                                   + " key Escape");
        ASSERT_TRUE(FPlayer->WaitForDialogClosed(2s)) << "the dialog did not close";
    }

    std::vector<Window> boxes() { return MessageBoxes(FX, FWindow, FPlayer->LastDialog()); }

    std::vector<std::string> shownErrors() { return ShownErrors(FLog.string()); }

    fs::path FFolder, FGood, FBad, FLog;
    std::unique_ptr<SoundServer> FServer;
};

TEST_P(ABadSoundFile, IsToldInOneBoxWhileTheCharacterWalksOnAndAGoodFilePlaysAfter)
{
    const BadInput& c = GetParam();
    std::string failure;
    const bool accepted = FPlayer->ChooseSound(FBad.string(), failure);
    if (c.answer == Answer::Plays) {
        ASSERT_TRUE(accepted) << failure;
        EXPECT_TRUE(WaitForMessageBoxes(FX, FWindow, 0, 1500ms).empty()) << "the file was refused";
        // The synthesiser's piano plays the tune's A (440 Hz).
        const std::vector<std::int16_t> samples = recordWalk(FFolder / "bad-input.raw", 100, 0.2);
        const std::vector<SoundSegment> heard = LoudSegments(samples, 100, 0.2);
        ASSERT_FALSE(heard.empty()) << "it did not play\n" << Timeline(samples);
        EXPECT_NEAR(PitchBetween(samples, heard[0].Start + 0.05, heard[0].Start + 0.2), 440, 30) << Timeline(samples);
        EXPECT_TRUE(shownErrors().empty());
    } else if (c.answer == Answer::DialogOpensIt) {
        EXPECT_FALSE(accepted) << "the dialog took a folder as a file";
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(shownErrors().empty());
        cancelDialog();
    } else {
        if (c.answer == Answer::Box) {
            ASSERT_TRUE(accepted) << failure;
        }
        std::vector<Window> shown = WaitForMessageBoxes(FX, FWindow, 1, 10s, FPlayer->LastDialog());
        ASSERT_EQ(shown.size(), 1u) << "boxes on screen";
        const Window box = shown[0];

        // The timer goes on while the box is up: the character follows the cursor,
        // trying to start the failed sound on every step, which adds no box.
        const int before = FX.Position(FWindow).first;
        pullRight(300);
        EXPECT_TRUE(walkedBy(before, 40)) << "the character stopped walking under the box";
        EXPECT_EQ(boxes().size(), 1u) << "start attempts piled up boxes";

        FX.SaveScreenshot(ArtifactPath(std::string("bad-input-") + c.name + ".png"));
        const std::vector<std::string> errors = shownErrors();
        if (c.answer == Answer::Box) {
            ASSERT_EQ(errors.size(), 1u) << "the program told more than one error";
            std::cout << c.name << ": " << errors[0] << std::endl;
            EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("「" + FBad.string() + "」"), std::string::npos)
                << "the path is not shown as it is: " << errors[0];
        } else {
            EXPECT_TRUE(errors.empty()) << "the program told an error for a name the dialog refused";
        }
        DismissMessageBox(FX, box);
        ASSERT_TRUE(WaitForMessageBoxes(FX, FWindow, 0, 3s, FPlayer->LastDialog()).empty()) << "the box stayed";
        if (c.answer == Answer::DialogWarns)
            cancelDialog();
        // Walking on with the failed file set adds no box either.
        const int walkedTo = FX.Position(FWindow).first;
        pullLeft(250);
        EXPECT_TRUE(walkedBy(walkedTo, -40)) << "the character stopped walking";
        EXPECT_TRUE(boxes().empty()) << "a start attempt after the failure showed a box";
        EXPECT_LE(shownErrors().size(), 1u) << "a start attempt after the failure told an error";
    }

    ASSERT_TRUE(FPlayer->ChooseSound(FGood.string(), failure)) << failure;
    const std::vector<std::int16_t> samples = recordWalk(FFolder / "recording.raw", 2000, 0.3);
    EXPECT_TRUE(boxes().empty()) << "the good file was refused";
    EXPECT_FALSE(LoudSegments(samples, 2000, 0.3).empty()) << "the good file did not play\n" << Timeline(samples);
    EXPECT_FALSE(FPlayer->Process().WaitForExit(0ms).has_value()) << "the program ended";
}

INSTANTIATE_TEST_SUITE_P(SoundDialog, ABadSoundFile, ::testing::ValuesIn(kCases), TRowName());

} // namespace
