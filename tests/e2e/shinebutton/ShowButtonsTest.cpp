// Shine buttons on a real X server through zelvano-design show: the form of
// Buttons.dfm (beside this file) driven with xdotool, checked by the event
// lines the tool prints.
//
//   B1 (10,10) group 1 "One"      B2 (80,10) group 1, down, "&Open"
//   B3 (150,10) no group "Three"  S1 (220,10) TSpeedButton, group 1
//   B4 (10,45) disabled "&Quiet"  all 60 x 30; the form at (120, 90), 320 x 80
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/Waiting.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Screen position of the form. MoveTo adds it to each spot because xdotool moves the pointer in
// screen coordinates: B1 at (40, 25) becomes (160, 115).
constexpr int kFormLeft = 120, kFormTop = 90;
constexpr const char* kTitle = "Shine buttons";

// A button's middle is its corner plus half of 60 x 30, so B1 at (10, 10) gives (40, 25). Empty at
// (300, 70) lies right of S1, which ends at x 280, and below the upper row, which ends at y 40.
struct Spot {
    int x, y;
};
// Middles of the buttons, in form coordinates.
constexpr Spot B1 {40, 25}, B2 {110, 25}, B3 {180, 25}, S1 {250, 25}, Empty {300, 70};

// Reads the whole file anew on each call. A file that cannot be opened gives no lines, and a last
// line still without its newline counts as a line.
std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
        text << "\n  " << line;
    return text.str();
}

class ShowButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zelvano-show-XXXXXX";
        // mkdtemp writes the chosen name back into its argument, so the pattern has to be a
        // writable array.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        FRuntimeDir = pattern;
        FOutput = FRuntimeDir + "/events.txt";
        // The shell is there for the redirection. With exec the tool takes the shell's place, so
        // the child process, and the exit status read from it, are the tool's own.
        const std::string command =
            std::string("exec '") + ZELVANO_DESIGN_PATH + "' show '" + ZELVANO_SHOW_FORM + "' > '" + FOutput + "'";
        FShow = std::make_unique<ChildProcess>(std::vector<std::string> {"/bin/sh", "-c", command},
                                               std::map<std::string, std::string> {{"DISPLAY", FX.DisplayName()},
                                                                                   {"XDG_RUNTIME_DIR", FRuntimeDir},
                                                                                   {"QT_QPA_PLATFORM", "xcb"}});
        FWindow = FX.WaitForWindow(kTitle, 10s);
        ASSERT_NE(FWindow, 0u) << "the form's window did not appear";
        // Until the window is mapped and painted, input may miss it.
        ASSERT_TRUE(WaitForSteadyPicture(FX, FWindow, 5s)) << "the form was not painted";
    }
    // GoogleTest calls this even when an assertion in SetUp failed, so FShow may still be null
    // here. The child goes before the directory that holds its log.
    void TearDown() override
    {
        FShow.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FRuntimeDir, ignored);
    }

    // A failed assertion leaves only this helper; the calling test runs on and fails later on its
    // log lines as well.
    void Xdotool(const std::string& arguments) { ASSERT_EQ(RunWithDisplay(FX, "xdotool " + arguments), 0); }
    void MoveTo(Spot at)
    {
        Xdotool("mousemove " + std::to_string(kFormLeft + at.x) + " " + std::to_string(kFormTop + at.y));
        SettledLog();
    }
    // Waiting between move and click lets both enter lines, sbsUp and then sbsActive, be logged
    // before the press, which fixes their order.
    void ClickAt(Spot at)
    {
        MoveTo(at);
        Xdotool("click 1");
        SettledLog();
    }
    // Waits until the event log grew and then stayed as it is for 250 ms,
    // longer than the shine buttons' 200 ms check of the mouse, whose
    // enter comes that much after the move; the log is all the tool shows.
    void SettledLog()
    {
        // Lines logged before this count do not pass for growth. Where nothing more is printed, as
        // on a move from one empty spot to another, the wait lasts its full 3 s and the test goes
        // on.
        const std::size_t before = linesOf(FOutput).size();
        std::size_t count = before;
        auto changed = std::chrono::steady_clock::now();
        WaitFor(
            [&] {
                const std::size_t now = linesOf(FOutput).size();
                // Each new line restarts the quiet period: with lines at 0 and 200 ms the wait
                // ends at about 450 ms.
                if (now != count)
                    changed = std::chrono::steady_clock::now();
                count = now;
                return count > before && std::chrono::steady_clock::now() - changed >= 250ms;
            },
            3s, 20ms);
    }
    // The lines printed since the last call, once Last has come (or the time is up).
    std::vector<std::string> NewLines(const std::string& last)
    {
        std::vector<std::string> lines;
        WaitFor(
            [&] {
                lines = linesOf(FOutput);
                // The size check comes first: it keeps back() off an empty list and stops an equal
                // line from an earlier call from matching. Last should occur only at the end of
                // what is expected, or the list may be cut short.
                return lines.size() > FSeen && lines.back() == last;
            },
            5s, 50ms);
        std::vector<std::string> fresh(lines.begin() + std::ptrdiff_t(std::min(FSeen, lines.size())), lines.end());
        // Everything read counts as seen, even after a timeout, so the next call starts behind it.
        FSeen = lines.size();
        return fresh;
    }

    // Declared first and so destroyed last: the session outlives the child that uses its display.
    XSession FX;
    std::string FRuntimeDir;
    std::string FOutput;
    std::unique_ptr<ChildProcess> FShow;
    Window FWindow = 0;
    std::size_t FSeen = 0;
};

TEST_F(ShowButtons, TheFormAppearsAtItsStoredPlaceWithItsStoredSize)
{
    EXPECT_EQ(FX.Position(FWindow), std::make_pair(kFormLeft, kFormTop));
    XWindowAttributes attributes {};
    // The structure starts zeroed, so a failed call cannot pass for the expected size.
    XGetWindowAttributes(FX.Connection(), FWindow, &attributes);
    EXPECT_EQ(attributes.width, 320);
    EXPECT_EQ(attributes.height, 80);
}

TEST_F(ShowButtons, AClickOnAGroupMemberLatchesItAndRaisesTheOneDown)
{
    ClickAt(B1);
    MoveTo(Empty);
    // Down turns True between OnMouseUp and OnClick. The click is then followed by another enter,
    // which still tells sbsDown.
    const std::vector<std::string> expected {
        "B1.OnMouseEnter Down=False sbsUp",       "B1.OnMouseEnter Down=False sbsActive",
        "B1.OnMouseDown Down=False sbsActive",    "B1.OnMouseUp Down=False sbsActiveDown",
        "B1.OnClick Down=True sbsDown",           "B1.OnMouseEnter Down=True sbsDown",
        "B1.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << joined(lines);
}

TEST_F(ShowButtons, TheSpeedButtonAndTheShineButtonsShareTheGroup)
{
    // B2 starts down, so its first enter with Down=False shows that the click on S1 raised it.
    ClickAt(S1);
    ClickAt(B2);
    MoveTo(Empty);
    const std::vector<std::string> expected {"S1.OnMouseDown Down=False",
                                             "S1.OnMouseUp Down=False",
                                             "S1.OnClick Down=True",
                                             "B2.OnMouseEnter Down=False sbsUp",
                                             "B2.OnMouseEnter Down=False sbsActive",
                                             "B2.OnMouseDown Down=False sbsActive",
                                             "B2.OnMouseUp Down=False sbsActiveDown",
                                             "B2.OnClick Down=True sbsDown",
                                             "B2.OnMouseEnter Down=True sbsDown",
                                             "B2.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << joined(lines);
}

TEST_F(ShowButtons, ADoubleClickOnTheLatchedButtonFiresOnDblClickAfterTheSecondPress)
{
    MoveTo(B2);
    // One xdotool call sends both clicks 60 ms apart; two ClickAt calls would put a settling wait
    // between them.
    Xdotool("click --repeat 2 --delay 60 1");
    MoveTo(Empty);
    const std::vector<std::string> expected {
        "B2.OnMouseEnter Down=True sbsDown",       "B2.OnMouseEnter Down=True sbsActiveDown",
        "B2.OnMouseDown Down=True sbsActiveDown",  "B2.OnMouseUp Down=True sbsActiveDown",
        "B2.OnClick Down=True sbsActiveDown",      "B2.OnMouseEnter Down=True sbsActiveDown",
        "B2.OnMouseDown Down=True sbsActiveDown",  "B2.OnDblClick Down=True sbsActiveDown",
        "B2.OnMouseUp Down=True sbsActiveDown",    "B2.OnClick Down=True sbsActiveDown",
        "B2.OnMouseEnter Down=True sbsActiveDown", "B2.OnMouseLeave Down=True sbsActiveDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << joined(lines);
}

TEST_F(ShowButtons, TheAcceleratorClicksAndADisabledButtonIgnoresItsOwn)
{
    MoveTo(Empty);
    // The disabled button's key goes first: a click by it would be logged ahead of B2's line and
    // break the comparison.
    Xdotool("key q");
    Xdotool("key o");
    const std::vector<std::string> expected {"B2.OnClick Down=True sbsDown"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << joined(lines);
}

TEST_F(ShowButtons, AButtonWithoutGroupClicksAndStaysUp)
{
    ClickAt(B3);
    MoveTo(Empty);
    // Unlike B1 in its group, B3 tells Down=False and sbsUp at its click.
    const std::vector<std::string> expected {
        "B3.OnMouseEnter Down=False sbsUp",    "B3.OnMouseEnter Down=False sbsActive",
        "B3.OnMouseDown Down=False sbsActive", "B3.OnMouseUp Down=False sbsActiveDown",
        "B3.OnClick Down=False sbsUp",         "B3.OnMouseEnter Down=False sbsUp",
        "B3.OnMouseLeave Down=False sbsActive"};
    const auto lines = NewLines(expected.back());
    EXPECT_EQ(lines, expected) << joined(lines);
}

TEST_F(ShowButtons, ClosingTheWindowEndsTheToolWithStatusZero)
{
    RequestClose(FX, FWindow);
    EXPECT_EQ(FShow->WaitForExit(5s), std::optional<int>(0));
}

} // namespace
