/*
 * Checks how a CD track file is recognised by its extension and how its track number is found.
 * CdTrackNumber takes the number from a RIFF/CDDA header when the file has one, and otherwise
 * falls back on the digits in the file name.
 */
#include "platform/media/CdAudio.h"
#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(CdAudio, RecognisesCdaPathsInAnyCase)
{
    const std::vector<std::pair<std::string, bool>> cases {
        {"Track01.cda", true}, {"/media/cd/TRACK02.CDA", true}, {"a.Cda", true}, {"cda", false}, {"x.cdaa", false},
        {"x.wav", false},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(IsCdTrackPath(path), expected) << path;
}

TEST(CdAudio, TrackNumberComesFromTheNameWhenThereIsNoHeader)
{
    // None of these files exist, so the name alone decides. Numbers 1, 7 and 12 are accepted,
    // while 0 and 100 give no track.
    const std::vector<std::pair<std::string, std::optional<int>>> cases {
        {"/nowhere/Track01.cda", 1},
        {"/nowhere/TRACK12.CDA", 12},
        {"/nowhere/トラック7.cda", 7},
        {"/nowhere/disc.cda", std::nullopt},
        {"/nowhere/Track00.cda", std::nullopt},
        {"/nowhere/Track100.cda", std::nullopt},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(CdTrackNumber(path), expected) << path;
}

TEST(CdAudio, TrackNumberInTheHeaderWinsOverTheName)
{
    TempFolder folder;
    auto write = [&](const std::string& name, std::string bytes) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before CdTrackNumber reads them.
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return (folder / name).string();
    };
    std::string header = std::string("RIFF") + std::string(4, '\0') + "CDDAfmt " + std::string(16, '\0');
    header[20] = 1;
    // Byte 22 holds the track number, so 5 must beat the 09 in the name.
    header[22] = 5;
    EXPECT_EQ(CdTrackNumber(write("Track09.cda", header)), 5);
    EXPECT_EQ(CdTrackNumber(write("Track08.cda", "not a riff header at all, no")), 8);
    EXPECT_EQ(CdTrackNumber(write("short07.cda", "RIFF")), 7);
}

} // namespace
