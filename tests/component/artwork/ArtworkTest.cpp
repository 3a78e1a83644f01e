// The sixteen frames of the character window as stored in assets/: each
// picture's outline, made again from the picture, is its stored block to the
// byte, and each picture keeps the form the window relies on. The form is
// read from the file bytes here, apart from our BMP reader, so a reader that
// quietly repaired a file could not hide a broken frame.
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/TBitmap.h"
#include "region/BitmapToRgnData.h"
#include "region/RgnData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// Readable failure messages for rcBound.
void PrintTo(const RgnRect& r, std::ostream* out)
{
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int FrameCount = 16;
constexpr int Width = 165;
constexpr int Height = 231;
constexpr int RowBytes = 168; // 165 rounded up to whole 32-bit words
constexpr int PaletteEntries = 256;
// The tests tie this index to the picture in two ways: its palette entry must hold the key colour,
// and the bottom-left pixel must carry it.
constexpr std::uint8_t KeyIndex = 145;
constexpr std::uint8_t BlackIndex = 7;
constexpr int MaxRunsPerRow = 101;
constexpr std::uint32_t MaxRectangles = 700;

// Fewer than this many black/key 2 × 2 cells at the bottom and the shadow is
// no longer a checkerboard; the frames have about 100 to 230.
constexpr int MinShadowCells = 50;

// Frames count from 1, so frame 7 with ".bmp" gives the name Rgn7.bmp under the assets directory.
std::string AssetPath(int frame, const char* extension)
{
    return std::string(ZELVANO_ASSETS_DIR) + "/Rgn" + std::to_string(frame) + extension;
}

Bytes ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes as stored; a text-mode stream on Windows would translate line
    // ends and shift the offsets read below.
    std::ifstream in(path, std::ios::binary);
    // A missing file throws here, so the test fails with the path instead of comparing empty
    // contents.
    if (!in)
        throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian: the bytes A5 00 give 165. The checked access throws on a file too short for the
// field.
std::uint32_t U16(const Bytes& f, std::size_t at)
{
    return f.at(at) | (f.at(at + 1) << 8);
}
std::uint32_t U32(const Bytes& f, std::size_t at)
{
    return U16(f, at) | (U16(f, at + 2) << 16);
}
std::int32_t I32(const Bytes& f, std::size_t at)
{
    // The same 32 bits read as signed, so a top-down picture shows a negative height instead of a
    // huge positive one.
    return static_cast<std::int32_t>(U32(f, at));
}

// The fields of an 8-bit BMP file that the frames fix, straight from its bytes.
struct BmpFile {
    Bytes f;

    // Offsets count from the start of the file. The file header takes 14 bytes, so the info header
    // and its size field begin at 14.
    std::uint32_t PixelOffset() const { return U32(f, 10); }
    std::uint32_t InfoSize() const { return U32(f, 14); }
    std::int32_t Width() const { return I32(f, 18); }
    std::int32_t Height() const { return I32(f, 22); }
    std::uint32_t Planes() const { return U16(f, 26); }
    std::uint32_t BitCount() const { return U16(f, 28); }
    std::uint32_t Compression() const { return U32(f, 30); }
    std::uint32_t ImageSize() const { return U32(f, 34); }
    std::uint32_t ColoursUsed() const { return U32(f, 46); }

    Bytes Palette() const
    {
        // The palette follows the info header: with a 40-byte header it starts at 54 and its 1024
        // bytes end at 1078.
        const std::size_t at = 14 + InfoSize();
        return Bytes(f.begin() + std::ptrdiff_t(at), f.begin() + std::ptrdiff_t(at + 4 * PaletteEntries));
    }
    // Blue, green, red of one palette entry.
    std::array<int, 3> Entry(int index) const
    {
        // An entry takes four bytes, of which the last is no colour and is left out. With a
        // 40-byte info header, entry 145 starts at 54 + 580 = 634.
        const std::size_t at = 14 + InfoSize() + 4 * std::size_t(index);
        return {f.at(at), f.at(at + 1), f.at(at + 2)};
    }
    // y counts from the top row; the file stores the bottom row first.
    std::uint8_t Pixel(int x, int y) const
    {
        // The leading colons reach the constant, since plain Height here is the member function.
        // Row 230 lies at the pixel offset itself, row 0 lies 230 * 168 = 38640 bytes further on.
        return f.at(PixelOffset() + std::size_t(::Height - 1 - y) * RowBytes + x);
    }
};

BmpFile ReadPicture(int frame)
{
    return BmpFile {ReadFile(AssetPath(frame, ".bmp"))};
}

std::string Describe(const Bytes& block)
{
    // This text goes into failure messages, so a block that cannot be decoded becomes part of the
    // message instead of an exception that hides the comparison.
    try {
        return DescribeRgnData(DecodeRgnData(block.data(), std::int32_t(block.size())));
    } catch (const std::exception& e) {
        return std::string("not a block: ") + e.what();
    }
}

// The parameter is the frame number, so a failing test names the picture at fault.
class FrameTest : public testing::TestWithParam<int> {
protected:
    int Frame() const { return GetParam(); }
};

TEST_P(FrameTest, OutlineMadeFromThePictureIsTheStoredBlock)
{
    TBitmap picture;
    LoadBitmapFromFile(picture, AssetPath(Frame(), ".bmp"));
    RgnDataPtr block;
    const std::int32_t length = BitmapToRgnData(&picture, block);
    const Bytes made(block.get(), block.get() + length);
    const Bytes stored = ReadFile(AssetPath(Frame(), ".rgn"));

    // The form with both ends stops at the shorter block. If one block is just the beginning of
    // the other, the reported position is the shorter length.
    const auto difference = std::mismatch(made.begin(), made.end(), stored.begin(), stored.end());
    EXPECT_TRUE(made == stored) << "first difference at byte " << (difference.first - made.begin()) << "\n"
                                << "made:   " << Describe(made) << "\n"
                                << "stored: " << Describe(stored);
}

TEST_P(FrameTest, StoredBlockIsInNormalForm)
{
    const Bytes stored = ReadFile(AssetPath(Frame(), ".rgn"));
    const RgnDataContents block = DecodeRgnData(stored.data(), std::int32_t(stored.size()));
    const RgnDataHeader& h = block.header;
    // This must stop the test, because the bounds below start from the first rectangle.
    ASSERT_FALSE(block.rects.empty());

    EXPECT_EQ(h.dwSize, 32u);
    EXPECT_EQ(h.iType, 1u);
    // A rectangle takes 16 bytes after the 32-byte header: three of them give nRgnSize 48 and a
    // file of 80 bytes.
    EXPECT_EQ(h.nRgnSize, 16 * h.nCount);
    EXPECT_EQ(stored.size(), 32 + 16 * std::size_t(h.nCount));
    EXPECT_TRUE(IsNormalForm(block.rects)) << Describe(stored);

    // Starting from a real rectangle matters: a start of all zeros would hold Left and Top at 0 or
    // below. Rectangles (10, 5, 20, 6) and (8, 6, 25, 7) give (8, 5, 25, 7).
    RgnRect bound = block.rects.front();
    for (const RgnRect& r : block.rects)
        bound = {std::min(bound.Left, r.Left), std::min(bound.Top, r.Top), std::max(bound.Right, r.Right),
                 std::max(bound.Bottom, r.Bottom)};
    EXPECT_EQ(h.rcBound, bound);
}

TEST_P(FrameTest, StoredBlockHasAtMost700Rectangles)
{
    const Bytes stored = ReadFile(AssetPath(Frame(), ".rgn"));
    EXPECT_LE(DecodeRgnData(stored.data(), std::int32_t(stored.size())).header.nCount, MaxRectangles);
}

TEST_P(FrameTest, PictureIs165By231Uncompressed8BitBottomUpWith168ByteRows)
{
    const BmpFile bmp = ReadPicture(Frame());
    // 14 + 40 bytes of headers must be there before the fields are read; the two signature bytes
    // are read without a range check.
    ASSERT_GE(bmp.f.size(), 54u);
    EXPECT_EQ(bmp.f[0], 'B');
    EXPECT_EQ(bmp.f[1], 'M');
    EXPECT_EQ(bmp.InfoSize(), 40u);
    EXPECT_EQ(bmp.Width(), Width);
    EXPECT_EQ(bmp.Height(), Height) << "a negative height would store the rows top-down";
    EXPECT_EQ(bmp.Planes(), 1u);
    EXPECT_EQ(bmp.BitCount(), 8u);
    EXPECT_EQ(bmp.Compression(), 0u) << "BI_RGB";
    // An uncompressed BMP may leave this size 0; otherwise it must be 168 * 231 = 38808.
    EXPECT_TRUE(bmp.ImageSize() == 0 || bmp.ImageSize() == std::uint32_t(RowBytes * Height)) << bmp.ImageSize();
    // The pixels fill the file to its end exactly when each row takes 168 bytes.
    EXPECT_EQ(bmp.f.size(), bmp.PixelOffset() + std::size_t(RowBytes) * Height);
}

TEST_P(FrameTest, PaletteHas256EntriesTheSameInEveryFrame)
{
    const BmpFile bmp = ReadPicture(Frame());
    // In an 8-bit picture, 0 stands for the full 256 entries.
    EXPECT_TRUE(bmp.ColoursUsed() == 0 || bmp.ColoursUsed() == PaletteEntries) << bmp.ColoursUsed();
    // The pixels must follow the palette with no gap, at 14 + 40 + 1024 = 1078.
    EXPECT_EQ(bmp.PixelOffset(), 14 + bmp.InfoSize() + 4 * PaletteEntries);
    EXPECT_TRUE(bmp.Palette() == ReadPicture(1).Palette()) << "palette differs from Rgn1's";
}

TEST_P(FrameTest, PaletteGivesTheKeyAndTheShadowTheirColours)
{
    struct Case {
        const char* name;
        int index;
        std::array<int, 3> bgr;
    };
    // The values are in file order, so the key is red 153, green 163, blue 237.
    const Case cases[] = {
        {"key", KeyIndex, {237, 163, 153}},
        {"shadow black", BlackIndex, {0, 0, 0}},
    };
    const BmpFile bmp = ReadPicture(Frame());
    for (const Case& c : cases)
        EXPECT_EQ(bmp.Entry(c.index), c.bgr) << c.name << " at index " << c.index;
}

TEST_P(FrameTest, BottomLeftPixelIsTheKey)
{
    const BmpFile bmp = ReadPicture(Frame());
    EXPECT_EQ(bmp.f.at(bmp.PixelOffset()), KeyIndex) << "first byte of the pixels";
    // Both checks read the same byte, the second through the row flip in Pixel, so they also
    // confirm that its bottom row is the first one stored.
    EXPECT_EQ(bmp.Pixel(0, Height - 1), KeyIndex);
}

TEST_P(FrameTest, ShadowIsACheckerboardOfBlackAndKeyPixels)
{
    const BmpFile bmp = ReadPicture(Frame());
    int cells = 0;
    // Rows 173 to 229 are the top rows of the cells; both loops stop one short because a cell also
    // reads the next row and column. Cells may overlap, and only those with black at the top left
    // count: a 4 × 4 checkerboard starting with black gives 5.
    for (int y = Height * 3 / 4; y < Height - 1; ++y)
        for (int x = 0; x < Width - 1; ++x)
            cells += bmp.Pixel(x, y) == BlackIndex && bmp.Pixel(x + 1, y) == KeyIndex && bmp.Pixel(x, y + 1) == KeyIndex
                     && bmp.Pixel(x + 1, y + 1) == BlackIndex;
    EXPECT_GE(cells, MinShadowCells) << "black/key 2 × 2 cells in the bottom quarter";
}

TEST_P(FrameTest, NoRowGivesMoreThan101Runs)
{
    const BmpFile bmp = ReadPicture(Frame());
    // The key comes from the picture's own corner, so this count does not depend on KeyIndex.
    const std::uint8_t key = bmp.Pixel(0, Height - 1);
    for (int y = 0; y < Height; ++y) {
        int runs = 0;
        // A run is counted at its first pixel: key, A, B, key, A gives 2, since a change between
        // two other colours starts no new run. Column 0 has no left neighbour and is tested first,
        // which keeps the read inside the row.
        for (int x = 0; x < Width; ++x)
            runs += bmp.Pixel(x, y) != key && (x == 0 || bmp.Pixel(x - 1, y) == key);
        EXPECT_LE(runs, MaxRunsPerRow) << "row " << y;
    }
}

// Range leaves out its end, so the frames are 1 to 16. The suffix Rgn7 in a test name matches the
// asset's file name.
INSTANTIATE_TEST_SUITE_P(StoredFrames, FrameTest, testing::Range(1, FrameCount + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Rgn" + std::to_string(info.param); });

} // namespace
