/*
 * Saves small bitmaps to memory and checks the bytes of the resulting BMP file. Saved supplies the
 * bytes, and U16 and U32 read header fields from them by offset. The parameterised test compares
 * the header for each pixel format, while the others look at colour masks, row order, palette
 * entries and the empty bitmap.
 */
#include "platform/graphics/TBitmap.h"

#include "platform/base/TStream.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/support/NamedRows.h"

namespace {

std::vector<std::uint8_t> Saved(const TBitmap& b)
{
    TMemoryStream stream;
    b.SaveToStream(stream);
    return stream.Bytes();
}

// Reads two bytes, low byte first, as BMP stores them. Access through at() throws when the file is
// too short, so the test fails instead of reading past the end.
std::uint32_t U16(const std::vector<std::uint8_t>& f, std::size_t at)
{
    return f.at(at) | (f.at(at + 1) << 8);
}
std::uint32_t U32(const std::vector<std::uint8_t>& f, std::size_t at)
{
    return U16(f, at) | (U16(f, at + 2) << 16);
}

struct HeaderCase {
    const char* Name;
    TPixelFormat Format;
    int Width;
    int Height;
    std::uint32_t BitCount;
    std::uint32_t Compression;
    std::uint32_t ColoursUsed;
    // Where the pixels start: 14 bytes of file header, 40 of info header, then four bytes for each
    // palette entry or twelve for the three masks.
    std::uint32_t OffBits;
    // Rows are padded to a multiple of four bytes. Nine pixels of one bit need two bytes but take
    // four, so two rows make 8.
    std::uint32_t ImageSize;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Header : public testing::TestWithParam<HeaderCase> {};

TEST_P(Header, FieldsDescribeAnUncompressedBottomUpFile)
{
    const HeaderCase& c = GetParam();
    TBitmap b;
    b.SetPixelFormat(c.Format);
    b.SetSize(c.Width, c.Height);
    const std::vector<std::uint8_t> f = Saved(b);

    EXPECT_EQ(f.at(0), 'B');
    EXPECT_EQ(f.at(1), 'M');
    EXPECT_EQ(U32(f, 2), f.size());
    EXPECT_EQ(U32(f, 6), 0u);
    EXPECT_EQ(U32(f, 10), c.OffBits);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(U32(f, 18), static_cast<std::uint32_t>(c.Width));
    // A positive height is what marks the rows as running from bottom to top.
    EXPECT_EQ(U32(f, 22), static_cast<std::uint32_t>(c.Height));
    EXPECT_EQ(U16(f, 26), 1u);
    EXPECT_EQ(U16(f, 28), c.BitCount);
    EXPECT_EQ(U32(f, 30), c.Compression);
    EXPECT_EQ(U32(f, 34), c.ImageSize);
    EXPECT_EQ(U32(f, 46), c.ColoursUsed);
    EXPECT_EQ(U32(f, 50), 0u);
    EXPECT_EQ(f.size(), c.OffBits + c.ImageSize);
}

INSTANTIATE_TEST_SUITE_P(BmpWriter, Header,
                         testing::Values(HeaderCase {"OneBit", pf1bit, 9, 2, 1, 0, 2, 14 + 40 + 2 * 4, 2 * 4},
                                         HeaderCase {"FourBit", pf4bit, 3, 2, 4, 0, 16, 14 + 40 + 16 * 4, 2 * 4},
                                         HeaderCase {"EightBit", pf8bit, 5, 3, 8, 0, 256, 14 + 40 + 256 * 4, 3 * 8},
                                         HeaderCase {"FifteenBitPlainRgb", pf15bit, 3, 2, 16, 0, 0, 54, 2 * 8},
                                         HeaderCase {"SixteenBitBitfields", pf16bit, 3, 2, 16, 3, 0, 54 + 12, 2 * 8},
                                         HeaderCase {"TwentyFourBit", pf24bit, 2, 2, 24, 0, 0, 54, 2 * 8},
                                         HeaderCase {"ThirtyTwoBit", pf32bit, 2, 2, 32, 0, 0, 54, 2 * 8},
                                         HeaderCase {"DeviceAsThirtyTwoBit", pfDevice, 1, 3, 32, 0, 0, 54, 3 * 4}),
                         TRowName());

TEST(BmpWriter, SixteenBitMasksAreFiveSixFive)
{
    TBitmap b;
    b.SetPixelFormat(pf16bit);
    b.SetSize(1, 1);
    const std::vector<std::uint8_t> f = Saved(b);
    EXPECT_EQ(U32(f, 54), 0xF800u);
    EXPECT_EQ(U32(f, 58), 0x07E0u);
    EXPECT_EQ(U32(f, 62), 0x001Fu);
}

TEST(BmpWriter, RowsAreWrittenBottomUp)
{
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(1, 2);
    b.SetPixelColor(0, 0, RGB(0xA1, 0xA2, 0xA3));
    b.SetPixelColor(0, 1, RGB(0xB1, 0xB2, 0xB3));
    const std::vector<std::uint8_t> f = Saved(b);
    const std::vector<std::uint8_t> pixels(f.begin() + 54, f.end());
    // Each row is one pixel of three bytes, blue first, plus one byte of padding. The row at y = 1
    // comes first.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t> {0xB3, 0xB2, 0xB1, 0, 0xA3, 0xA2, 0xA1, 0}));
}

TEST(BmpWriter, PaletteEntriesAreBlueGreenRedZero)
{
    TBitmap b;
    b.SetPixelFormat(pf8bit);
    b.SetSize(1, 1);
    b.SetPaletteEntry(255, {0x10, 0x20, 0x30, 0x99});
    const std::vector<std::uint8_t> f = Saved(b);
    // The palette follows the 54 header bytes, so entry 255 starts at 54 + 1020 = 1074. Its fourth
    // byte is written as 0 although 0x99 was set.
    const std::size_t last = 54 + 255 * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(f.begin() + last, f.begin() + last + 4),
              (std::vector<std::uint8_t> {0x10, 0x20, 0x30, 0}));
}

TEST(BmpWriter, EmptyBitmapWritesNothing)
{
    EXPECT_TRUE(Saved(TBitmap()).empty());
}

} // namespace
