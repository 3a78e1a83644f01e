// The designer's tool as a user runs it: its subcommands on real files.
#include "tools/design/Commands.h"

#include "platform/base/TStream.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/RgnData.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path Root = ZELVANO_ROOT_DIR;

class DesignTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() / ("zelvano-design-" + std::to_string(::getpid()) + "-"
                                              + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    fs::path Folder;
};

bool haveImageMagick()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

} // namespace

TEST_F(DesignTool, OutlineOfAPictureSavedByAnotherProgramIsTheStoredBlock)
{
    if (!haveImageMagick())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const fs::path picture = Folder / "other.bmp";
    const std::string command = "convert '" + (Root / "assets/Rgn3.bmp").string() + "' -compress none BMP3:'"
        + picture.string() + "'";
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
    std::vector<std::uint8_t> frame = ReadFileBytes((Root / "assets/Rgn1.bmp").string());
    frame.pop_back();
    WriteFileBytes(cutShort.string(), frame);
    for (const Case& c : {Case {"missing file", Folder / "none.bmp"}, Case {"not a picture", notAPicture},
                          Case {"pixel data cut short", cutShort}}) {
        const fs::path block = Folder / "out.rgn";
        EXPECT_EQ(RunOutline({c.picture.string(), block.string()}), 1) << c.name;
        EXPECT_FALSE(fs::exists(block)) << c.name;
        EXPECT_FALSE(fs::exists(block.string() + ".part")) << c.name;
    }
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
    const RgnDataContents outline = DecodeRgnData(bytes.data(), std::int32_t(bytes.size()));
    std::vector<bool> inside(189 * 271, false);
    for (const RgnRect& r : outline.rects)
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                inside[std::size_t(y * 189 + x)] = true;

    int mismatches = 0;
    for (int y = 0; y < 271; ++y)
        for (int x = 0; x < 189; ++x) {
            const QRgb pixel = rendered.pixel(x, y);
            if (!inside[std::size_t(y * 189 + x)]) {
                mismatches += qAlpha(pixel) != 0;
                continue;
            }
            const COLORREF expected = frame.PixelColor(x, y);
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
        const char* message;   // part of what is printed
    };
    std::string deep = "object Form1: TForm\n";
    for (int i = 0; i < 30000; ++i)
        deep += "object F" + std::to_string(i) + ": TForm\n";
    for (int i = 0; i <= 30000; ++i)
        deep += "end\n";
    const Case cases[] = {
        {"RowBeyondIntOffsets", "object Form1: TForm\n  Width = 536870913\n  Height = 1\nend\n", "メモリが不足しています"},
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
