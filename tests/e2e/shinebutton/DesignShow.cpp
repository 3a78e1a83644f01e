/*
 * Runs the design tool as a child process on the test's X display and observes it from outside, by
 * its window's pixels and its redirected output. Start must succeed first: it sets the output path
 * and the window origin that turns form spots into screen coordinates. Pointer calls then wait for
 * the log to settle, and NewLines hands out what was added since its last call.
 */
#include "tests/e2e/shinebutton/DesignShow.h"

#include "tests/support/Waiting.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::chrono_literals;

namespace {

// Rereads the whole file on each call; one that cannot be opened gives no lines, so polling may
// begin before it exists.
std::vector<std::string> linesOf(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::string Joined(const std::vector<std::string>& Lines)
{
    std::ostringstream text;
    for (const std::string& line : Lines)
        text << "\n  " << line;
    return text.str();
}

DesignShow::~DesignShow()
{
    // The tool's output and runtime directory lie in the folder, so its process object goes first.
    FShow.reset();
    if (!FFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(FFolder, ignored);
    }
}

bool DesignShow::Start(const std::string& Description, const std::string& Title)
{
    char pattern[] = "/tmp/zelvano-show-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return false;
    FFolder = pattern;
    FOutput = FFolder + "/events.txt";
    // With exec the tool replaces the shell, so the child process is the tool itself. The single
    // quotes keep spaces in paths intact, but a path must not contain a single quote.
    const std::string command =
        std::string("exec '") + ZELVANO_DESIGN_PATH + "' show '" + Description + "' > '" + FOutput + "'";
    FShow = std::make_unique<ChildProcess>(std::vector<std::string> {"/bin/sh", "-c", command},
                                           std::map<std::string, std::string> {{"DISPLAY", FX.DisplayName()},
                                                                               {"XDG_RUNTIME_DIR", FFolder},
                                                                               {"QT_QPA_PLATFORM", "xcb"}});
    FWindow = FX.WaitForWindow(Title, 10s);
    // Until the window is mapped and painted, input may miss it.
    if (FWindow == 0 || !WaitForSteadyPicture(FX, FWindow, 5s))
        return false;
    // Read once, after the window is steady; a later move of the window would put every spot off.
    std::tie(FLeft, FTop) = FX.Position(FWindow);
    return true;
}

bool DesignShow::Xdotool(const std::string& Arguments)
{
    return RunWithDisplay(FX, "xdotool " + Arguments) == 0;
}

void DesignShow::MoveTo(Spot At)
{
    EXPECT_TRUE(Xdotool("mousemove " + std::to_string(FLeft + At.x) + " " + std::to_string(FTop + At.y)));
    SettledLog();
}

void DesignShow::ClickAt(Spot At)
{
    MoveTo(At);
    EXPECT_TRUE(Xdotool("click 1"));
    SettledLog();
}

void DesignShow::SettledLog()
{
    // Only growth after this count matters. If nothing is printed, the wait runs its full 3 s and
    // returns without failing the test.
    const std::size_t before = linesOf(FOutput).size();
    std::size_t count = before;
    auto changed = std::chrono::steady_clock::now();
    WaitFor(
        [&] {
            const std::size_t now = linesOf(FOutput).size();
            if (now != count)
                changed = std::chrono::steady_clock::now();
            count = now;
            return count > before && std::chrono::steady_clock::now() - changed >= 250ms;
        },
        3s, 20ms);
}

std::vector<std::string> DesignShow::NewLines(const std::string& Last)
{
    std::vector<std::string> lines;
    WaitFor(
        [&] {
            lines = linesOf(FOutput);
            // The size check keeps an already returned line from matching Last, and keeps back()
            // off an empty vector.
            return lines.size() > FSeen && lines.back() == Last;
        },
        5s, 50ms);
    // With FSeen 3 and five lines, this returns the last two and FSeen becomes 5. After a timeout
    // it returns whatever has come.
    std::vector<std::string> fresh(lines.begin() + std::ptrdiff_t(std::min(FSeen, lines.size())), lines.end());
    FSeen = lines.size();
    return fresh;
}

std::uint32_t DesignShow::PixelAt(Spot At)
{
    return FX.ScreenPixel(FLeft + At.x, FTop + At.y);
}
