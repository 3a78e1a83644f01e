// GStreamer is loaded with the first sound chosen, not at start-up: the
// character stands on the screen with none of it in memory, and the first
// file chosen loads it; a file no decoder takes is still told in one box.
#include <gtest/gtest.h>
// Xlib's macros come after GoogleTest's headers.
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/SoundFiles.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Whether the process has a file of this name mapped.
bool Maps(pid_t pid, const std::string& library)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    const std::string maps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return maps.find(library) != std::string::npos;
}

TEST(SoundLibrary, IsLoadedWithTheFirstSoundChosenAndAFileItCannotReadIsToldInOneBox)
{
    XSession session;
    TempFolder folder;
    const std::string log = (folder / "stderr.txt").string();
    const std::string noise = (folder / "noise.wav").string();
    std::ofstream(noise) << std::string(8192, 'Z'); // no sound format at all
    PlayerSession player(session, {}, StandardErrorTo(log));
    std::string failure;
    ASSERT_TRUE(player.StartPastDialog(failure)) << failure;
    const pid_t pid = player.Process().Pid();
    EXPECT_FALSE(Maps(pid, "libgstreamer-1.0")) << "GStreamer was loaded before a sound was chosen";
    EXPECT_FALSE(Maps(pid, "libgobject-2.0")) << "GObject was loaded before a sound was chosen";

    ASSERT_TRUE(player.ChooseSound(noise, failure)) << failure;
    const std::vector<Window> boxes =
        WaitForMessageBoxes(session, player.CharacterWindow(), 1, 10s, player.LastDialog());
    EXPECT_EQ(boxes.size(), 1u) << "boxes on screen";
    EXPECT_TRUE(Maps(pid, "libgstreamer-1.0")) << "choosing a sound did not load GStreamer";
    const std::vector<std::string> errors = ShownErrors(log);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("サウンドファイル「" + noise + "」を開けません: ", 0), 0u) << errors[0];
}

} // namespace
