// The designer's tool on inputs meant to break it: each ends in a correct
// result or one line naming the cause and status 1, and what it writes is
// whole or not written at all.
#include "tools/design/Commands.h"
#include "tools/design/DesignerApplication.h"
#include "tools/design/StoredForm.h"

#include "platform/base/TStream.h"
#include "platform/controls/TGraphicControl.h"
#include "platform/graphics/TCanvas.h"
#include "platform/qt/TApplication.h"
#include "platform/qt/TForm.h"
#include "tests/support/NamedRows.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const fs::path Root = ZELVANO_ROOT_DIR;

std::string textOf(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& File, const std::string& Text)
{
    std::ofstream(File, std::ios::binary) << Text;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a command printed, and its exit status.
struct Printed {
    int Status = -1;
    std::string Out;
    std::string Err;
};

Printed captured(const std::function<int()>& Command)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Printed printed;
    printed.Status = Command();
    printed.Out = testing::internal::GetCapturedStdout();
    printed.Err = testing::internal::GetCapturedStderr();
    return printed;
}

// The tool as a program, for what only a whole process shows: its start
// without a display, the live window, --help. Environment is put before it
// as env(1) takes it.
Printed runTool(const fs::path& Folder, const std::string& Environment, const std::string& Arguments)
{
    const fs::path out = Folder / "tool.out";
    const fs::path err = Folder / "tool.err";
    // The show command waits for its window to close: the time limit ends
    // one that would never have returned.
    const std::string command = "cd '" + Folder.string() + "' && env " + Environment + " timeout 60 '"
                                + ZELVANO_DESIGN_PATH + "' " + Arguments + " >'" + out.string() + "' 2>'" + err.string()
                                + "'";
    const int status = std::system(command.c_str());
    Printed printed {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), textOf(out), textOf(err)};
    fs::remove(out);
    fs::remove(err);
    return printed;
}

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path()
                 / ("zelvano-hostile-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder / "runtime");
        fs::permissions(Folder / "runtime", fs::perms::owner_all);
        // Without it Qt warns on every start, which would hide what the tool prints.
        setenv("XDG_RUNTIME_DIR", (Folder / "runtime").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Describe(const std::string& Text, const std::string& Name = "form.dfm")
    {
        writeText(Folder / Name, Text);
        return (Folder / Name).string();
    }

    fs::path Folder;
};

std::string formWith(const std::string& Lines, int Width = 4, int Height = 4)
{
    return "object F: TForm\n  Width = " + std::to_string(Width) + "\n  Height = " + std::to_string(Height) + "\n"
           + Lines + "end\n";
}

const std::string kLetters(50000, 'a');

// A description for render: its result, or the one line that refuses it.
struct RenderRow {
    const char* Name;
    std::string Text;
    const char* Refusal; // part of the one error line; none: it renders
};
void PrintTo(const RenderRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class RenderedDescription : public HostileInput, public testing::WithParamInterface<RenderRow> {};

TEST_P(RenderedDescription, RendersOrIsRefusedInOneLineAndWritesNothingThen)
{
    const RenderRow& row = GetParam();
    const std::string description = Describe(row.Text);
    const fs::path image = Folder / "out.png";
    const Printed printed = captured([&] { return RunRender({description, image.string()}); });
    if (row.Refusal == nullptr) {
        EXPECT_EQ(printed.Status, 0);
        EXPECT_EQ(printed.Err, "");
        EXPECT_THAT(printed.Out, StartsWith(image.string() + ": "));
        EXPECT_FALSE(QImage(QString::fromStdString(image.string())).isNull());
        return;
    }
    EXPECT_EQ(printed.Status, 1);
    EXPECT_THAT(printed.Err, StartsWith("zelvano-design: error: "));
    EXPECT_THAT(printed.Err, HasSubstr(row.Refusal));
    EXPECT_EQ(std::count(printed.Err.begin(), printed.Err.end(), '\n'), 1) << printed.Err;
    EXPECT_FALSE(fs::exists(image));
}

INSTANTIATE_TEST_SUITE_P(
    Tool, RenderedDescription,
    testing::Values(
        // Runs of one character, each longer than a recursion per character allows.
        RenderRow {"SixtyThousandSpaces", formWith(std::string(60000, ' ') + "\n"), nullptr},
        RenderRow {"FiftyThousandLetterHandlerName",
                   formWith("  object B: TShineSpeedButton\n    OnClick = " + kLetters + "\n  end\n"), nullptr},
        RenderRow {"SixtyThousandLetterEventName", formWith("  On" + std::string(60000, 'x') + " = y\n"),
                   "にプロパティ Onxxx"},
        // A plain form has no code: the handlers it names are dropped, on any line.
        RenderRow {"HandlersOfAFormWithoutCode",
                   "object F: TForm\n  Width = 4\n  Height = 4\n  OnShow = FormShow\n  object B: TShineSpeedButton\n"
                   "    OnClick = B1Click OnMouseUp = B1Up\n  end\nend\n",
                   nullptr},
        RenderRow {"CaptionNamingTheCharactersClass", formWith("  Caption = ': TForm1'\n"), nullptr},
        RenderRow {"CaptionNamingTheGallerysClass", formWith("  Caption = 'x: TGalleryForm'\n"), nullptr},
        RenderRow {"ZeroByZero", formWith("", 0, 0), "フォーム F の大きさ 0 x 0 では描けません"},
        RenderRow {"NegativeWidth", formWith("", -3, 5), "フォーム F の大きさ -3 x 5 では描けません"},
        RenderRow {"ButtonBeyondTheBitmapLimit",
                   formWith("  object B: TShineSpeedButton\n    Width = 16384\n    Height = 16384\n  end\n", 20, 20),
                   "メモリが不足しています"}),
    TRowName());

// A file a description names, set up in the folder, and why it is refused.
struct ReferencedRow {
    const char* Name;
    std::function<void(const fs::path& Folder)> Make; // makes Folder/x.bmp
    const char* Refusal;
};
void PrintTo(const ReferencedRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class ReferencedFile : public HostileInput, public testing::WithParamInterface<ReferencedRow> {};

TEST_P(ReferencedFile, IsReadOnlyWhenARegularFileWithinTheBitmapLimit)
{
    GetParam().Make(Folder);
    const std::string description = Describe("object F: TForm\n  Width = 4\n  Height = 4\n"
                                             "  object R: TRgn\n    RgnBitmap.Data = {file 'x.bmp'}\n  end\nend\n");
    const fs::path image = Folder / "out.png";
    const Printed printed = captured([&] { return RunRender({description, image.string()}); });
    EXPECT_EQ(printed.Status, 1);
    EXPECT_THAT(printed.Err, StartsWith("zelvano-design: error: "));
    EXPECT_THAT(printed.Err, HasSubstr(GetParam().Refusal));
    EXPECT_FALSE(fs::exists(image));
}

INSTANTIATE_TEST_SUITE_P(
    Tool, ReferencedFile,
    testing::Values(
        // Sparse: it takes no room, and is never read.
        ReferencedRow {"OneByteBeyondTheLimit",
                       [](const fs::path& Folder) {
                           writeText(Folder / "x.bmp", "");
                           fs::resize_file(Folder / "x.bmp", MaxStoredFileBytes + 1);
                       },
                       "資源 x.bmp は大きすぎます"},
        ReferencedRow {"NamedPipe", [](const fs::path& Folder) { ::mkfifo((Folder / "x.bmp").c_str(), 0600); },
                       "資源 x.bmp は普通のファイルではありません"},
        ReferencedRow {"Folder", [](const fs::path& Folder) { fs::create_directory(Folder / "x.bmp"); },
                       "資源 x.bmp は普通のファイルではありません"},
        ReferencedRow {"LinkToADevice",
                       [](const fs::path& Folder) { fs::create_symlink("/dev/zero", Folder / "x.bmp"); },
                       "資源 x.bmp は普通のファイルではありません"}),
    TRowName());

TEST_F(HostileInput, ADescriptionBeyondTheLimitIsNotRead)
{
    const fs::path description = Folder / "huge.dfm";
    writeText(description, "");
    fs::resize_file(description, MaxStoredFileBytes + 1);
    const Printed printed = captured([&] { return RunRender({description.string(), (Folder / "out.png").string()}); });
    EXPECT_EQ(printed.Status, 1);
    EXPECT_THAT(printed.Err, HasSubstr("ファイル " + description.string() + " は大きすぎます"));
}

// The manual names the folders looked in: beside the description, art/
// beside it, assets/ beside its folder. The folder the tool runs in is none.
TEST_F(HostileInput, NamedFilesAreLookedUpOnlyInTheFoldersTheManualNames)
{
    fs::create_directories(Folder / "project" / "forms" / "art");
    fs::create_directories(Folder / "project" / "assets");
    fs::create_directories(Folder / "elsewhere" / "assets");
    const std::vector<std::uint8_t> picture = ReadFileBytes((Root / "assets/Rgn3.bmp").string());
    WriteFileBytes((Folder / "elsewhere" / "assets" / "cwd.bmp").string(), picture);
    WriteFileBytes((Folder / "project" / "forms" / "beside.bmp").string(), picture);
    WriteFileBytes((Folder / "project" / "forms" / "art" / "art.bmp").string(), picture);
    WriteFileBytes((Folder / "project" / "assets" / "assets.bmp").string(), picture);
    const fs::path description = Folder / "project" / "forms" / "form.dfm";
    const fs::path before = fs::current_path();
    fs::current_path(Folder / "elsewhere");
    for (const std::string name : {"beside.bmp", "art.bmp", "assets.bmp", "cwd.bmp"}) {
        SCOPED_TRACE(name);
        writeText(description, formWith("  object B: TShineSpeedButton\n    Width = 10\n    Height = 10\n"
                                        "    Glyph.Data = {file '"
                                        + name + "'}\n  end\n"));
        const Printed printed = captured([&] {
            return RunRender({description.string(), (Folder / "out.png").string()});
        });
        if (name == "cwd.bmp") {
            EXPECT_EQ(printed.Status, 1);
            EXPECT_THAT(printed.Err, HasSubstr("資源 cwd.bmp がありません"));
        } else {
            EXPECT_EQ(printed.Status, 0) << printed.Err;
        }
    }
    fs::current_path(before);
}

// The first object line names the root's class: nothing else in the text does.
TEST_F(HostileInput, TheRootClassIsTheOneTheFirstObjectLineNames)
{
    EXPECT_EQ(StoredRootClass("object Form1: TForm\n  Caption = ': TForm1'\nend\n"), "TForm");
    EXPECT_EQ(StoredRootClass("  object   Form1 :TForm1\nend\n"), "TForm1");
    EXPECT_EQ(StoredRootClass("object TGalleryForm\nend\n"), "TGalleryForm");
    EXPECT_EQ(StoredRootClass("Caption = ': TForm1'\nobject Form1: TForm\nend\n"), "");
    EXPECT_EQ(StoredRootClass("object 'Form1': TForm1\nend\n"), "");
}

// A control beyond a bitmap's limits in its looks side by side: refused
// before a sheet is allocated, naming the control and its size.
struct SheetRow {
    const char* Name;
    std::string Control; // the object, named B
    const char* Refusal;
};
void PrintTo(const SheetRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class LooksSheet : public HostileInput, public testing::WithParamInterface<SheetRow> {};

TEST_P(LooksSheet, BeyondTheBitmapLimitIsRefusedNamingTheControlAndItsSize)
{
    const std::string description = Describe(formWith(GetParam().Control, 20, 20));
    const fs::path image = Folder / "looks.png";
    const Printed printed = captured([&] { return RunLooks({description, "B", image.string()}); });
    EXPECT_EQ(printed.Status, 1);
    EXPECT_THAT(printed.Err, StartsWith("zelvano-design: error: "));
    EXPECT_THAT(printed.Err, HasSubstr(GetParam().Refusal));
    EXPECT_FALSE(fs::exists(image));
}

INSTANTIATE_TEST_SUITE_P(
    Tool, LooksSheet,
    testing::Values(SheetRow {"ShineButtonOfTheLargestSide",
                              "  object B: TShineSpeedButton\n    Width = 16384\n    Height = 16384\n  end\n",
                              "B (16384 x 16384) の見た目 5 つを並べた絵 81920 x 16384 は"},
                    // Five looks of this width overflow an int.
                    SheetRow {"WidthThatOverflowsFiveTimes",
                              "  object B: TShineSpeedButton\n    Width = 500000000\n    Height = 2\n  end\n",
                              "B (500000000 x 2) の見た目 5 つを並べた絵 2500000000 x 2 は"},
                    SheetRow {"SidesWithinTheLimitPixelsBeyondIt",
                              "  object B: TShineSpeedButton\n    Width = 3000\n    Height = 6000\n  end\n",
                              "B (3000 x 6000) の見た目 5 つを並べた絵 15000 x 6000 は"}),
    TRowName());

// --- Files written --------------------------------------------------------

// A command that writes Target: the tool's three, on good input.
struct WriterRow {
    const char* Name;
    std::function<int(const fs::path& Target)> Run;
};
void PrintTo(const WriterRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class WrittenFile : public HostileInput, public testing::WithParamInterface<WriterRow> {
protected:
    int Write(const fs::path& Target)
    {
        const Printed printed = captured([&] { return GetParam().Run(Target); });
        LastErr = printed.Err;
        return printed.Status;
    }
    std::string LastErr;
};

// Files may grow to Bytes in this scope; a write beyond fails with EFBIG, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FBefore);
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {Bytes, FBefore.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FBefore);
        std::signal(SIGXFSZ, FSignal);
    }

private:
    rlimit FBefore {};
    void (*FSignal)(int) = nullptr;
};

TEST_P(WrittenFile, AFailedWriteLeavesTheOldFileAsItWasAndNoTemporary)
{
    const fs::path target = Folder / "out";
    writeText(target, "the old file");
    const std::vector<std::string> before = namesIn(Folder);
    int status = 0;
    {
        // Room for the error line captured, not for the file written.
        const FileSizeLimit full(512);
        status = Write(target);
    }
    EXPECT_EQ(status, 1);
    EXPECT_THAT(LastErr, StartsWith("zelvano-design: error: ファイル " + target.string() + " に書き込めません"));
    EXPECT_EQ(textOf(target), "the old file");
    EXPECT_EQ(namesIn(Folder), before);
}

TEST_P(WrittenFile, ALinkPlantedAtATemporaryNameIsNotWrittenThrough)
{
    const fs::path target = Folder / "out";
    const fs::path victim = Folder / "victim.txt";
    writeText(victim, "victim");
    // The names a temporary file once had, and a few a guess might try.
    for (const std::string name : {"out.part", "out.tmp", ".out.tmp", "out~", ".out.part"})
        fs::create_symlink(victim, Folder / name);
    std::vector<std::string> expected = namesIn(Folder);
    expected.push_back("out");
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(Write(target), 0) << LastErr;
    EXPECT_EQ(textOf(victim), "victim");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(namesIn(Folder), expected);
}

TEST_P(WrittenFile, ATargetThatIsALinkIsReplacedNotWrittenThrough)
{
    const fs::path target = Folder / "out";
    const fs::path victim = Folder / "victim.txt";
    writeText(victim, "victim");
    fs::create_symlink(victim, target);
    ASSERT_EQ(Write(target), 0) << LastErr;
    EXPECT_EQ(textOf(victim), "victim");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_GT(fs::file_size(target), 512u);
}

TEST_P(WrittenFile, ANewFileGetsTheUsualPermissions)
{
    const mode_t mask = ::umask(022);
    const fs::path target = Folder / "out";
    const int status = Write(target);
    ::umask(mask);
    ASSERT_EQ(status, 0) << LastErr;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0644));
}

INSTANTIATE_TEST_SUITE_P(
    Tool, WrittenFile,
    testing::Values(
        WriterRow {"Outline",
                   [](const fs::path& Target) {
                       return RunOutline({(Root / "assets/Rgn3.bmp").string(), Target.string()});
                   }},
        WriterRow {"Render",
                   [](const fs::path& Target) {
                       return RunRender({(Root / "character/Zelvanowindow1.dfm").string(), Target.string()});
                   }},
        WriterRow {"Looks",
                   [](const fs::path& Target) {
                       return RunLooks({(Root / "gallery/Gallery.dfm").string(), "RoundBtn", Target.string()});
                   }}),
    TRowName());

// --- Output ---------------------------------------------------------------

TEST_F(HostileInput, CommandsThatSucceedPrintTheirOneLineAndNothingElse)
{
    // The character window and the gallery shape their windows and frames,
    // which Qt's offscreen platform cannot.
    const Printed rendered = captured([&] {
        return RunRender({(Root / "character/Zelvanowindow1.dfm").string(), (Folder / "a.png").string()});
    });
    EXPECT_EQ(rendered.Status, 0);
    EXPECT_EQ(rendered.Out, (Folder / "a.png").string() + ": 189 x 271\n");
    EXPECT_EQ(rendered.Err, "");
    const Printed looks = captured([&] {
        return RunLooks({(Root / "gallery/Gallery.dfm").string(), "RoundBtn", (Folder / "b.png").string()});
    });
    EXPECT_EQ(looks.Status, 0);
    EXPECT_EQ(looks.Out, (Folder / "b.png").string() + ": 3 looks, 168 x 56\n");
    EXPECT_EQ(looks.Err, "");
}

TEST_F(HostileInput, FailuresOfEveryCommandCarryTheToolsName)
{
    const std::string missing = (Folder / "none.dfm").string();
    const std::vector<std::pair<const char*, std::function<int()>>> commands = {
        {"outline",
         [&] {
             return RunOutline({missing, (Folder / "o").string()});
         }},
        {"render",
         [&] {
             return RunRender({missing, (Folder / "o").string()});
         }},
        {"looks",
         [&] {
             return RunLooks({missing, "B", (Folder / "o").string()});
         }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        const Printed printed = captured(command);
        EXPECT_EQ(printed.Status, 1);
        EXPECT_EQ(printed.Err,
                  "zelvano-design: error: ファイル " + missing + " を開けません: No such file or directory\n");
    }
}

TEST_F(HostileInput, HelpIsPrintedOnStandardOutputWithStatusZero)
{
    const Printed printed = runTool(Folder, "", "--help");
    EXPECT_EQ(printed.Status, 0);
    EXPECT_THAT(printed.Out, StartsWith("usage: zelvano-design COMMAND"));
    EXPECT_EQ(printed.Err, "");
}

TEST_F(HostileInput, ShowWithoutADisplayPrintsOneLineAndEndsWithOne)
{
    const std::string description = Describe(formWith("", 40, 30));
    const Printed printed = runTool(Folder, "-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "show form.dfm");
    EXPECT_EQ(printed.Status, 1);
    EXPECT_EQ(printed.Err, "zelvano-design: cannot open the X display \"\"; it needs an X11 or XWayland session\n");
}

// show refuses what render refuses, in the same words.
TEST_F(HostileInput, ShowRefusesAFormRenderRefuses)
{
    for (const auto& [width, height] : {std::pair {0, 0}, std::pair {-3, 5}, std::pair {5, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Describe(formWith("", width, height));
        const Printed shown = runTool(Folder, "QT_QPA_PLATFORM=offscreen", "show form.dfm");
        const Printed rendered = runTool(Folder, "", "render form.dfm out.png");
        EXPECT_EQ(shown.Status, 1);
        EXPECT_EQ(rendered.Status, 1);
        EXPECT_THAT(shown.Err, HasSubstr("の大きさ " + std::to_string(width) + " x " + std::to_string(height)));
        EXPECT_EQ(shown.Err, rendered.Err);
    }
}

// --- Painting a form ------------------------------------------------------

// What the window shows of a form one of whose controls cannot paint: the
// rest of the form; the failure is told once, however often it repaints.
TEST_F(HostileInput, AControlThatCannotPaintIsToldOnceAndTheRestOfTheFormPaints)
{
    DesignerApplication designer(TDesignerScreen::Offscreen);
    std::vector<std::string> told;
    designer.Application().SetExceptionPresenter(
        [&](const std::string&, const std::string& Message) { told.push_back(Message); });
    const std::string text = "object F: TForm\n  Width = 60\n  Height = 30\n  Color = clBlue\n"
                             "  object Huge: TShineSpeedButton\n    Width = 16384\n    Height = 16384\n  end\n"
                             "  object Small: TShineSpeedButton\n    Left = 30\n    Width = 30\n    Height = 30\n"
                             "    Caption = 'S'\n  end\nend\n";
    std::unique_ptr<TComponent> root = LoadStoredForm(text, ResolverFor(Folder / "form.dfm"));
    auto& form = dynamic_cast<TForm&>(*root);

    testing::internal::CaptureStderr();
    // Each grab paints the window as Qt does when it is exposed.
    const QImage first = form.Widget()->grab().toImage();
    QApplication::processEvents();
    const QImage second = form.Widget()->grab().toImage();
    QApplication::processEvents();
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(told, std::vector<std::string> {"メモリが不足しています"});
    EXPECT_EQ(printed, "zelvano-design: error: メモリが不足しています\n");
    // The small button paints over the right half; the huge one, which
    // covers all, is drawn as nothing, so the form's colour shows to its left.
    TBitmap small;
    small.SetPixelFormat(pf32bit);
    small.SetSize(30, 30);
    dynamic_cast<TGraphicControl&>(*form.FindComponent("Small")).PaintOn(small.Canvas());
    for (const QImage* shown : {&first, &second})
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 60; ++x) {
                SCOPED_TRACE(testing::Message()
                             << (shown == &first ? "first" : "second") << " paint at " << x << ", " << y);
                const COLORREF expected = x < 30 ? RGB(0, 0, 255) : small.PixelColor(x - 30, y);
                ASSERT_EQ(shown->pixel(x, y) & 0xFFFFFF,
                          qRgb(GetRValue(expected), GetGValue(expected), GetBValue(expected)) & 0xFFFFFF);
            }
}

} // namespace
