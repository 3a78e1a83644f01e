// An error box about a file with a long name, on both desktops: the box
// stays on the screen and wraps the name, so all of it can be read. A box's
// text cannot be read back from the X server, so the name is made of
// underscores, which draw as one line: a word of ten of them, a space and a
// run of 220 more without a break. On screen the long run's line is 22
// times as long as the short word's, all of it inside the box, when the
// whole name is shown; a box that cuts the run at its edge shows less.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/NamedRows.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/Waiting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr int kShortWord = 10, kLongRun = 220;

// The horizontal strokes of black text in a picture: in each row, the runs
// of black pixels at least 20 long (a gap of one pixel joins two), in
// reading order.
struct Stroke {
    int row, left, length;
};
std::vector<Stroke> LongStrokes(const ScreenArea& area)
{
    const auto black = [&](int x, int y) {
        const std::uint32_t p = area.pixels[std::size_t(y * area.width + x)];
        const int r = p >> 16 & 255, g = p >> 8 & 255, b = p & 255;
        return std::max({r, g, b}) < 100 && std::max({r, g, b}) - std::min({r, g, b}) < 40;
    };
    std::vector<Stroke> strokes;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width;) {
            if (!black(x, y)) {
                ++x;
                continue;
            }
            int end = x + 1; // one past the last black pixel of the run
            for (int next = end; next < area.width && (black(next, y) || (next + 1 < area.width && black(next + 1, y)));
                 ++next)
                if (black(next, y))
                    end = next + 1;
            if (end - x >= 20)
                strokes.push_back({y, x, end - x});
            x = end + 1;
        }
    return strokes;
}

// The short word's stroke (the first in reading order) and the strokes of
// the rest of the name, added up.
struct NameOnScreen {
    int shortWord = 0;
    int longRun = 0;
    bool operator==(const NameOnScreen&) const = default;
};
NameOnScreen MeasureName(const ScreenArea& box)
{
    const std::vector<Stroke> strokes = LongStrokes(box);
    NameOnScreen name;
    if (strokes.empty())
        return name;
    const Stroke& first = strokes.front();
    for (const Stroke& s : strokes)
        if (std::abs(s.row - first.row) <= 2 && s.left < first.left + first.length && first.left < s.left + s.length)
            name.shortWord = std::max(name.shortWord, s.length);
        else if (std::none_of(strokes.begin(), strokes.end(), [&](const Stroke& above) {
                     return above.row == s.row - 1 && above.left < s.left + s.length
                            && s.left < above.left + above.length;
                 }))
            name.longRun += s.length; // a stroke two rows thick counts once
    return name;
}

class LongNameBox : public testing::TestWithParam<DesktopCase> {
protected:
    LongNameBox() : FX(GetParam().Manager) { RunWithDisplay(FX, "xdotool mousemove 1010 750"); }
    XSession FX;
};

INSTANTIATE_TEST_SUITE_P(Desktops, LongNameBox, testing::ValuesIn(kDesktops), TRowName());

TEST_P(LongNameBox, ShowsAllOfTheNameAndTheMessageInsideTheScreen)
{
    TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::string name = std::string(kShortWord, '_') + " " + std::string(kLongRun, '_') + ".wav";
    ASSERT_EQ(name.size(), 235u);
    const fs::path file = folder.Path() / name;
    std::ofstream(file) << "words, not a sound";
    const std::string standardError = (folder.Path() / "stderr.txt").string();

    PlayerSession player(FX, {}, StandardErrorTo(standardError));
    std::string failure;
    ASSERT_TRUE(player.StartChoosing(file.string(), failure)) << failure;
    const Window box = WaitForErrorBox(FX, player.CharacterWindow(), 8s);
    ASSERT_NE(box, Window(0)) << "no box told that the file is no sound";
    const std::vector<std::string> errors = ShownErrors(standardError);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << "the log's line is not the message as it is";

    XWindowAttributes attributes {};
    ASSERT_TRUE(XGetWindowAttributes(FX.Connection(), box, &attributes));
    const auto [x, y] = FX.Position(box);
    EXPECT_TRUE(x >= 0 && y >= 0 && x + attributes.width <= 1024 && y + attributes.height <= 768)
        << "the box stands at " << x << ", " << y << ", " << attributes.width << " x " << attributes.height;

    // Once painted, two looks in a row find the same.
    NameOnScreen shown;
    ASSERT_TRUE(WaitFor(
        [&] {
            const NameOnScreen before = shown;
            shown = MeasureName(GrabScreen(FX, x, y, attributes.width, attributes.height));
            return shown.shortWord > 0 && shown == before;
        },
        5s, 100ms))
        << "no name on screen";
    const double expected = double(shown.shortWord) * kLongRun / kShortWord;
    EXPECT_NEAR(shown.longRun, expected, expected * 0.05)
        << "of the long run " << shown.longRun << " pixels show; the short word is " << shown.shortWord;
    FX.SaveScreenshot(ArtifactPath(std::string("long-name-box-") + GetParam().Name + ".png"));
}

} // namespace
