// The designer's tool as a user runs it: its subcommands on real files.
#include "tools/design/Commands.h"

#include "platform/base/TStream.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"
#include "region/RgnData.h"
#include "tests/support/NamedRows.h"

#include <QImage>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Root = ZELVANO_ROOT_DIR;

class DesignTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run at the same time apart. A
        // parameterised test's name holds a slash, which makes the folder a nested one, so
        // create_directories has to make both levels.
        Folder = fs::temp_directory_path()
                 / ("zelvano-design-" + std::to_string(::getpid()) + "-"
                    + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    fs::path Folder;
};

bool haveImageMagick()
{
    // The shell's command -v exits with 0 only if it finds the program; its output is thrown away
    // to keep the test log short.
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

} // namespace

// The outline must depend on the pixels alone: the picture goes through another program's BMP
// writer, and the block made from the result must still equal the stored one byte for byte.
TEST_F(DesignTool, OutlineOfAPictureSavedByAnotherProgramIsTheStoredBlock)
{
    if (!haveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const fs::path picture = Folder / "other.bmp";
    // The paths are quoted for the shell, and the BMP3: prefix makes convert write the version 3
    // header whatever it would choose itself.
    const std::string command =
        "convert '" + (Root / "assets/Rgn3.bmp").string() + "' -compress none BMP3:'" + picture.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const fs::path block = Folder / "other.rgn";
    ASSERT_EQ(RunOutline({picture.string(), block.string()}), 0);
    EXPECT_EQ(ReadFileBytes(block.string()), ReadFileBytes((Root / "assets/Rgn3.rgn").string()));
}

TEST_F(DesignTool, OutlineFailuresExitWithOneAndWriteNothing)
{
    const fs::path notAPicture = Folder / "text.bmp";
    WriteFileBytes(notAPicture.string(), {'h', 'e', 'l', 'l', 'o'});
    struct Case {
        const char* name;
        fs::path picture;
    };
    // The first frame without the last byte of its pixels.
    const fs::path cutShort = Folder / "cut.bmp";
    // Only the last byte is missing, so the headers are whole and still promise the full pixel
    // data; the refusal has to come from noticing that the data ends early.
    std::vector<std::uint8_t> frame = ReadFileBytes((Root / "assets/Rgn1.bmp").string());
    frame.pop_back();
    WriteFileBytes(cutShort.string(), frame);
    for (const Case& c : {Case {"missing file", Folder / "none.bmp"}, Case {"not a picture", notAPicture},
                          Case {"pixel data cut short", cutShort}}) {
        // All cases share one target name, so a file left behind by one case would also fail those
        // after it.
        const fs::path block = Folder / "out.rgn";
        EXPECT_EQ(RunOutline({c.picture.string(), block.string()}), 1) << c.name;
        EXPECT_FALSE(fs::exists(block)) << c.name;
        EXPECT_FALSE(fs::exists(block.string() + ".part")) << c.name;
    }
    // A wrong number of arguments gives status 2, which tells misuse of the command from a failure
    // on its files, status 1.
    EXPECT_EQ(RunOutline({"only-one-argument"}), 2);
}

TEST_F(DesignTool, RenderOfTheCharacterGivesTheFirstFrameAndNothingAround)
{
    const fs::path image = Folder / "form.png";
    ASSERT_EQ(RunRender({(Root / "character/Zelvanowindow1.dfm").string(), image.string()}), 0);
    QImage rendered(QString::fromStdString(image.string()));
    ASSERT_EQ(rendered.size(), QSize(189, 271));

    TBitmap frame;
    LoadBitmapFromFile(frame, (Root / "assets/Rgn1.bmp").string());
    const std::vector<std::uint8_t> bytes = ReadFileBytes((Root / "assets/Rgn1.rgn").string());
    // The expected picture comes from the stored frame and its stored outline, not from a saved
    // rendering, so the two assets must stay a matching pair.
    const RgnDataContents outline = DecodeRgnData(bytes.data(), std::int32_t(bytes.size()));
    // One flag per pixel, row after row: x = 2, y = 1 is at 1 * 189 + 2 = 191. Right and Bottom
    // lie just outside a rectangle, hence the loops that stop before them.
    std::vector<bool> inside(189 * 271, false);
    for (const RgnRect& r : outline.rects)
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                inside[std::size_t(y * 189 + x)] = true;

    // Mismatches are counted and checked once, since a check per pixel could print up to 189 * 271
    // = 51219 failures.
    int mismatches = 0;
    for (int y = 0; y < 271; ++y)
        for (int x = 0; x < 189; ++x) {
            const QRgb pixel = rendered.pixel(x, y);
            if (!inside[std::size_t(y * 189 + x)]) {
                // Outside the outline only the alpha counts; the colour under a fully transparent
                // pixel is not compared.
                mismatches += qAlpha(pixel) != 0;
                continue;
            }
            const COLORREF expected = frame.PixelColor(x, y);
            // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are
            // compared one by one and not as whole numbers.
            mismatches += qAlpha(pixel) != 255 || qRed(pixel) != GetRValue(expected)
                          || qGreen(pixel) != GetGValue(expected) || qBlue(pixel) != GetBValue(expected);
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(DesignTool, RenderRefusesHostileDescriptionsAndWritesNothing)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message; // part of what is printed
    };
    std::string deep = "object Form1: TForm\n";
    for (int i = 0; i < 30000; ++i)
        deep += "object F" + std::to_string(i) + ": TForm\n";
    // One end more than the loop above has objects, because Form1 needs its own. The text is thus
    // well formed, and its depth is the only reason to refuse it.
    for (int i = 0; i <= 30000; ++i)
        deep += "end\n";
    // At four bytes a pixel, a row of 536870913 pixels takes 2147483652 bytes, just past the
    // largest int, 2147483647. The square of 20000 takes 1600000000 bytes, which still fits an
    // int, so that row needs a limit on size and not just a check for overflow.
    const Case cases[] = {
        {"RowBeyondIntOffsets", "object Form1: TForm\n  Width = 536870913\n  Height = 1\nend\n",
         "メモリが不足しています"},
        {"IntMaxRows", "object Form1: TForm\n  Width = 1\n  Height = 2147483647\nend\n", "メモリが不足しています"},
        {"TwentyThousandSquared", "object Form1: TForm\n  Width = 20000\n  Height = 20000\nend\n",
         "メモリが不足しています"},
        {"ThirtyThousandNestedObjects", deep, "入れ子が深すぎます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path description = Folder / "hostile.dfm";
        WriteFileBytes(description.string(), {c.text.begin(), c.text.end()});
        const fs::path image = Folder / "out.png";
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunRender({description.string(), image.string()}), 1);
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(c.message), std::string::npos) << printed;
        EXPECT_FALSE(fs::exists(image));
    }
}

namespace {

// Pictures written as text: '.' is the key (magenta), 'r', 'g' and 'b' are red, green and blue.
COLORREF inkColor(char Symbol)
{
    switch (Symbol) {
    case 'r': return RGB(255, 0, 0);
    case 'g': return RGB(0, 128, 0);
    case 'b': return RGB(0, 0, 255);
    // Every symbol but the three letters ends up here, so a mistyped letter in a picture silently
    // becomes a key pixel.
    default: return RGB(255, 0, 255);
    }
}

using Rows = std::vector<std::string>;

// Picture needs at least one row, and its rows must be equally long, as the first one sets the
// width. Writes NAME.bmp and NAME.rgn from the same pixels, so picture and outline agree.
void savePictureAndOutline(const fs::path& Folder, const std::string& Name, const Rows& Picture)
{
    auto make = [&] {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetPixelFormat(pf24bit);
        bitmap->SetSize(int(Picture.front().size()), int(Picture.size()));
        for (std::size_t y = 0; y < Picture.size(); ++y)
            for (std::size_t x = 0; x < Picture[y].size(); ++x)
                bitmap->SetPixelColor(int(x), int(y), inkColor(Picture[y][x]));
        return bitmap;
    };
    make()->SaveToFile((Folder / (Name + ".bmp")).string());
    RgnDataPtr block;
    // The temporary bitmap lives until the end of this statement, which is long enough for the
    // call. The block does not know its own size, so the returned length is needed to write it.
    const std::int32_t length = BitmapToRgnData(make().get(), block);
    WriteFileBytes((Folder / (Name + ".rgn")).string(), std::vector<std::uint8_t>(block.get(), block.get() + length));
}

const Rows kNormal = {".r..", "rrr.", ".r.."};
const Rows kPressed = {".b..", "bbb.", ".b.."};
// Unlike the pressed picture, this one has another shape than the normal one: its top right pixel
// is green where the normal picture has the key. That shows whether a look is wrongly cut to the
// button's outline, which is made from the normal picture.
const Rows kDisabled = {"...g", "..gg", ".ggg"};

class DesignLooks : public DesignTool {
protected:
    void SetUp() override
    {
        DesignTool::SetUp();
        savePictureAndOutline(Folder, "normal", kNormal);
        savePictureAndOutline(Folder, "pressed", kPressed);
        savePictureAndOutline(Folder, "disabled", kDisabled);
        // Nothing but key pixels: a button with this outline has no point at which it could be
        // pressed.
        savePictureAndOutline(Folder, "blank", {"....", "....", "...."});
    }

    // ButtonLines go in just before the button's end, so each line must end with a line break; an
    // empty string is fine. The button is 4 x 3, the size of the pictures, and Frame1 is there as
    // a component that has no looks. Each call overwrites the same form.dfm, beside the pictures
    // it names.
    std::string Describe(const std::string& ButtonLines)
    {
        const fs::path description = Folder / "form.dfm";
        const std::string text = "object Form1: TForm\n"
                                 "  object Btn1: TRgnBtn\n    Left = 3\n    Top = 2\n    Width = 4\n    Height = 3\n"
                                 + ButtonLines
                                 + "  end\n"
                                   "  object Frame1: TRgn\n"
                                   "    RgnBitmap.Data = {file 'normal.bmp'}\n    RgnData = {file 'normal.rgn'}\n"
                                   "  end\n"
                                   "end\n";
        WriteFileBytes(description.string(), std::vector<std::uint8_t>(text.begin(), text.end()));
        return description.string();
    }
};

const std::string kGlyphs = "    Glyph1.Data = {file 'normal.bmp'}\n    Glyph2.Data = {file 'pressed.bmp'}\n"
                            "    Glyph3.Data = {file 'disabled.bmp'}\n    RgnData = {file 'normal.rgn'}\n";

} // namespace

// However the button was stored, its first two looks are an enabled button's.
struct StoredStateRow {
    const char* Name;
    const char* Lines; // added to the button's description
};
void PrintTo(const StoredStateRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// DesignLooks is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in the fixture base a second time.
class RegionButtonLooks : public DesignLooks, public testing::WithParamInterface<StoredStateRow> {};

TEST_P(RegionButtonLooks, ShowItsNormalPressedAndDisabledLooksSideBySide)
{
    const fs::path image = Folder / "looks.png";
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunLooks({Describe(kGlyphs + GetParam().Lines), "Btn1", image.string()}), 0);
    // Three looks of a 4 pixel wide button make a sheet 3 * 4 = 12 wide and as high as the button.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), image.string() + ": 3 looks, 12 x 3\n");

    QImage looks(QString::fromStdString(image.string()));
    ASSERT_EQ(looks.size(), QSize(12, 3));
    const Rows* pictures[] = {&kNormal, &kPressed, &kDisabled};
    for (int look = 0; look < 3; ++look)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                SCOPED_TRACE(testing::Message() << "look " << look << " at " << x << "," << y);
                const char symbol = (*pictures[look])[std::size_t(y)][std::size_t(x)];
                // Each look starts 4 pixels after the one before: x = 1 of the pressed look,
                // number 1, is at 1 * 4 + 1 = 5 in the sheet.
                const QRgb pixel = looks.pixel(look * 4 + x, y);
                if (symbol == '.') {
                    EXPECT_EQ(qAlpha(pixel), 0);
                    continue;
                }
                const COLORREF expected = inkColor(symbol);
                // qRgb gives an alpha of 255, so comparing whole pixels also checks that the look
                // is opaque here.
                EXPECT_EQ(pixel, qRgb(GetRValue(expected), GetGValue(expected), GetBValue(expected)));
            }
}

INSTANTIATE_TEST_SUITE_P(Tool, RegionButtonLooks,
                         testing::Values(StoredStateRow {"StoredEnabled", ""},
                                         StoredStateRow {"StoredDisabled", "    Enabled = False\n"}),
                         TRowName());

TEST_F(DesignLooks, FailuresExitWithOneNameTheCauseAndWriteNothing)
{
    struct Case {
        const char* Name;
        std::string ButtonLines;
        std::string Component;
        std::string Message;
    };
    // Each row stops at another point: the name is not found, the class has no looks, the button
    // has no region data, or its region has no point to press.
    const Case cases[] = {
        {"NoSuchComponent", kGlyphs, "Btn9", "部品 Btn9 がありません"},
        {"ClassWithoutLooks", kGlyphs, "Frame1", "Frame1 (TRgn) には見た目がありません"},
        {"ButtonWithoutRgnData", "    Glyph1.Data = {file 'normal.bmp'}\n", "Btn1", "Btn1 のﾘｰｼﾞｮﾝ情報がありません"},
        {"RegionWithoutAPointToPress", "    Glyph1.Data = {file 'blank.bmp'}\n    RgnData = {file 'blank.rgn'}\n",
         "Btn1", "Btn1 のﾘｰｼﾞｮﾝに押せる点がありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path image = Folder / "looks.png";
        const std::string description = Describe(c.ButtonLines);
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunLooks({description, c.Component, image.string()}), 1);
        // The line break added to the message makes sure that the cause ends its line, with
        // nothing printed after it.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(c.Message + "\n"));
        EXPECT_FALSE(fs::exists(image));
    }
    EXPECT_EQ(RunLooks({"only", "two"}), 2);
}

TEST_F(DesignLooks, ShineButtonShowsItsFiveLooksInStateOrderAsItPaintsThem)
{
    const fs::path description = Folder / "shine.dfm";
    const std::string text =
        "object Form1: TForm\n"
        "  object B1: TShineSpeedButton\n    Left = 4\n    Top = 4\n    Width = 75\n    Height = 25\n"
        "    Caption = '&Play'\n    FrameType = ftEnclosedFrame\n  end\n"
        "end\n";
    WriteFileBytes(description.string(), std::vector<std::uint8_t>(text.begin(), text.end()));
    const fs::path image = Folder / "looks.png";
    testing::internal::CaptureStdout();
    ASSERT_EQ(RunLooks({description.string(), "B1", image.string()}), 0);
    // Five looks of 75 pixels each: 5 * 75 = 375.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), image.string() + ": 5 looks, 375 x 25\n");

    const QImage looks(QString::fromStdString(image.string()));
    ASSERT_EQ(looks.size(), QSize(375, 25));
    // An opaque button draws every pixel of every look, and no two looks are alike.
    std::vector<QImage> each;
    for (int look = 0; look < 5; ++look) {
        each.push_back(looks.copy(look * 75, 0, 75, 25));
        // ASSERT ends the test at the first pixel that is not opaque, where EXPECT could report
        // thousands.
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 75; ++x)
                ASSERT_EQ(qAlpha(each.back().pixel(x, y)), 255) << "look " << look << " at " << x << "," << y;
    }
    // Starting b after a compares each of the ten pairs once. QImage compares contents, so two
    // looks that differ in a single pixel already count as different.
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            EXPECT_NE(each[std::size_t(a)], each[std::size_t(b)]) << "looks " << a << " and " << b;
}
