// Names the user gives the tool (files, components, the resources a
// description names) stand in its messages with the characters that would
// turn the text around or act on a terminal written as their codes.
#include "tools/design/Commands.h"

#include "platform/base/TStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace fs = std::filesystem;

namespace {

// Run and Shown are given the same folder because an expected message can hold a full path, which
// is known only once the test runs. Run makes the files its row needs, so no row depends on
// another.
struct NameCase {
    const char* Name;
    // Runs the command with its files in Folder; gives its exit status.
    std::function<int(const fs::path& Folder)> Run;
    std::function<std::string(const fs::path& Folder)> Shown; // part of what is printed
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Hands the path back so that a row can make its description and pass it on in one expression.
fs::path Written(const fs::path& Path, const std::string& Text)
{
    WriteFileBytes(Path.string(), {Text.begin(), Text.end()});
    return Path;
}

const std::string Form = "object Form1: TForm\n  object B1: TShineSpeedButton\n  end\nend\n";

const NameCase Cases[] = {
    {"MissingDescription",
     [](const fs::path& f) {
         // This file is never made, so opening it fails. The hex escape ends at the bracket: only
         // the escape character becomes #$1B, and "[31m" stays as it is.
         return RunRender({(f / "gone\x1B[31m.dfm").string(), (f / "out.png").string()});
     },
     [](const fs::path& f) { return "ファイル " + (f / "gone#$1B[31m.dfm").string() + " を開けません"; }},
    {"DescriptionOfNoForm",
     [](const fs::path& f) {
         const fs::path d = Written(f / "timer\u202Emfd.dfm", "object T1: TTimer\nend\n");
         return RunRender({d.string(), (f / "out.png").string()});
     },
     [](const fs::path& f) { return (f / "timer#$202Emfd.dfm").string() + " はフォームの説明ではありません"; }},
    {"MissingComponent",
     [](const fs::path& f) {
         return RunLooks({Written(f / "form.dfm", Form).string(), "\u202E1B", (f / "out.png").string()});
     },
     [](const fs::path&) { return std::string("部品 #$202E1B がありません"); }},
    {"MissingResource",
     [](const fs::path& f) {
         // Two characters in a row are escaped here: U+2067 gives #$2067 and the tab gives #$09,
         // padded to two digits.
         const fs::path d = Written(f / "form.dfm", "object Form1: TForm\n  object R1: TRgn\n"
                                                    "    RgnData = {file 'x\u2067\t.rgn'}\n  end\nend\n");
         return RunRender({d.string(), (f / "out.png").string()});
     },
     [](const fs::path&) { return std::string("資源 x#$2067#$09.rgn がありません"); }},
};

class DesignToolNames : public testing::TestWithParam<NameCase> {
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs apart. Rows within one process share the name, so
        // TearDown has to empty it between them.
        Folder = fs::temp_directory_path() / ("zelvano-design-names-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    fs::path Folder;
};

TEST_P(DesignToolNames, AreShownWithTheirControlCharactersEscaped)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(GetParam().Run(Folder), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find(GetParam().Shown(Folder)), std::string::npos) << printed;
    // Finding the escaped name is not enough, as the raw one could be printed beside it; every row
    // is searched for all three characters.
    for (const std::string raw : {"\x1B", "\u202E", "\u2067"})
        EXPECT_EQ(printed.find(raw), std::string::npos) << printed;
}

INSTANTIATE_TEST_SUITE_P(Messages, DesignToolNames, testing::ValuesIn(Cases), TRowName());

} // namespace
