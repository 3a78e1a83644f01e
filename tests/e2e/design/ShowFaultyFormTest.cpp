// zelvano-design show on a real X server with a form one of whose controls
// cannot paint (a shine button of 16384 x 16384, beyond a bitmap's limits):
// the failure is told once, in one box and one line, the rest of the form
// paints, and closing the window ends the tool with 0.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Unpaintable.dfm: the form 200 x 100, blue; the huge button under all of
// it; the small one at (120, 50), 60 x 30.
constexpr std::uint32_t kBlue = 0x0000FF;

struct DesktopRow {
    const char* Name;
    XSession::WindowManager Manager;
};
void PrintTo(const DesktopRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

std::string textOf(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int errorLines(const std::string& text)
{
    int count = 0;
    for (std::size_t at = text.find("zelvano-design: error: "); at != std::string::npos;
         at = text.find("zelvano-design: error: ", at + 1))
        ++count;
    return count;
}

class ShowFaultyForm : public testing::TestWithParam<DesktopRow> {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zelvano-show-faulty-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        FRuntimeDir = pattern;
        FErrors = FRuntimeDir + "/errors.txt";
        const std::string command = std::string("exec '") + ZELVANO_DESIGN_PATH + "' show '" + ZELVANO_UNPAINTABLE_FORM
                                    + "' >/dev/null 2>'" + FErrors + "'";
        FShow = std::make_unique<ChildProcess>(std::vector<std::string> {"/bin/sh", "-c", command},
                                               std::map<std::string, std::string> {{"DISPLAY", FX.DisplayName()},
                                                                                   {"XDG_RUNTIME_DIR", FRuntimeDir},
                                                                                   {"QT_QPA_PLATFORM", "xcb"}});
    }
    void TearDown() override
    {
        FShow.reset();
        std::error_code ignored;
        std::filesystem::remove_all(FRuntimeDir, ignored);
    }

    XSession FX {GetParam().Manager};
    std::string FRuntimeDir;
    std::string FErrors;
    std::unique_ptr<ChildProcess> FShow;
};

TEST_P(ShowFaultyForm, TellsTheFailureOncePaintsTheRestAndEndsWithZeroWhenClosed)
{
    const Window form = FX.WaitForWindow("Unpaintable", 10s);
    ASSERT_NE(form, 0u) << "the form's window did not appear";
    const Window box = FX.WaitForWindow("zelvano-design", 10s);
    ASSERT_NE(box, 0u) << "the failure was not told in a box";
    ASSERT_TRUE(WaitFor([&] { return errorLines(textOf(FErrors)) == 1; }, 5s)) << textOf(FErrors);
    EXPECT_NE(textOf(FErrors).find("メモリが不足しています"), std::string::npos) << textOf(FErrors);
    RequestClose(FX, box);
    ASSERT_TRUE(WaitFor([&] { return FX.MappedWindows("zelvano-design").empty(); }, 5s)) << "the box stayed";

    // The huge button is drawn as nothing: the form's colour shows; the small one paints.
    ASSERT_TRUE(WaitForSteadyPicture(FX, form, 5s)) << "the form was not painted";
    // Where it is now: a window manager places a framed window itself.
    const auto [left, top] = FX.Position(form);
    const ScreenArea whole = GrabScreen(FX, left, top, 200, 100);
    EXPECT_EQ(whole.At(left + 10, top + 10), kBlue);
    EXPECT_EQ(whole.At(left + 110, top + 90), kBlue);
    int smallPainted = 0;
    for (int y = 50; y < 80; ++y)
        for (int x = 120; x < 180; ++x)
            smallPainted += whole.At(left + x, top + y) != kBlue;
    EXPECT_GT(smallPainted, 60 * 30 / 2);

    // A repaint over the huge one (the small one lit under the pointer) tells nothing again.
    ASSERT_EQ(RunWithDisplay(FX, "xdotool mousemove " + std::to_string(left + 150) + " " + std::to_string(top + 65)),
              0);
    ASSERT_TRUE(WaitForSteadyPicture(FX, form, 5s));
    RequestClose(FX, form);
    EXPECT_EQ(FShow->WaitForExit(10s), std::optional<int>(0));
    EXPECT_EQ(errorLines(textOf(FErrors)), 1) << textOf(FErrors);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ShowFaultyForm,
                         testing::Values(DesktopRow {"NoWindowManager", XSession::WindowManager::Absent},
                                         DesktopRow {"Openbox", XSession::WindowManager::Openbox}),
                         TRowName());

} // namespace
