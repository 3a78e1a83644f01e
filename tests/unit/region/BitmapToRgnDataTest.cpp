/*
 * Checks how a bitmap becomes a block of region data whose rectangles cover the pixels that differ
 * from the bottom-left one, the key. Pictures written as letters are turned into 8-bit bitmaps and
 * converted; the block is then decoded and either drawn back into a grid or compared rectangle by
 * rectangle. A builder object collects the runs of each row and fills the block. Some tests pass
 * their own builder, to compare two ways of building or to force a failure, after which the block
 * must be null.
 */
#include "region/BitmapToRgnData.h"

#include "platform/base/Exception.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<std::string>;

// '.' and ',' are two palette indices (0 and 9) that may share a colour;
// any other character c is the index c - 'a' + 1. The bottom-left pixel sets the key.
std::uint8_t indexOf(char c)
{
    // 'a' becomes 1 and 'b' becomes 2. The letter 'i' would become 9, the same index as ',', so
    // pictures that use both could not tell them apart.
    return c == '.' ? 0 : c == ',' ? 9 : std::uint8_t(c - 'a' + 1);
}

std::unique_ptr<TBitmap> picture8(const Picture& rows)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf8bit);
    // The width comes from the first row, so there must be at least one row and none may be longer
    // than it.
    bitmap->SetSize(int(rows.front().size()), int(rows.size()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            bitmap->ScanLine(int(y))[x] = indexOf(rows[y][x]);
    return bitmap;
}

// The block drawn back into a grid of the picture's size, "#" inside.
Picture rasterize(const std::uint8_t* block, std::int32_t length, int width, int height)
{
    Picture grid(std::size_t(height), std::string(std::size_t(width), '.'));
    // The loop binds to a data member of the decoded temporary, which keeps the whole temporary
    // alive until the loop ends. The at() calls below throw for a rectangle that leaves the
    // picture, so such a block fails the test and is not silently clipped.
    for (const RgnRect& r : DecodeRgnData(block, length).rects)
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                grid.at(std::size_t(y)).at(std::size_t(x)) = '#';
    return grid;
}

Picture figureOf(const Picture& rows)
{
    // The expected grid is worked out from the letters alone, without the bitmap, so it stays an
    // independent check on the conversion.
    const char key = rows.back().front();
    Picture grid = rows;
    for (std::string& row : grid)
        for (char& c : row)
            c = c == key ? '.' : '#';
    return grid;
}

std::vector<std::uint8_t> bytesOf(const RgnDataPtr& block, std::int32_t length)
{
    return {block.get(), block.get() + length};
}

std::vector<std::uint8_t> convert(TBitmap& bitmap, RgnDataBuilder& builder)
{
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(&bitmap, block, builder);
    // The bytes are copied out before the block is released at the end of the function, so the
    // results of two builders can be compared.
    return bytesOf(block, length);
}

// A row of figure pixels at 0, 2, 4, ... 2 × (runs − 1), background elsewhere.
std::unique_ptr<TBitmap> comb(int width, int runs)
{
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(pf8bit);
    bitmap->SetSize(width, 2);
    // Both rows are cleared by hand because new pixels of a bitmap are white, which is not index
    // 0. The second row stays background and so supplies the key. The width must be at least 2 ×
    // runs − 1 for the last run to fit.
    std::memset(bitmap->ScanLine(0), 0, std::size_t(width));
    std::memset(bitmap->ScanLine(1), 0, std::size_t(width));
    for (int i = 0; i < runs; ++i)
        bitmap->ScanLine(0)[2 * i] = 1;
    return bitmap;
}

// Mixes the hard cases: equal neighbouring rows, runs of different letters that touch, an empty
// row, pixels that meet just at corners, and a pixel in the last column.
const Picture Figure = {
    "....bb......", "...bbbb.....", "...bbbb..c..", "..bbbbbbccc.",
    "..bbbbbbccc.", "............", ".a.a.a.a...b", "..a.a.a.a...",
};

} // namespace

TEST(BitmapToRgnData, OutlineCoversExactlyTheNonKeyPixels)
{
    auto bitmap = picture8(Figure);
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(bitmap.get(), block);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(rasterize(block.get(), length, 12, 8), figureOf(Figure));
    const RgnDataContents c = DecodeRgnData(block.get(), length);
    EXPECT_TRUE(IsNormalForm(c.rects)) << DescribeRgnData(c);
    // The block is a 32-byte header followed by 16 bytes for each rectangle.
    EXPECT_EQ(length, std::int32_t(32 + 16 * c.header.nCount));
}

TEST(BitmapToRgnData, IdenticalNeighbouringRowsBecomeOneBand)
{
    auto bitmap = picture8(Figure);
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(bitmap.get(), block);
    const RgnDataContents c = DecodeRgnData(block.get(), length);
    EXPECT_EQ(c.rects.at(0), (RgnRect {4, 0, 6, 1}));
    EXPECT_EQ(c.rects.at(1), (RgnRect {3, 1, 7, 2})) << "row 2 has one run more, so it is a band of its own";
    EXPECT_EQ(c.rects.at(2), (RgnRect {3, 2, 7, 3}));
    EXPECT_EQ(c.rects.at(3), (RgnRect {9, 2, 10, 3}));
    EXPECT_EQ(c.rects.at(4), (RgnRect {2, 3, 11, 5})) << "rows 3 and 4 merge; touching runs of b and c are one run";
    // The bounds come from different rows: the left edge 1 from the first 'a' of the seventh row,
    // the right edge 12 from the 'b' at its end. Right and bottom are exclusive.
    EXPECT_EQ(c.header.rcBound, (RgnRect {1, 0, 12, 8}));
}

TEST(BitmapToRgnData, DirectBandsGiveTheSameBytesAsARegionUnion)
{
    // The extra pictures cover no figure at all, a figure in the bottom row alone, rows that
    // alternate, and equal rows split by an empty one, which must remain two bands.
    const std::vector<Picture> pictures = {
        Figure,
        {"....", "...."},
        {"aaaa", "aaaa", "a..."},
        {"a.a.", ".a.a", "a.a.", "...."},
        {"bbbb", "....", "bbbb", "...."},
    };
    for (const Picture& p : pictures) {
        // Each builder gets a bitmap of its own, because the conversion may change the pixel
        // format of the one it is given.
        auto direct = picture8(p);
        auto unite = picture8(p);
        RunsToBands bands;
        RunsToRegion region;
        EXPECT_EQ(convert(*direct, bands), convert(*unite, region)) << p.front();
    }
}

TEST(BitmapToRgnData, AllKeyPictureGivesAnEmptyBlock)
{
    auto bitmap = picture8({"...", "..."});
    RgnDataPtr block;
    // A picture without figure pixels is no error: the result is a bare header with a count of
    // zero.
    ASSERT_EQ(BitmapToRgnData(bitmap.get(), block), 32);
    EXPECT_EQ(DecodeRgnData(block.get(), 32).header.nCount, 0u);
}

TEST(BitmapToRgnData, KeyIsTheBottomLeftPixelComparedAsRawIndex)
{
    // The key here is 'b'; '.' is figure. ',' would be another index even with the same colour.
    auto bitmap = picture8({"b.,b", "bbb."});
    bitmap->SetPaletteEntry(0, TRGBQuad {255, 255, 255, 0});
    bitmap->SetPaletteEntry(9, TRGBQuad {255, 255, 255, 0});
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(bitmap.get(), block);
    EXPECT_EQ(rasterize(block.get(), length, 4, 2), (Picture {".##.", "...#"}));
}

TEST(BitmapToRgnData, FigurePixelInTheLastColumnEndsAtTheWidth)
{
    // No background pixel follows the figure pixel to end its run, so the end of the row has to,
    // giving an exclusive right edge equal to the width of 4.
    auto bitmap = picture8({"...a", "...."});
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(bitmap.get(), block);
    EXPECT_EQ(DecodeRgnData(block.get(), length).rects.front(), (RgnRect {3, 0, 4, 1}));
}

TEST(BitmapToRgnData, ARowMayGiveAHundredAndOneRunsOnlyIfNothingIsLeftAfterThem)
{
    struct Case {
        int width;
        bool passes;
    };
    // The last of the 101 runs is pixel 200. Width 201 ends right with it, and width 202 adds the
    // one background pixel that closes the run. Width 203 leaves another pixel after that, and the
    // row is refused although it holds no further run.
    for (const Case c : {Case {201, true}, Case {202, true}, Case {203, false}}) {
        auto bitmap = comb(c.width, 101);
        RgnDataPtr block;
        if (c.passes) {
            EXPECT_EQ(BitmapToRgnData(bitmap.get(), block), 32 + 16 * 101) << c.width;
        } else {
            try {
                BitmapToRgnData(bitmap.get(), block);
                ADD_FAILURE() << c.width << " wide should fail";
            } catch (const EInvalidGraphic& e) {
                EXPECT_STREQ(e.what(), "ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です");
            }
            EXPECT_EQ(block, nullptr);
        }
    }
}

TEST(BitmapToRgnData, TheRunLimitCountsPerRow)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf8bit);
    bitmap.SetSize(202, 40);
    for (int y = 0; y < 40; ++y) {
        std::memset(bitmap.ScanLine(y), 0, 202);
        // Odd rows are shifted by one pixel so that no two neighbouring rows are equal and merge
        // into one band. Row 39 stays blank to provide the key. The other 39 rows reach the limit
        // of 101 runs each, 3939 rectangles in all.
        for (int i = 0; y < 39 && i < 101; ++i)
            bitmap.ScanLine(y)[2 * i + (y % 2)] = 1;
    }
    RgnDataPtr block;
    EXPECT_EQ(BitmapToRgnData(&bitmap, block), 32 + 16 * 101 * 39);
}

TEST(BitmapToRgnData, ErrorsCarryTheirClassAndMessage)
{
    // Never sized, this bitmap counts as empty and gets the same message as a null pointer. The
    // next two have been sized, so they are pictures, and their zero side is reported with a
    // different message.
    TBitmap empty;
    TBitmap noWidth;
    noWidth.SetPixelFormat(pf8bit);
    noWidth.SetSize(0, 5);
    TBitmap noHeight;
    noHeight.SetPixelFormat(pf8bit);
    noHeight.SetSize(5, 0);
    struct Case {
        const char* name;
        TBitmap* bitmap;
        const char* message;
    };
    for (const Case& c :
         {Case {"null", nullptr, "ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません"},
          Case {"empty", &empty, "ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません"},
          Case {"width 0", &noWidth, "幅または高さが 0 です"}, Case {"height 0", &noHeight, "幅または高さが 0 です"}}) {
        RgnDataPtr block;
        try {
            BitmapToRgnData(c.bitmap, block);
            ADD_FAILURE() << c.name << " should fail";
        } catch (const EInvalidGraphic& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        EXPECT_EQ(block, nullptr) << c.name;
    }
}

namespace {
// Collects runs as usual and refuses at the last step, when the block to fill already exists, so
// the release of that block is put to the test.
class FailingFill : public RunsToBands {
public:
    bool Fill(std::uint8_t*, std::int32_t) override { return false; }
};
// Fails at the first run found, while the rows are still being scanned.
class ExhaustedMemory : public RunsToBands {
public:
    void AddRun(int, int, int) override { throw EOutOfMemory("out of memory"); }
};
} // namespace

TEST(BitmapToRgnData, ABlockThatCannotBeFilledIsReleasedWithAConvertError)
{
    auto bitmap = picture8(Figure);
    FailingFill builder;
    RgnDataPtr block;
    try {
        BitmapToRgnData(bitmap.get(), block, builder);
        ADD_FAILURE() << "should fail";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "ﾘｰｼﾞｮﾝﾃﾞｰﾀが抽出できません");
    }
    EXPECT_EQ(block, nullptr);
}

TEST(BitmapToRgnData, ExhaustedMemoryBecomesAGeneralError)
{
    auto bitmap = picture8(Figure);
    ExhaustedMemory builder;
    RgnDataPtr block;
    try {
        BitmapToRgnData(bitmap.get(), block, builder);
        ADD_FAILURE() << "should fail";
    } catch (const EOutOfMemory&) {
        // An EOutOfMemory that got through is reported here by its type; the handler below checks
        // the text of the error that must replace it.
        ADD_FAILURE() << "must not pass on as EOutOfMemory";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "ﾒﾓﾘ獲得に失敗しました");
    }
    EXPECT_EQ(block, nullptr);
}

TEST(BitmapToRgnData, PixelFormatsAreBroughtToEightOrTwentyFourBits)
{
    struct Case {
        TPixelFormat before;
        TPixelFormat after;
    };
    // Formats of up to 8 bits end as 8-bit and the others as 24-bit. The caller's own bitmap is
    // changed, which the test sees by asking for its format afterwards.
    const std::vector<Case> cases = {
        {pf1bit, pf8bit},   {pf4bit, pf8bit},   {pf8bit, pf8bit},    {pf15bit, pf24bit},  {pf16bit, pf24bit},
        {pf24bit, pf24bit}, {pf32bit, pf24bit}, {pfDevice, pf24bit}, {pfCustom, pf24bit},
    };
    for (const Case& c : cases) {
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.before);
        bitmap.SetSize(6, 3);
        // Pixels are set by colour and not by stored value, because the same stored value stands
        // for different colours from one format to another.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                bitmap.SetPixelColor(x, y, 0x00FFFFFF);
        bitmap.SetPixelColor(2, 0, 0x00000000);
        bitmap.SetPixelColor(5, 1, 0x00000000);
        RgnDataPtr block;
        const std::int32_t length = BitmapToRgnData(&bitmap, block);
        EXPECT_EQ(bitmap.PixelFormat(), c.after) << int(c.before);
        EXPECT_EQ(rasterize(block.get(), length, 6, 3), (Picture {"..#...", ".....#", "......"})) << int(c.before);
    }
}

TEST(BitmapToRgnData, ThirtyTwoBitPixelsDifferingOnlyInTheFourthByteAreEqual)
{
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf32bit);
    bitmap.SetSize(3, 2);
    // Three pixels of 4 bytes make 12 bytes per row. The conversion brings the bitmap to 24 bits,
    // so the fourth byte is gone before pixels are compared with the key.
    for (int y = 0; y < 2; ++y)
        std::memset(bitmap.ScanLine(y), 0x40, 12);
    bitmap.ScanLine(0)[1 * 4 + 3] = 0xFF; // only the unused byte differs
    bitmap.ScanLine(0)[2 * 4 + 0] = 0x41; // blue differs
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(&bitmap, block);
    EXPECT_EQ(rasterize(block.get(), length, 3, 2), (Picture {"..#", "..."}));
}
