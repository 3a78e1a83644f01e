// Loading BMP files of every common kind. Files come from ImageMagick (when
// `convert` is installed), from our own writer, and a few are put together by
// hand; each is checked against the file's own bytes, read here independently.
#include "platform/graphics/BmpReader.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "platform/graphics/TBitmap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The message the BadData cases expect from the reader. It is compared for equality, so any change
// of wording has to be made here too.
const std::string BadBitmap = "ビットマップ画像が正しくありません";

// Multi-byte fields in a BMP file are little-endian, so the byte at the higher offset is the high
// one. Reading through at() makes an offset past the end throw instead of yielding stray memory.
std::uint32_t U16(const Bytes& f, std::size_t at)
{
    return f.at(at) | (f.at(at + 1) << 8);
}
std::uint32_t U32(const Bytes& f, std::size_t at)
{
    // U16 returns an unsigned 32-bit value, so moving the upper half up by 16 cannot overflow a
    // signed int.
    return U16(f, at) | (U16(f, at + 2) << 16);
}
// The counterpart of U32, low byte first: 0x10000 is stored as 00 00 01 00. It overwrites four
// existing bytes and never grows the file, so f must already reach at + 4.
void Put32(Bytes& f, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        f.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

// What an uncompressed file holds: its pixel values top row first, and its palette.
struct FileContent {
    int Width = 0;
    int Height = 0;
    int BitCount = 0;
    // Palette indices up to 8 bits per pixel, above that the pixel's bytes read as one
    // little-endian number.
    std::vector<std::uint32_t> Values;
    std::vector<COLORREF> Palette;
};

// Decodes with plain offset arithmetic and none of the reader's code, so a mistake in the reader
// cannot repeat itself in the expected values. It does not expand run-length data; callers must
// keep such files away from it.
FileContent ReadUncompressed(const Bytes& f)
{
    FileContent c;
    const std::uint32_t headerSize = U32(f, 14);
    // The 12-byte header has 16-bit dimensions and neither a compression nor a colour count field,
    // so both stay 0 for it.
    const bool core = headerSize == 12;
    int height = 0;
    std::uint32_t compression = 0, coloursUsed = 0;
    if (core) {
        c.Width = static_cast<std::int16_t>(U16(f, 18));
        height = static_cast<std::int16_t>(U16(f, 20));
        c.BitCount = static_cast<int>(U16(f, 24));
    } else {
        c.Width = static_cast<std::int32_t>(U32(f, 18));
        height = static_cast<std::int32_t>(U32(f, 22));
        c.BitCount = static_cast<int>(U16(f, 28));
        compression = U32(f, 30);
        coloursUsed = U32(f, 46);
    }
    // The sign of the height only tells the row order, and is looked at again when the rows are
    // located.
    c.Height = std::abs(height);
    // Only a 40-byte header has its three 4-byte masks behind it, between header and palette.
    // Longer headers hold them inside their own size.
    const std::size_t masks = headerSize == 40 && compression == 3 ? 12 : 0;
    // Palette entries are three bytes after the short header and four after the others, where the
    // last byte is ignored here.
    const std::size_t entrySize = core ? 3 : 4;
    // Above 8 bits there is no palette to read. A colour count of 0 stands for the full table, so
    // a 4-bit file then has 1 << 4 = 16 entries.
    const std::size_t entries = c.BitCount > 8 ? 0 : coloursUsed != 0 ? coloursUsed : 1u << c.BitCount;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = 14 + headerSize + masks + i * entrySize;
        // The file stores blue, green, red, while RGB takes red first.
        c.Palette.push_back(RGB(f.at(at + 2), f.at(at + 1), f.at(at)));
    }
    // Rows are padded to a multiple of four bytes. Seven pixels of 24 bits are 168 bits: (168 +
    // 31) / 32 = 6 words, so 24 bytes, of which 21 hold pixels.
    const std::size_t rowBytes = (static_cast<std::size_t>(c.Width) * c.BitCount + 31) / 32 * 4;
    for (int y = 0; y < c.Height; ++y) {
        // A positive height means the bottom row comes first, so in a file of 5 rows picture row 0
        // is file row 4. With a negative height the two orders agree.
        const std::size_t fileRow = height < 0 ? y : c.Height - 1 - y;
        const std::size_t row = U32(f, 10) + fileRow * rowBytes;
        for (int x = 0; x < c.Width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * c.BitCount;
            std::uint32_t v = 0;
            if (c.BitCount < 8) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 gives a shift of 4
                // and x = 1 has bit = 4, so a shift of 0.
                const int shift = 8 - c.BitCount - static_cast<int>(bit % 8);
                v = (f.at(row + bit / 8) >> shift) & ((1u << c.BitCount) - 1);
            } else {
                // Starts at the pixel's last byte, so the first byte in the file ends up lowest:
                // blue, green, red become 0xRRGGBB.
                for (int i = c.BitCount / 8 - 1; i >= 0; --i)
                    v = (v << 8) | f.at(row + bit / 8 + i);
            }
            c.Values.push_back(v);
        }
    }
    return c;
}

// Lists the pixels in the order of FileContent::Values, top row first, so the two vectors compare
// directly. Mask removes bits a caller does not want to compare.
std::vector<std::uint32_t> ValuesOf(const TBitmap& b, std::uint32_t Mask = 0xFFFFFFFFu)
{
    std::vector<std::uint32_t> values;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            values.push_back(b.PixelValue(x, y) & Mask);
    return values;
}

// Same order as Picture::Colours, but with each pixel's colour instead of its stored value.
std::vector<COLORREF> ColoursOf(const TBitmap& b)
{
    std::vector<COLORREF> colours;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            colours.push_back(b.PixelColor(x, y));
    return colours;
}

// Goes through the bitmap's entries, not the file's: a bitmap may have more than the file
// supplied, and those extra ones must be black.
void ExpectPalette(const TBitmap& b, const std::vector<COLORREF>& palette)
{
    for (int i = 0; i < b.PaletteCount(); ++i) {
        const TRGBQuad q = b.PaletteEntry(i);
        const COLORREF expected = i < static_cast<int>(palette.size()) ? palette[i] : 0;
        EXPECT_EQ(RGB(q.Red, q.Green, q.Blue), expected) << "palette entry " << i;
    }
}

Bytes Saved(const TBitmap& b)
{
    TMemoryStream stream;
    b.SaveToStream(stream);
    return stream.Bytes();
}

// Hands back the bitmap it was given, so a load can stand inside another call such as ValuesOf.
// Exceptions of the reader pass through, which BadData relies on.
TBitmap& Loaded(TBitmap& b, const Bytes& f)
{
    TMemoryStream stream(f);
    b.LoadFromStream(stream);
    return b;
}

// A source picture for ImageMagick, left to right and top to bottom.
struct Picture {
    int Width;
    int Height;
    std::vector<COLORREF> Colours;
};

Picture BlackAndWhite()
{
    // Two colours for the one-bit formats. Five pixels per row end in the middle of a byte, so the
    // row padding is exercised as well.
    const COLORREF k = RGB(0, 0, 0), w = RGB(255, 255, 255);
    return {5, 3, {k, w, k, k, w, w, w, k, w, k, k, k, w, w, w}};
}

Picture FewColours()
{
    // Seven different colours: too many for one bit, few enough for four.
    const COLORREF r = RGB(255, 0, 0), g = RGB(0, 255, 0), b = RGB(0, 0, 255), w = RGB(255, 255, 255), k = RGB(0, 0, 0),
                   o = RGB(10, 20, 30), p = RGB(200, 100, 50);
    return {5, 3, {r, g, b, w, k, o, p, r, g, b, k, w, o, p, r}};
}

// 35 different colours: more than fit four bits.
Picture ManyColours()
{
    // The largest values are 6 * 40 = 240, 4 * 60 = 240 and, for blue, 255 down to 255 - 10 * 20 =
    // 55, so no channel leaves its byte. Red and green alone make each pixel unique, which exposes
    // swapped rows or columns.
    Picture p {7, 5, {}};
    for (int y = 0; y < p.Height; ++y)
        for (int x = 0; x < p.Width; ++x)
            p.Colours.push_back(RGB(x * 40, y * 60, 255 - (x + y) * 20));
    return p;
}

// Writes the text form of PPM. The channels are cast to int because a byte would be printed as a
// character. The stream closes on return, so the file is complete before convert opens it.
void WritePpm(const fs::path& Path, const Picture& P)
{
    std::ofstream out(Path);
    out << "P3\n" << P.Width << ' ' << P.Height << "\n255\n";
    for (const COLORREF c : P.Colours)
        out << int(GetRValue(c)) << ' ' << int(GetGValue(c)) << ' ' << int(GetBValue(c)) << '\n';
}

// The shell's own lookup exits with 0 when the command is found; tests that need convert skip
// themselves otherwise.
bool ConvertInstalled()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

// Gives each test a directory of its own, so that the fixed file names used by Convert cannot
// collide between tests or parallel runs.
class BmpFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real directory name only after the call.
        std::string pattern = (fs::path(testing::TempDir()) / "bmpio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        FDir = pattern;
    }
    void TearDown() override { fs::remove_all(FDir); }

    // Runs convert on the picture; Output names the coder and file, as "BMP3:out.bmp".
    fs::path Convert(const Picture& Source, const std::string& Options, const std::string& Coder)
    {
        // The names are fixed, so a second conversion within one test overwrites the first one's
        // files.
        const fs::path input = FDir / "in.ppm";
        const fs::path output = FDir / "out.bmp";
        WritePpm(input, Source);
        // The paths are quoted for the shell, but Options is not, so that it splits into separate
        // arguments. Coder goes inside the quotes because it is a prefix of the output name.
        const std::string command =
            "convert '" + input.string() + "' " + Options + " '" + Coder + output.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return output;
    }

    fs::path FDir;
};

// One conversion and what loading its result must give. Options and Coder are passed to Convert as
// they stand, so Coder includes its colon.
struct MagickCase {
    const char* Name;
    Picture (*Source)();
    const char* Options;
    const char* Coder;
    TPixelFormat Format;
    bool Uncompressed; // its pixel values can be read straight from the file
    // False where the format has too few bits per channel: five bits know only 32 levels, so the
    // source colours cannot come back exactly.
    bool ExactColours;
};

// GoogleTest finds this overload by the argument's type and prints the name in its reports instead
// of the struct's raw bytes.
void PrintTo(const MagickCase& c, std::ostream* os)
{
    *os << c.Name;
}

class MagickFiles : public BmpFiles, public testing::WithParamInterface<MagickCase> {};

// Compares the loaded bitmap with two independent sources: the stored values with the file's
// bytes, and the colours with the picture given to convert.
TEST_P(MagickFiles, LoadInTheirOwnFormatWithTheirValues)
{
    if (!ConvertInstalled())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const MagickCase& c = GetParam();
    const Picture source = c.Source();
    const fs::path file = Convert(source, c.Options, c.Coder);
    const Bytes bytes = ReadFileBytes(file.string());

    TBitmap b;
    LoadBitmapFromFile(b, file.string());
    // Format and size are asserted, not just expected, since comparing pixels means nothing once
    // one of them is wrong.
    ASSERT_EQ(b.PixelFormat(), c.Format);
    ASSERT_EQ(b.Width(), source.Width);
    ASSERT_EQ(b.Height(), source.Height);
    if (c.Uncompressed) {
        const FileContent content = ReadUncompressed(bytes);
        // Whether X holds alpha depends on the header; the colour part must match.
        const std::uint32_t mask = content.BitCount == 32 ? 0x00FFFFFFu : 0xFFFFFFFFu;
        std::vector<std::uint32_t> expected = content.Values;
        for (std::uint32_t& v : expected)
            v &= mask;
        EXPECT_EQ(ValuesOf(b, mask), expected);
        if (b.PaletteCount() != 0) {
            ExpectPalette(b, content.Palette);
        }
    }
    // For the run-length row this is the only check of the pixels, as ReadUncompressed cannot
    // decode its file.
    if (c.ExactColours) {
        EXPECT_EQ(ColoursOf(b), source.Colours);
    }
}

// The BMP2 rows bring the short header with three-byte palette entries. The 5-5-5 row expects
// pf15bit although such a file states 16 bits per pixel: the masks decide.
INSTANTIATE_TEST_SUITE_P(
    BmpReader, MagickFiles,
    testing::Values(
        MagickCase {"Bilevel", BlackAndWhite, "-type bilevel", "BMP3:", pf1bit, true, true},
        MagickCase {"Palette4", FewColours, "-type palette", "BMP3:", pf4bit, true, true},
        MagickCase {"Palette8", ManyColours, "-type palette -compress none", "BMP3:", pf8bit, true, true},
        MagickCase {"Palette8ByDefine", ManyColours, "-type palette -compress none -depth 8 -define bmp:format=bmp3",
                    "BMP:", pf8bit, true, true},
        MagickCase {"Rle8", ManyColours, "-type palette -compress RLE", "BMP3:", pf8bit, false, true},
        MagickCase {"Rgb24", ManyColours, "-type truecolor", "BMP3:", pf24bit, true, true},
        MagickCase {"Rgb24V5Header", ManyColours, "-type truecolor", "BMP:", pf24bit, true, true},
        MagickCase {"Rgb565", ManyColours, "-define bmp:subtype=RGB565", "BMP:", pf16bit, true, false},
        MagickCase {"Rgb555", ManyColours, "-define bmp:subtype=RGB555", "BMP:", pf15bit, true, false},
        MagickCase {"Rgb32", ManyColours, "-alpha on -define bmp3:alpha=true", "BMP3:", pf32bit, true, true},
        MagickCase {"Argb32Bitfields", ManyColours, "-alpha on", "BMP:", pf32bit, true, true},
        MagickCase {"Os2Bilevel", BlackAndWhite, "-type bilevel", "BMP2:", pf1bit, true, true},
        MagickCase {"Os2Palette4", FewColours, "-type palette", "BMP2:", pf4bit, true, true},
        MagickCase {"Os2Rgb24", ManyColours, "-type truecolor", "BMP2:", pf24bit, true, true}),
    TRowName());

// Compares all 32 bits, where the table above masks the top byte off. Half-transparent alpha makes
// a fourth byte that was cleared or forced to 255 show up.
TEST_F(BmpFiles, AlphaOfABitfieldsFileIsKeptInTheFourthByte)
{
    if (!ConvertInstalled())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    const fs::path file = Convert(ManyColours(), "-alpha set -channel A -evaluate set 50% +channel", "BMP:");
    TBitmap b;
    b.LoadFromFile(file.string());
    ASSERT_EQ(b.PixelFormat(), pf32bit);
    EXPECT_EQ(ValuesOf(b), ReadUncompressed(ReadFileBytes(file.string())).Values);
}

// Deterministic pixel values that fit Bits bits.
std::vector<std::uint32_t> Scrambled(int Count, int Bits)
{
    // A linear congruential generator whose unsigned arithmetic wraps by definition, giving the
    // same values on each run. The low 8 bits of the state are dropped because they repeat after
    // short periods. 32 bits need their own branch, since 1u << 32 is undefined.
    std::vector<std::uint32_t> values;
    std::uint32_t state = 12345;
    for (int i = 0; i < Count; ++i) {
        state = state * 1103515245u + 12345u;
        values.push_back(Bits == 32 ? (state >> 8) : (state >> 8) & ((1u << Bits) - 1));
    }
    return values;
}

// ValueBits limits the test values to what a pixel of Format can hold. The 32-bit row uses 24, so
// its fourth byte stays zero.
struct WrittenCase {
    const char* Name;
    TPixelFormat Format;
    int ValueBits;
};

void PrintTo(const WrittenCase& c, std::ostream* os)
{
    *os << c.Name;
}

class OwnFiles : public testing::TestWithParam<WrittenCase> {};

// Saves a bitmap and loads it again, comparing stored values rather than colours: a reader that
// merged equal palette entries would keep the colours but change the indices.
TEST_P(OwnFiles, ReadBackEqual)
{
    const WrittenCase& c = GetParam();
    TBitmap written;
    written.SetPixelFormat(c.Format);
    written.SetSize(7, 5);
    const std::vector<std::uint32_t> values = Scrambled(35, c.ValueBits);
    // 35 values fill the 7 x 5 picture row by row: i = 8 lands at x = 1, y = 1.
    for (int i = 0; i < 35; ++i)
        written.SetPixelValue(i % 7, i / 7, values[i]);
    // Entries 1 and 3 share a colour, so only kept indices tell them apart.
    for (int i = 0; i < written.PaletteCount(); ++i)
        written.SetPaletteEntry(i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7, 0});
    if (written.PaletteCount() != 0)
        written.SetPaletteEntry(3, written.PaletteEntry(1));

    TBitmap read;
    Loaded(read, Saved(written));
    EXPECT_EQ(read.PixelFormat(), c.Format);
    EXPECT_EQ(ValuesOf(read), ValuesOf(written));
    // A file holds the entries its pixels can name; the rest come back black.
    const int named = c.Format == pf1bit ? 2 : c.Format == pf4bit ? 16 : c.Format == pf8bit ? 256 : 0;
    for (int i = 0; i < read.PaletteCount(); ++i)
        EXPECT_EQ(read.PaletteEntry(i), i < named ? written.PaletteEntry(i) : TRGBQuad {}) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(BmpReader, OwnFiles,
                         testing::Values(WrittenCase {"OneBit", pf1bit, 1}, WrittenCase {"FourBit", pf4bit, 4},
                                         WrittenCase {"EightBit", pf8bit, 8}, WrittenCase {"FifteenBit", pf15bit, 15},
                                         WrittenCase {"SixteenBit", pf16bit, 16},
                                         WrittenCase {"TwentyFourBit", pf24bit, 24},
                                         WrittenCase {"ThirtyTwoBit", pf32bit, 24}),
                         TRowName());

// Turns a saved bottom-up file into a top-down one and expects the same picture. The nine values
// 0, 20 to 160 all differ, so a flipped result cannot pass.
TEST(BmpReader, TopDownRowsLoadTheRightWayUp)
{
    TBitmap written;
    written.SetPixelFormat(pf8bit);
    written.SetSize(3, 3);
    for (int i = 0; i < 9; ++i)
        written.SetPixelValue(i % 3, i / 3, static_cast<std::uint32_t>(i * 20));
    Bytes f = Saved(written);
    // Same rows, stored top row first, which a negative height announces.
    const std::size_t off = U32(f, 10), row = 4;
    // Three one-byte pixels are padded to four bytes, so row y starts at off + 4 * y. Copying in
    // picture order reverses what the writer stored.
    for (int y = 0; y < 3; ++y)
        std::copy(written.ScanLine(y), written.ScanLine(y) + row, f.begin() + off + y * row);
    // Offset 22 is the height field; -3 goes in as two's complement, 0xFFFFFFFD.
    Put32(f, 22, static_cast<std::uint32_t>(-3));

    TBitmap read;
    EXPECT_EQ(ValuesOf(Loaded(read, f)), ValuesOf(written));
}

// A 6 x 2 four-bit file in run-length form; by default its bottom row is a
// run of 1,2,1,2,1,2 and its top row 3..8 given literally (padded to a word).
Bytes Rle4File(const Bytes& data = {6, 0x12, 0, 0, 0, 6, 0x34, 0x56, 0x78, 0, 0, 1})
{
    // File header, info header and 16 palette entries: 14 + 40 + 64 = 118 bytes. The run-length
    // codes are appended last, because f.size() serves as the pixel data offset before that.
    Bytes f(14 + 40 + 16 * 4);
    f[0] = 'B';
    f[1] = 'M';
    Put32(f, 2, static_cast<std::uint32_t>(f.size() + data.size()));
    Put32(f, 10, static_cast<std::uint32_t>(f.size()));
    Put32(f, 14, 40);
    Put32(f, 18, 6);
    Put32(f, 22, 2);
    f[26] = 1;
    f[28] = 4;
    Put32(f, 30, 2); // BI_RLE4
    Put32(f, 34, static_cast<std::uint32_t>(data.size()));
    Put32(f, 46, 16);
    // Entry i has blue 16 * i and red 255 - 16 * i, so each entry is distinct; entry 2 is blue 32,
    // red 223.
    for (int i = 0; i < 16; ++i) {
        f[54 + 4 * i] = static_cast<std::uint8_t>(16 * i);
        f[54 + 4 * i + 2] = static_cast<std::uint8_t>(255 - 16 * i);
    }
    f.insert(f.end(), data.begin(), data.end());
    return f;
}

// The codes describe the bottom row first, while ValuesOf starts at the top, so the literal 3 to 8
// leads the expected list.
TEST(BmpReader, Rle4KeepsItsIndices)
{
    TBitmap read;
    Loaded(read, Rle4File());
    EXPECT_EQ(read.PixelFormat(), pf4bit);
    EXPECT_EQ(ValuesOf(read), (std::vector<std::uint32_t> {3, 4, 5, 6, 7, 8, 1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(read.PaletteEntry(2), (TRGBQuad {32, 0, 223, 0}));
}

TEST(BmpReader, RlePixelsTheCodesSkipAreIndexZero)
{
    // A jump over most of the bottom row and the start of the top row, then two pixels.
    TBitmap read;
    // 0, 2, 5, 1 moves five pixels right and one row up, to x = 5 in the top row. 1, 0x90 writes a
    // single pixel of index 9 there, and 0, 1 ends the bitmap.
    Loaded(read, Rle4File({0, 2, 5, 1, 1, 0x90, 0, 1}));
    EXPECT_EQ(ValuesOf(read), (std::vector<std::uint32_t> {0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0}));
}

TEST(BmpReader, RleRowsMayFillTheirPaddingWhichIsDropped)
{
    // Six pixels wide, four-bit: a row's four bytes hold eight pixels.
    TBitmap read;
    // Each run is 8 long: the first six pixels are kept and the last two fall into the padding. A
    // run of 9 is an error, as BadData checks.
    Loaded(read, Rle4File({8, 0x12, 0, 0, 8, 0x34, 0, 1}));
    EXPECT_EQ(ValuesOf(read), (std::vector<std::uint32_t> {3, 4, 3, 4, 3, 4, 1, 2, 1, 2, 1, 2}));
}

// Two files stand back to back in one stream. The second load works only if the first stops
// exactly at its own end.
TEST(BmpReader, AStreamIsReadOnlyAsFarAsTheFileHeaderSays)
{
    TBitmap first, second;
    first.SetPixelFormat(pf24bit);
    first.SetSize(2, 1);
    second.SetPixelFormat(pf8bit);
    second.SetSize(3, 2);
    TMemoryStream stream;
    first.SaveToStream(stream);
    second.SaveToStream(stream);
    // Saving left the position at the end, so it has to go back before the first load.
    stream.SetPosition(0);

    TBitmap a, b;
    a.LoadFromStream(stream);
    b.LoadFromStream(stream);
    EXPECT_EQ(a.PixelFormat(), pf24bit);
    EXPECT_EQ(b.PixelFormat(), pf8bit);
    EXPECT_EQ(stream.Position(), stream.Size());
}

// The base for the damaged files: four pixels of three bytes make 12-byte rows without padding,
// and there is no palette, so pixel data may follow the headers directly.
Bytes Small24BitFile()
{
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(4, 4);
    return Saved(b);
}

Bytes Patched(std::size_t At, std::uint8_t Value)
{
    Bytes f = Small24BitFile();
    f.at(At) = Value;
    return f;
}

Bytes Truncated(std::size_t Size)
{
    Bytes f = Small24BitFile();
    f.resize(Size);
    return f;
}

// Without its last bytes, the headers' sizes left as they were.
Bytes CutShort(Bytes f, std::size_t Count)
{
    // Count must not exceed the size, or the unsigned subtraction wraps to a huge length.
    f.resize(f.size() - Count);
    return f;
}

// Works on its own copy, so table rows can damage one helper's file in different ways.
Bytes Patched32(Bytes f, std::size_t At, std::uint32_t Value)
{
    Put32(f, At, Value);
    return f;
}

// Rows of three pixels take four bytes, so the file ends in 8 bytes of pixels, preceded by a
// 256-entry palette. PaletteCutShort counts on both.
Bytes Small8BitFile()
{
    TBitmap b;
    b.SetPixelFormat(pf8bit);
    b.SetSize(3, 2);
    return Saved(b);
}

// A 16-bit 5-6-5 file: a 40-byte header with its three masks after it.
Bytes BitfieldsFile()
{
    // Two pixels of two bytes fill a row of four exactly. The pixels stay zero, as only the
    // headers matter to the case using this file.
    const int width = 2, height = 2, rowBytes = 4;
    Bytes f(14 + 40 + 12 + rowBytes * height);
    f[0] = 'B';
    f[1] = 'M';
    Put32(f, 2, static_cast<std::uint32_t>(f.size()));
    Put32(f, 10, 14 + 40 + 12);
    Put32(f, 14, 40);
    Put32(f, 18, width);
    Put32(f, 22, height);
    f[26] = 1;
    f[28] = 16;
    Put32(f, 30, 3); // BI_BITFIELDS
    Put32(f, 54, 0xF800);
    Put32(f, 58, 0x07E0);
    Put32(f, 62, 0x001F);
    return f;
}

// Run-length data said to start two bytes before the end of the colour
// table, whose last entry ends in the end-of-bitmap code (0, 1).
Bytes RleFromThePalette()
{
    // The planted code is a complete, valid end of bitmap, so decoding from there would succeed.
    // The load can therefore only fail because the offset, 118 - 2 = 116, lies inside the palette.
    Bytes f = Rle4File();
    const std::size_t end = 14 + 40 + 16 * 4;
    f.at(end - 2) = 0;
    f.at(end - 1) = 1;
    Put32(f, 10, static_cast<std::uint32_t>(end - 2));
    return f;
}

struct BadCase {
    const char* Name;
    Bytes File;
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.Name;
}

class BadData : public testing::TestWithParam<BadCase> {};

// Passes only for EInvalidGraphic with the expected message. Any other exception leaves the test
// body and GoogleTest reports it as a failure.
TEST_P(BadData, IsAnInvalidGraphic)
{
    TBitmap b;
    try {
        Loaded(b, GetParam().File);
        FAIL() << "loaded";
    } catch (const EInvalidGraphic& e) {
        EXPECT_EQ(e.Message(), BadBitmap);
    }
}

// Each row damages one thing in a file that otherwise follows the format. 0xFFFFFFFC is a width of
// -4, 0xFFFFFFFE a height of -2. PaletteCutShort drops the 8 pixel bytes and half of the 1024
// palette bytes. A run or literal of 9 exceeds the 8 pixels a padded row holds, and 0, 2, 0, 5
// jumps five rows up in a picture of two.
INSTANTIATE_TEST_SUITE_P(
    BmpReader, BadData,
    testing::Values(BadCase {"NoData", {}}, BadCase {"NotABitmap", Bytes(64, 'x')},
                    BadCase {"HeaderCutShort", Truncated(20)}, BadCase {"UnknownBitCount", Patched(28, 7)},
                    BadCase {"UnknownHeaderSize", Patched(14, 5)},
                    BadCase {"PixelDataCutShort", CutShort(Small24BitFile(), 1)},
                    BadCase {"PixelDataOffsetPastTheEnd", Patched32(Small24BitFile(), 10, 0x10000)},
                    BadCase {"PixelDataAtTheFileHeader", Patched32(Small24BitFile(), 10, 0)},
                    BadCase {"PixelDataInsideTheInfoHeader", Patched32(Small24BitFile(), 10, 14 + 20)},
                    BadCase {"PixelDataOneByteBeforeTheHeadersEnd", Patched32(Small24BitFile(), 10, 14 + 40 - 1)},
                    BadCase {"PixelDataInsideTheMasks", Patched32(BitfieldsFile(), 10, 14 + 40 + 4)},
                    BadCase {"PixelDataInsideThePalette", Patched32(Small8BitFile(), 10, 14 + 40 + 255 * 4)},
                    BadCase {"RleDataInsideThePalette", RleFromThePalette()},
                    BadCase {"PaletteCutShort", CutShort(Small8BitFile(), 8 + 512)},
                    BadCase {"NegativeWidth", Patched32(Small24BitFile(), 18, 0xFFFFFFFCu)},
                    BadCase {"RunLengthWithTopDownRows", Patched32(Rle4File(), 22, 0xFFFFFFFEu)},
                    BadCase {"RleWithoutItsEndCode", Rle4File({6, 0x12, 0, 0, 0, 6, 0x34, 0x56, 0x78, 0})},
                    BadCase {"RleLiteralCutShort", Rle4File({0, 6, 0x34})},
                    BadCase {"RleRunPastTheRowsPadding", Rle4File({9, 0x12, 0, 1})},
                    BadCase {"RleLiteralPastTheRowsPadding", Rle4File({0, 9, 0x12, 0x34, 0x56, 0x78, 0x90, 0, 0, 1})},
                    BadCase {"RleJumpPastTheLastRow", Rle4File({0, 2, 0, 5, 0, 1})},
                    BadCase {"RleJumpPastTheRow", Rle4File({0, 2, 9, 0, 0, 1})},
                    BadCase {"RlePixelsAfterTheLastRow", Rle4File({0, 0, 0, 0, 2, 0x11, 0, 1})},
                    BadCase {"RleDataPastTheFile", CutShort(Rle4File(), 2)}),
    TRowName());

} // namespace
