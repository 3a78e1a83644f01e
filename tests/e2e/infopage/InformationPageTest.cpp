// The menu's information page on both desktops. xdg-open hands the address
// to $BROWSER, which stands in for the user's browser here: one that opens
// it, one that fails after a while, one still open when the program ends,
// and none at all (no xdg-open). A page that cannot be opened is told in one
// box; the walk goes on meanwhile; what xdg-open prints stays off the
// program's standard error.
#include <gtest/gtest.h>

#include "tests/e2e/support/Desktops.h"
#include "tests/e2e/support/PlayerSession.h"
#include "tests/support/NamedRows.h"
#include "tests/support/Waiting.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A figure pixel inside the dead box, where the menu is opened from.
constexpr int kTorsoX = 82, kTorsoY = 120;
constexpr int kInformationItem = 3, kExitItem = 4;
constexpr const char* kPageEnd = "/info.php?pf=w&sn=zelvano-player";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The processes the player has started and not yet reaped.
std::string ChildrenOf(pid_t pid)
{
    const std::string task = std::to_string(pid);
    std::string children = ReadAll("/proc/" + task + "/task/" + task + "/children");
    while (!children.empty() && children.back() == ' ')
        children.pop_back();
    return children;
}

class InformationPage : public ::testing::TestWithParam<DesktopCase> {
protected:
    InformationPage() : FX(GetParam().Manager)
    {
        char pattern[] = "/tmp/zelvano-infopage-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            FFolder = pattern;
    }
    ~InformationPage() override
    {
        FPlayer.reset();
        std::error_code ignored;
        if (!FFolder.empty())
            fs::remove_all(FFolder, ignored);
    }

    // Until the test opens the gate, or has ended and taken its folder away:
    // a browser left waiting would outlive the test and poll for good.
    std::string UntilGateOpens(const fs::path& gate) const
    {
        return "while [ ! -e '" + gate.string() + "' ] && [ -d '" + FFolder.string() + "' ]; do sleep 0.05; done";
    }

    // A stand-in browser: it writes the address it was given to "asked",
    // then runs the rest of the script.
    std::string Browser(const std::string& rest)
    {
        const fs::path script = FFolder / "browser";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << (FFolder / "asked").string() << "'\n"
                              << "echo 'the stand-in browser talks on standard error' >&2\n"
                              << rest << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    void Start(std::map<std::string, std::string> environment)
    {
        FPlayer = std::make_unique<PlayerSession>(FX, environment, StandardErrorTo(StandardError()));
        std::string failure;
        ASSERT_TRUE(FPlayer->StartPastDialog(failure)) << failure;
        FWindow = FPlayer->CharacterWindow();
    }

    void Choose(int item)
    {
        ASSERT_TRUE(FPlayer->OpenMenuAt(kTorsoX, kTorsoY)) << "no menu";
        FPlayer->ChooseMenuItem(item);
        ASSERT_TRUE(WaitForPopupMenuClosed(FX, 5s)) << "the menu stayed";
    }

    // The address the stand-in browser was given, once it has been.
    std::string AskedAddress()
    {
        const fs::path asked = FFolder / "asked";
        WaitFor([&] { return ReadAll(asked).find('\n') != std::string::npos; }, 10s, 20ms);
        std::string address = ReadAll(asked);
        if (!address.empty())
            address.pop_back();
        return address;
    }

    // Ends the program through its menu; the boxes it showed over its whole run.
    std::vector<std::string> ExitAndTakeErrors()
    {
        Choose(kExitItem);
        EXPECT_EQ(FPlayer->Process().WaitForExit(10s), 0) << "the program did not end cleanly";
        return ShownErrors(StandardError());
    }

    void ExpectOneBoxTellingOfThePage()
    {
        const Window box = WaitForErrorBox(FX, FWindow, 10s);
        ASSERT_NE(box, Window(0)) << "no box told that the page could not be opened";
        const std::vector<std::string> shown = ShownErrors(StandardError());
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("インフォメーションページ"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find(kPageEnd), std::string::npos) << shown[0];
        DismissMessageBox(FX, box);
        ASSERT_TRUE(WaitFor([&] { return !IsMapped(FX, box); }, 5s, 20ms)) << "the box stayed";
        EXPECT_EQ(ExitAndTakeErrors().size(), 1u) << "the failure was told more than once";
        ExpectNothingOfTheOpenerOnStandardError();
    }

    void ExpectNothingOfTheOpenerOnStandardError()
    {
        std::istringstream lines(ReadAll(StandardError()));
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.find("xdg-open") == std::string::npos && line.find("stand-in") == std::string::npos)
                << "on the program's standard error: " << line;
    }

    std::string StandardError() const { return (FFolder / "stderr.txt").string(); }

    XSession FX;
    fs::path FFolder;
    std::unique_ptr<PlayerSession> FPlayer;
    Window FWindow = 0;
};

INSTANTIATE_TEST_SUITE_P(Desktops, InformationPage, ::testing::ValuesIn(kDesktops), TRowName());

TEST_P(InformationPage, ABrowserThatOpensThePageGetsItsAddressAndNoBoxShows)
{
    ASSERT_FALSE(FFolder.empty());
    Start({{"BROWSER", Browser("exit 0")}});
    Choose(kInformationItem);

    const std::string address = AskedAddress();
    EXPECT_EQ(address.rfind("http://", 0), 0u) << address;
    EXPECT_EQ(address.size() - address.rfind(kPageEnd), std::string(kPageEnd).size()) << address;
    // Once the player has reaped the opener, what it made of its end has happened.
    EXPECT_TRUE(WaitFor([&] { return ChildrenOf(FPlayer->Process().Pid()).empty(); }, 10s, 20ms))
        << "the opener did not end: " << ChildrenOf(FPlayer->Process().Pid());
    EXPECT_EQ(ExitAndTakeErrors(), std::vector<std::string>());
    ExpectNothingOfTheOpenerOnStandardError();
}

TEST_P(InformationPage, ABrowserThatFailsLaterIsToldInOneBoxAndTheWalkGoesOnMeanwhile)
{
    ASSERT_FALSE(FFolder.empty());
    const fs::path gate = FFolder / "gate";
    Start({{"BROWSER", Browser(UntilGateOpens(gate) + "\nexit 1")}});
    Choose(kInformationItem);
    ASSERT_NE(AskedAddress().find(kPageEnd), std::string::npos) << "the browser was not asked";

    // The browser has not answered yet: the character walks all the same.
    const int start = FX.Position(FWindow).first;
    FPlayer->Xdotool("keydown Right");
    const bool walked = WaitFor([&] { return FX.Position(FWindow).first >= start + 3 * 8; }, 10s, 20ms);
    FPlayer->Xdotool("keyup Right");
    EXPECT_TRUE(walked) << "the walk waited for the browser";
    EXPECT_TRUE(ShownErrors(StandardError()).empty()) << "a box came before the browser failed";

    std::ofstream(gate) << "";
    ExpectOneBoxTellingOfThePage();
}

TEST_P(InformationPage, TheProgramEndsQuietlyWhileTheBrowserItStartedGoesOn)
{
    ASSERT_FALSE(FFolder.empty());
    const fs::path gate = FFolder / "gate", pid = FFolder / "pid";
    Start({{"BROWSER", Browser("echo $$ > '" + pid.string() + "'\n" + UntilGateOpens(gate))}});
    Choose(kInformationItem);
    ASSERT_NE(AskedAddress().find(kPageEnd), std::string::npos) << "the browser was not asked";
    ASSERT_TRUE(WaitFor([&] { return ReadAll(pid).find('\n') != std::string::npos; }, 5s, 20ms));
    const pid_t browser = std::stoi(ReadAll(pid));

    EXPECT_EQ(ExitAndTakeErrors(), std::vector<std::string>());
    EXPECT_EQ(kill(browser, 0), 0) << "the browser ended with the program";
    std::ofstream(gate) << "";
    std::istringstream lines(ReadAll(StandardError()));
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.find("QProcess"), std::string::npos) << "on the program's standard error: " << line;
}

TEST_P(InformationPage, NoOpenerAtAllIsToldInOneBox)
{
    ASSERT_FALSE(FFolder.empty());
    // A PATH that finds the shell the session starts the program with, and no xdg-open.
    const fs::path bin = FFolder / "bin";
    fs::create_directory(bin);
    fs::create_symlink("/bin/sh", bin / "sh");
    Start({{"PATH", bin.string()}});
    Choose(kInformationItem);
    ExpectOneBoxTellingOfThePage();
}

} // namespace
