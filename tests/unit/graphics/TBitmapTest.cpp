/*
 * Exercises a bitmap class through its pixel values, its raw row memory and its palette. Filled
 * builds a picture from stored values. Values reads them back through the pixel interface, while
 * RowBytes looks at the memory behind it, so packing can be checked apart from reading and
 * writing. The tests cover size limits, resizing, row layout, conversion between pixel formats and
 * assignment. Two table-driven suites, Layout and RoundTrip, run one body over many formats.
 */
#include "platform/graphics/TBitmap.h"

#include "platform/base/Exception.h"
#include "platform/graphics/TBrush.h"

#include <gtest/gtest.h>

#include <vector>
#include "tests/support/NamedRows.h"

namespace {

// Copies one row including its padding bytes. The two pointers select the vector's iterator-range
// constructor.
std::vector<std::uint8_t> RowBytes(const TBitmap& b, int y)
{
    return {b.ScanLine(y), b.ScanLine(y) + b.BytesPerRow()};
}

// Lists pixels left to right from the top row, the order Filled takes them in, so the two lists
// can be compared directly.
std::vector<std::uint32_t> Values(const TBitmap& b)
{
    std::vector<std::uint32_t> values;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            values.push_back(b.PixelValue(x, y));
    return values;
}

// A bitmap of Format whose pixels hold Stored, Width to a row.
std::unique_ptr<TBitmap> Filled(TPixelFormat Format, int Width, const std::vector<std::uint32_t>& Stored)
{
    // Width must be above zero and divide the number of values. Four values at Width 2 make a 2x2
    // picture, and value 3 lands at x = 3 % 2 = 1, y = 3 / 2 = 1.
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(Format);
    b->SetSize(Width, static_cast<int>(Stored.size()) / Width);
    for (std::size_t i = 0; i < Stored.size(); ++i)
        b->SetPixelValue(static_cast<int>(i) % Width, static_cast<int>(i) / Width, Stored[i]);
    return b;
}

struct SizeCase {
    const char* Name;
    TPixelFormat Format;
    int Width, Height;
};

// Each is refused before any pixel is allocated, and the picture stays.
TEST(TBitmap, SizesBeyondTheLimitsAreOutOfMemory)
{
    // In the first row, 536870913 pixels of 4 bytes need 2147483652 bytes, just past the int
    // maximum of 2147483647. The 20000 by 20000 picture needs 1200000000 bytes, which does fit an
    // int, so it takes a limit and not an overflow check to refuse it.
    const SizeCase cases[] = {
        {"RowWhoseOffsetsOverflowInt", pf32bit, 536870913, 1},
        {"ColumnOfIntMaxRows", pf32bit, 1, 2147483647},
        {"SideBeyondTheLimit", pf1bit, TBitmap::MaxSide + 1, 1},
        {"TwentyThousandSquared", pf24bit, 20000, 20000},
        {"BothSidesAtTheLimitButTooManyBytes", pf32bit, TBitmap::MaxSide, TBitmap::MaxSide},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.Format);
        // Gives the bitmap a known size, so that the checks after the refusal can tell whether it
        // was kept.
        bitmap.SetSize(3, 2);
        try {
            bitmap.SetSize(c.Width, c.Height);
            // ADD_FAILURE does not leave the test, so the size checks and the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const EOutOfMemory& e) {
            EXPECT_STREQ(e.what(), "メモリが不足しています");
        }
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
    }
}

TEST(TBitmap, SizesAtTheLimitsAreMade)
{
    // A 32-bit row at MaxSide takes 4 * MaxSide bytes, so dividing MaxPixelBytes by that gives the
    // largest number of whole rows that fits.
    const SizeCase cases[] = {
        {"LongestRow", pf32bit, TBitmap::MaxSide, 1},
        {"TallestColumn", pf8bit, 1, TBitmap::MaxSide},
        {"AllTheBytes", pf32bit, TBitmap::MaxSide, int(TBitmap::MaxPixelBytes / (4 * TBitmap::MaxSide))},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        bitmap.SetPixelFormat(c.Format);
        bitmap.SetSize(c.Width, c.Height);
        // The last pixel of the last row lies at the far end of the storage, so it shows that the
        // full size was really made.
        bitmap.SetPixelValue(c.Width - 1, c.Height - 1, 7);
        EXPECT_EQ(bitmap.PixelValue(c.Width - 1, c.Height - 1), 7u);
    }
}

TEST(TBitmap, EmptyMeansNoPictureNotZeroSize)
{
    TBitmap b;
    EXPECT_TRUE(b.Empty());
    // A picture with no columns still counts as a picture and keeps its height of 5. Assigning
    // null is what takes the picture away.
    b.SetSize(0, 5);
    EXPECT_FALSE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 5);
    b.Assign(nullptr);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Height(), 0);
}

TEST(TBitmap, ResizingKeepsFormatAndOverlapAndWhitensNewPixels)
{
    auto b = Filled(pf8bit, 2, {3, 4, 5, 6});
    // Goes from 2x2 to 3x1, so one side grows while the other shrinks. Row 0 keeps 3 and 4, the
    // row with 5 and 6 goes, and the new pixel gets index 15, white in the palette.
    b->SetSize(3, 1);
    EXPECT_EQ(b->PixelFormat(), pf8bit);
    EXPECT_EQ(Values(*b), (std::vector<std::uint32_t> {3, 4, 15}));
    EXPECT_EQ(b->PixelColor(2, 0), RGB(255, 255, 255));
}

// Growing keeps the overlap and whitens the rest, in every format's packing;
// shrinking keeps the overlap alone.
TEST(TBitmap, ResizingKeepsTheOverlapInEveryFormat)
{
    struct ResizeCase {
        const char* Name;
        TPixelFormat Format;
        int Width, Height;
    };
    const ResizeCase cases[] = {
        {"OneBitGrows", pf1bit, 11, 3},     {"FourBitGrows", pf4bit, 5, 3},     {"EightBitShrinks", pf8bit, 1, 1},
        {"SixteenBitGrows", pf16bit, 3, 4}, {"TrueColourGrows", pf24bit, 4, 3},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The values 0 and 1 fit even the one-bit format, so one pattern serves all the cases.
        auto b = Filled(c.Format, 2, {1, 0, 0, 1});
        // White is stored as a different number in different formats, so it is read from the pixel
        // added when a one-pixel bitmap grows to two.
        const std::uint32_t white = [&] {
            auto probe = Filled(c.Format, 1, {0});
            probe->SetSize(2, 1);
            return probe->PixelValue(1, 0);
        }();
        b->SetSize(c.Width, c.Height);
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                // The old picture is 1, 0 over 0, 1, so inside the 2x2 overlap a pixel is 1
                // exactly where x equals y.
                const std::uint32_t expected = x < 2 && y < 2 ? (x == y ? 1u : 0u) : white;
                EXPECT_EQ(b->PixelValue(x, y), expected) << x << "," << y;
            }
    }
}

// Pairs the stored values of one row with the exact bytes expected in memory, padding included.
struct LayoutCase {
    const char* Name;
    TPixelFormat Format;
    std::vector<std::uint32_t> Row; // stored values, one row
    std::vector<std::uint8_t> Bytes;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, RowBytesAreBmpRowsPaddedToFour)
{
    const LayoutCase& c = GetParam();
    auto b = Filled(c.Format, static_cast<int>(c.Row.size()), c.Row);
    EXPECT_EQ(RowBytes(*b, 0), c.Bytes);
}

// In the one-bit row the first eight pixels form 10110000, or 0xB0. The ninth opens a new byte as
// 0x80, and two zero bytes pad the row to four. In the four-bit row A and 3 share the byte 0xA3.
INSTANTIATE_TEST_SUITE_P(
    TBitmap, Layout,
    testing::Values(LayoutCase {"OneBitMsbFirst", pf1bit, {1, 0, 1, 1, 0, 0, 0, 0, 1}, {0xB0, 0x80, 0, 0}},
                    LayoutCase {"FourBitHighNibbleFirst", pf4bit, {0xA, 0x3, 0xF}, {0xA3, 0xF0, 0, 0}},
                    LayoutCase {"EightBit", pf8bit, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0}},
                    LayoutCase {"FifteenBitLittleEndian", pf15bit, {0x7C01}, {0x01, 0x7C, 0, 0}},
                    LayoutCase {"SixteenBitLittleEndian",
                                pf16bit,
                                {0x07E0, 0xF800, 0x001F},
                                {0xE0, 0x07, 0x00, 0xF8, 0x1F, 0, 0, 0}},
                    LayoutCase {"TwentyFourBitBgr", pf24bit, {0x010203, 0x0A0B0C}, {3, 2, 1, 0x0C, 0x0B, 0x0A, 0, 0}},
                    LayoutCase {"ThirtyTwoBitBgrx", pf32bit, {0x00010203}, {3, 2, 1, 0}}),
    TRowName());

TEST(TBitmap, ColoursMapToTheStoredLayout)
{
    TBitmap b;
    b.SetPixelFormat(pf16bit);
    b.SetSize(1, 1);
    b.SetPixelColor(0, 0, RGB(0xFF, 0x04, 0x08)); // 31, 1, 1 in 5-6-5
    // 31, 1 and 1 pack as 0xF800 + 0x20 + 1 = 0xF821, stored low byte first.
    EXPECT_EQ(RowBytes(b, 0), (std::vector<std::uint8_t> {0x21, 0xF8, 0, 0}));
    b.SetPixelFormat(pf24bit);
    b.SetPixelColor(0, 0, RGB(1, 2, 3));
    EXPECT_EQ(RowBytes(b, 0), (std::vector<std::uint8_t> {3, 2, 1, 0}));
}

TEST(TBitmap, RowZeroIsTheTopRowAndRowsFollowEachOther)
{
    auto b = Filled(pf8bit, 3, {7, 7, 7, 9, 9, 9});
    EXPECT_EQ(b->ScanLine(0)[0], 7);
    // The step between rows is positive, so rows run downwards in memory with nothing between
    // them.
    EXPECT_EQ(b->ScanLine(1) - b->ScanLine(0), b->BytesPerRow());
    // The bitmap has two rows, so 2 is the first index past the end.
    EXPECT_THROW(b->ScanLine(2), EInvalidGraphic);
}

// Stored is laid out two pixels to a row, so its count must be even.
struct RoundTripCase {
    const char* Name;
    TPixelFormat From;
    TPixelFormat Via;
    std::vector<std::uint32_t> Stored;
};

void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ValuesAndPaletteSurvive)
{
    const RoundTripCase& c = GetParam();
    auto b = Filled(c.From, 2, c.Stored);
    // Taken before the first conversion, because the detour may go through a format that has no
    // palette.
    const TPaletteEntries palette = b->Palette();
    b->SetPixelFormat(c.Via);
    EXPECT_EQ(b->PixelFormat(), c.Via);
    b->SetPixelFormat(c.From);
    // Compares whole stored values, so the device format's top byte, such as 0xAB, must come back
    // as well as the colour.
    EXPECT_EQ(Values(*b), c.Stored);
    EXPECT_EQ(b->Palette(), palette);
}

// Indexed cases use standard-palette indices whose colour appears nowhere earlier.
INSTANTIATE_TEST_SUITE_P(
    TBitmap, RoundTrip,
    testing::Values(RoundTripCase {"TrueColourThrough32", pf24bit, pf32bit, {0x123456, 0xFFFFFF, 0, 0x80FF01}},
                    RoundTripCase {"FifteenThrough24", pf15bit, pf24bit, {0x7FFF, 0x0001, 0x4210, 0x2D6B}},
                    RoundTripCase {"SixteenThrough32", pf16bit, pf32bit, {0xFFFF, 0x0821, 0x07E0, 0x1234}},
                    RoundTripCase {"FifteenThroughSixteen", pf15bit, pf16bit, {0x7C00, 0x03E0, 0x001F, 0x5555}},
                    RoundTripCase {"DeviceThrough32KeepsX", pfDevice, pf32bit, {0xAB123456, 0x01000000, 0, 0xFFFFFFFF}},
                    RoundTripCase {"OneBitThroughEight", pf1bit, pf8bit, {1, 0, 0, 1}},
                    RoundTripCase {"FourBitThroughEight", pf4bit, pf8bit, {15, 3, 0, 9}},
                    RoundTripCase {"OneBitThroughFour", pf1bit, pf4bit, {0, 1, 1, 0}},
                    RoundTripCase {"EightBitThroughTrueColour", pf8bit, pf24bit, {0, 7, 20, 100, 240, 15}},
                    RoundTripCase {"FourBitThroughFifteen", pf4bit, pf15bit, {0, 9, 12, 15}}),
    TRowName());

TEST(TBitmap, NarrowingIndexedKeepsFittingIndicesWithTheirPalette)
{
    auto b = Filled(pf8bit, 2, {1, 14});
    // Entries list blue, green, red, then a reserved byte. Indices 1 and 14 both fit in four bits,
    // so the pixels keep their numbers and the altered entry comes along.
    b->SetPaletteEntry(1, {1, 2, 3, 0});
    b->SetPixelFormat(pf4bit);
    EXPECT_EQ(Values(*b), (std::vector<std::uint32_t> {1, 14}));
    EXPECT_EQ(b->PaletteEntry(1), (TRGBQuad {1, 2, 3, 0}));
}

TEST(TBitmap, NarrowingIndexedMapsOutOfRangeIndicesToNearestStandardColour)
{
    // Index 200 does not fit in four bits, so its pixel is matched by colour.
    auto b = Filled(pf8bit, 2, {200, 3});
    b->SetPaletteEntry(200, {5, 5, 250, 0}); // almost red
    b->SetPixelFormat(pf4bit);
    EXPECT_EQ(b->PixelColor(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(b->PixelColor(1, 0), RGB(128, 128, 0));
    b->SetPixelFormat(pf1bit);
    // Red and dark yellow both lie closer to black than to white, so both pixels become 0.
    EXPECT_EQ(Values(*b), (std::vector<std::uint32_t> {0, 0}));
}

TEST(TBitmap, TrueColourToIndexedPicksNearestStandardColour)
{
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(3, 1);
    b.SetPixelColor(0, 0, RGB(250, 250, 240));
    b.SetPixelColor(1, 0, RGB(40, 30, 20));
    b.SetPixelColor(2, 0, RGB(0, 0, 130));
    b.SetPixelFormat(pf4bit);
    EXPECT_EQ(Values(b), (std::vector<std::uint32_t> {15, 0, 4}));
    // Going back to 24 bits gives the pixels the palette colours they were matched to, not the
    // colours first set. The one-bit step then starts from those.
    b.SetPixelFormat(pf24bit);
    b.SetPixelFormat(pf1bit);
    EXPECT_EQ(Values(b), (std::vector<std::uint32_t> {1, 0, 0}));
}

TEST(TBitmap, MonochromeIsBlackAndWhiteOneBit)
{
    auto b = Filled(pf24bit, 2, {0xF0F0F0, 0x101010});
    b->SetMonochrome(true);
    EXPECT_EQ(b->PixelFormat(), pf1bit);
    EXPECT_EQ(Values(*b), (std::vector<std::uint32_t> {1, 0}));
    EXPECT_EQ(b->PaletteEntry(1), (TRGBQuad {255, 255, 255, 0}));
    // Monochrome() follows the pixel format, so choosing another format is enough to turn it off.
    b->SetPixelFormat(pf8bit);
    EXPECT_FALSE(b->Monochrome());
}

TEST(TBitmap, PaletteBelongsToIndexedFormats)
{
    TBitmap b;
    b.SetPixelFormat(pf4bit);
    // The palette has 256 entries even at four bits, where a pixel can reach only the first 16. It
    // is there without any size having been set.
    EXPECT_EQ(b.PaletteCount(), 256);
    b.SetPixelFormat(pf16bit);
    EXPECT_EQ(b.PaletteCount(), 0);
    try {
        b.PaletteEntry(0);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "パレットのインデックスが範囲を超えています (0)");
    }
}

TEST(TBitmap, SettingAColourInAnIndexedBitmapPicksTheNearestEntry)
{
    auto b = Filled(pf1bit, 1, {0});
    // In blue, green, red order this makes entry 0 red and entry 1 blue, replacing black and
    // white.
    b->SetPaletteEntry(0, {0, 0, 255, 0});
    b->SetPaletteEntry(1, {255, 0, 0, 0});
    b->SetPixelColor(0, 0, RGB(10, 0, 200));
    EXPECT_EQ(b->PixelValue(0, 0), 1u);
    // Reading back gives the entry's pure blue, since the pixel stores an index and not the colour
    // that was asked for.
    EXPECT_EQ(b->PixelColor(0, 0), RGB(0, 0, 255));
}

TEST(TBitmap, AssignCopiesThePicture)
{
    auto source = Filled(pf4bit, 2, {1, 2});
    // Alters one entry, so a copy that kept only a default palette would not compare equal.
    source->SetPaletteEntry(2, {9, 8, 7, 0});
    TBitmap copy;
    copy.Assign(source.get());
    EXPECT_EQ(copy.PixelFormat(), pf4bit);
    EXPECT_EQ(Values(copy), Values(*source));
    EXPECT_EQ(copy.Palette(), source->Palette());
}

TEST(TBitmap, AssigningAnotherKindFails)
{
    TBitmap b;
    TBrush brush;
    try {
        b.Assign(&brush);
        FAIL();
    } catch (const EConvertError& e) {
        // The message names the source's class first and the target's second.
        EXPECT_EQ(e.Message(), "TBrush を TBitmap に代入することはできません");
    }
}

} // namespace
