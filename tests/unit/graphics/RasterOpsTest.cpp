/*
 * Checks the raster operations behind BitBlt and StretchBlt by drawing between small bitmaps and
 * reading the pixels back. Pictures are written as rows of letters, which a legend turns into
 * colours and back again. The tests go from the truth tables of single operations, through
 * conversion between monochrome and colour, to a full mask-and-image composite, then stretching,
 * overlap, clipping and the destination's format. Text and background colours belong to a device
 * context, so tests that depend on them set them before the transfer.
 */
#include "platform/graphics/RasterOps.h"

#include "tests/support/PictureText.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

#include <gtest/gtest.h>
#include "tests/support/NamedRows.h"

namespace {

// Stands for the area outside the figure in the pictures below and is written as '.' in the
// legend.
constexpr COLORREF Key = RGB(255, 0, 255);

const TLegend Colours = {
    {'.', Key},
    {'k', RGB(0, 0, 0)},
    {'w', RGB(255, 255, 255)},
    {'r', RGB(255, 0, 0)},
    {'g', RGB(0, 255, 0)},
    {'b', RGB(0, 0, 255)},
    {'y', RGB(255, 255, 0)},
};

// A ternary raster operation keeps its truth table in bits 16 to 23. The low word is left at zero
// here, so index 0xCC becomes 0x00CC0000 while SRCCOPY is 0x00CC0020; the transfer has to work
// from the table byte alone.
std::uint32_t CodeFor(int Index)
{
    return static_cast<std::uint32_t>(Index) << 16;
}

// One byte of monochrome pixels: bit 7 is the leftmost pixel.
std::unique_ptr<TBitmap> MonoByte(std::uint8_t Bits)
{
    auto b = CreateBitmap(8, 1);
    b->ScanLine(0)[0] = Bits;
    return b;
}

TEST(RasterOps, EveryTruthTableOnMonochromeBits)
{
    // Destination 0xAA, source 0xCC and pattern 0xF0 together put each of the eight combinations
    // of three input bits at its own bit position. The result byte therefore equals the truth
    // table itself: for index 0x88, source AND destination, 0xCC & 0xAA = 0x88.
    for (int index = 0; index < 256; ++index) {
        auto dest = MonoByte(0xAA);
        auto source = MonoByte(0xCC);
        TCanvas& canvas = dest->Canvas();
        // Pattern 0xF0: the brush is white over the left four pixels, black over the rest.
        canvas.Brush().SetColor(clWhite);
        BitBlt(canvas.Handle(), 0, 0, 4, 1, source->Canvas().Handle(), 0, 0, CodeFor(index));
        canvas.Brush().SetColor(clBlack);
        // A solid brush supplies one colour per transfer, so the pattern byte needs two transfers
        // of four pixels. The source offset moves along with the destination, which keeps the bits
        // of 0xCC lined up with those of 0xAA.
        BitBlt(canvas.Handle(), 4, 0, 4, 1, source->Canvas().Handle(), 4, 0, CodeFor(index));
        EXPECT_EQ(dest->ScanLine(0)[0], index) << "operation " << index;
    }
}

TEST(RasterOps, EveryTruthTableOnColourChannels)
{
    for (int index = 0; index < 256; ++index) {
        // The same three bytes as in the monochrome test, now as channel values. Each channel
        // carries all eight input combinations, so one pixel and one transfer are enough for an
        // index.
        auto dest = MakePicture(pf24bit, {"x"}, {{'x', RGB(0xAA, 0xAA, 0xAA)}});
        auto source = MakePicture(pf24bit, {"x"}, {{'x', RGB(0xCC, 0xCC, 0xCC)}});
        dest->Canvas().Brush().SetColor(static_cast<TColor>(RGB(0xF0, 0xF0, 0xF0)));
        BitBlt(dest->Canvas().Handle(), 0, 0, 1, 1, source->Canvas().Handle(), 0, 0, CodeFor(index));
        EXPECT_EQ(dest->PixelColor(0, 0), RGB(index, index, index)) << "operation " << index;
    }
}

// Table is the byte expected in each channel when Rop is applied to the pattern, source and
// destination values 0xF0, 0xCC and 0xAA.
struct NamedCode {
    const char* Name;
    std::uint32_t Rop;
    std::uint8_t Table;
};

void PrintTo(const NamedCode& c, std::ostream* os)
{
    *os << c.Name;
}

class NamedCodes : public testing::TestWithParam<NamedCode> {};

TEST_P(NamedCodes, CarryTheirTruthTable)
{
    const NamedCode& c = GetParam();
    auto dest = MakePicture(pf32bit, {"x"}, {{'x', RGB(0xAA, 0xAA, 0xAA)}});
    auto source = MakePicture(pf32bit, {"x"}, {{'x', RGB(0xCC, 0xCC, 0xCC)}});
    dest->Canvas().Brush().SetColor(static_cast<TColor>(RGB(0xF0, 0xF0, 0xF0)));
    BitBlt(dest->Canvas().Handle(), 0, 0, 1, 1, source->Canvas().Handle(), 0, 0, c.Rop);
    EXPECT_EQ(dest->PixelColor(0, 0), RGB(c.Table, c.Table, c.Table));
}

// Two codes are written as numbers. 0x00220326 is destination AND NOT source: 0xAA & 0x33 = 0x22.
// 0x00E20746 takes the pattern where the source bit is 1 and keeps the destination where it is 0:
// (0xF0 & 0xCC) | (0xAA & 0x33) = 0xE2.
INSTANTIATE_TEST_SUITE_P(RasterOps, NamedCodes,
                         testing::Values(NamedCode {"SrcCopy", SRCCOPY, 0xCC}, NamedCode {"SrcAnd", SRCAND, 0x88},
                                         NamedCode {"SrcInvert", SRCINVERT, 0x66},
                                         NamedCode {"SrcPaint", SRCPAINT, 0xEE},
                                         NamedCode {"DestAndNotSource", 0x00220326, 0x22},
                                         NamedCode {"PatternChoosesSource", 0x00E20746, 0xE2},
                                         NamedCode {"PatCopy", PATCOPY, 0xF0}, NamedCode {"Blackness", BLACKNESS, 0x00},
                                         NamedCode {"Whiteness", WHITENESS, 0xFF},
                                         NamedCode {"DstInvert", DSTINVERT, 0x55}),
                         TRowName());

TEST(RasterOps, ColourToMonochromeSetsPixelsMatchingTheSourceBackground)
{
    auto image = MakePicture(pf24bit, {".rw.", "gk.b"}, Colours);
    auto mask = CreateBitmap(4, 2);
    // The background colour is set on the source, not on the mask. Pixels equal to it become 1 and
    // all others 0, so even the white pixel in the first row gives 0.
    SetBkColor(image->Canvas().Handle(), Key);
    BitBlt(mask->Canvas().Handle(), 0, 0, 4, 2, image->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(MaskOf(*mask), (TPictureRows {"1001", "0010"}));
}

TEST(RasterOps, BackgroundIsComparedAsTheSourceStoresIt)
{
    // Storing this colour in 16 bits changes it. The background has to go through the same
    // conversion before the comparison, or the pixel would not match and the mask would read "00".
    const COLORREF odd = RGB(0x13, 0x35, 0x57); // not exact in 5-6-5
    auto image = MakePicture(pf16bit, {"xy"}, {{'x', odd}, {'y', RGB(0, 0, 0)}});
    auto mask = CreateBitmap(2, 1);
    SetBkColor(image->Canvas().Handle(), odd);
    BitBlt(mask->Canvas().Handle(), 0, 0, 2, 1, image->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(MaskOf(*mask), (TPictureRows {"10"}));
}

TEST(RasterOps, MonochromeToColourUsesTheDestinationTextAndBackground)
{
    // A 0 bit takes the destination's text colour and a 1 bit its background colour. The first
    // picture uses the defaults, black and white; the second uses red and blue, so "0110" becomes
    // "rbbr".
    auto mask = MakeMask({"0110"});
    auto plain = MakePicture(pf24bit, {"...."}, Colours);
    BitBlt(plain->Canvas().Handle(), 0, 0, 4, 1, mask->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(PictureOf(*plain, Colours), (TPictureRows {"kwwk"}));

    auto tinted = MakePicture(pf24bit, {"...."}, Colours);
    SetTextColor(tinted->Canvas().Handle(), RGB(255, 0, 0));
    SetBkColor(tinted->Canvas().Handle(), RGB(0, 0, 255));
    BitBlt(tinted->Canvas().Handle(), 0, 0, 4, 1, mask->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(PictureOf(*tinted, Colours), (TPictureRows {"rbbr"}));
}

TEST(RasterOps, MonochromeToMonochromeCopiesBits)
{
    auto source = MakeMask({"0110"});
    auto dest = MakeMask({"1111"});
    // These colours are the reverse of the defaults. If they took part in the copy the result
    // would be "1001"; between two monochrome bitmaps the bits go across unchanged.
    SetTextColor(dest->Canvas().Handle(), RGB(255, 255, 255));
    SetBkColor(dest->Canvas().Handle(), RGB(0, 0, 0));
    BitBlt(dest->Canvas().Handle(), 0, 0, 4, 1, source->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(MaskOf(*dest), (TPictureRows {"0110"}));
}

TEST(RasterOps, PreviousColoursAreReturned)
{
    auto b = CreateBitmap(1, 1);
    // The first call shows the default background, white; the second returns what the first one
    // set. The default text colour is black.
    EXPECT_EQ(SetBkColor(b->Canvas().Handle(), Key), RGB(255, 255, 255));
    EXPECT_EQ(SetBkColor(b->Canvas().Handle(), 0), Key);
    EXPECT_EQ(SetTextColor(b->Canvas().Handle(), Key), RGB(0, 0, 0));
}

// Transparent painting: a mask from the key colour, the image with its
// background blackened, then mask AND and image XOR onto the scene.
TEST(RasterOps, MaskAndImageCompositeAFigureOverTheBackground)
{
    auto image = MakePicture(pf24bit, {".rr.", "rggr", ".bb."}, Colours);
    auto mask = CreateBitmap(4, 3);
    HDC imageDC = image->Canvas().Handle();
    HDC maskDC = mask->Canvas().Handle();
    const COLORREF previous = SetBkColor(imageDC, Key);
    BitBlt(maskDC, 0, 0, 4, 3, imageDC, 0, 0, SRCCOPY);
    // With the former background back in place, the mask's 1 bits expand to white in the next
    // transfer. Destination AND NOT source then blackens the area outside the figure and keeps the
    // figure's own pixels.
    SetBkColor(imageDC, previous);
    BitBlt(imageDC, 0, 0, 4, 3, maskDC, 0, 0, 0x00220326);
    EXPECT_EQ(MaskOf(*mask), (TPictureRows {"1001", "0000", "1001"}));
    EXPECT_EQ(PictureOf(*image, Colours), (TPictureRows {"krrk", "rggr", "kbbk"}));

    auto scene =
        MakePicture(pf24bit, {"ywywywyw", "wywywywy", "ywywywyw", "wywywywy", "ywywywyw", "wywywywy"}, Colours);
    HDC sceneDC = scene->Canvas().Handle();
    // AND must come before XOR. The mask is white outside the figure, which keeps the scene, and
    // black inside, which clears it; XOR then puts the figure onto black and changes nothing where
    // the image is black. In the other order the AND would wipe the figure out again.
    StretchBlt(sceneDC, 0, 0, 8, 6, maskDC, 0, 0, 4, 3, SRCAND);
    StretchBlt(sceneDC, 0, 0, 8, 6, imageDC, 0, 0, 4, 3, SRCINVERT);
    EXPECT_EQ(PictureOf(*scene, Colours),
              (TPictureRows {"ywrrrryw", "wyrrrrwy", "rrggggrr", "rrggggrr", "ywbbbbyw", "wybbbbwy"}));
}

struct StretchCase {
    const char* Name;
    TPictureRows Source;
    int Width;
    int Height;
    int X; // where the destination rectangle starts (a mirrored one starts at its far edge)
    int DestWidth;
    TPictureRows Expected;
};

void PrintTo(const StretchCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Stretch : public testing::TestWithParam<StretchCase> {};

TEST_P(Stretch, SamplesTheNearestSourcePixel)
{
    const StretchCase& c = GetParam();
    auto source = MakePicture(pf24bit, c.Source, Colours);
    const int w = static_cast<int>(c.Source[0].size()), h = static_cast<int>(c.Source.size());
    // The destination starts as all '.', so a pixel the stretch fails to write shows up in the
    // comparison.
    TPictureRows blank(static_cast<std::size_t>(c.Height), std::string(static_cast<std::size_t>(c.Width), '.'));
    auto dest = MakePicture(pf24bit, blank, Colours);
    StretchBlt(dest->Canvas().Handle(), c.X, 0, c.DestWidth, c.Height, source->Canvas().Handle(), 0, 0, w, h, SRCCOPY);
    EXPECT_EQ(PictureOf(*dest, Colours), c.Expected);
}

// Sampling rounds the source position down. Going from 3 pixels to 2, destination pixel 1 reads
// position 1 * 3 / 2 = 1, which is 'g'. The mirrored case starts at column 2 with width -3, so it
// covers columns 2, 1 and 0 and "rgb" comes out as "bgr".
INSTANTIATE_TEST_SUITE_P(
    RasterOps, Stretch,
    testing::Values(StretchCase {"Doubles", {"rg", "bw"}, 4, 4, 0, 4, {"rrgg", "rrgg", "bbww", "bbww"}},
                    StretchCase {"Halves", {"rgbw", "gbwr", "bwrg", "wrgb"}, 2, 2, 0, 2, {"rb", "br"}},
                    StretchCase {"ThreeToTwoWide", {"rgb"}, 2, 1, 0, 2, {"rg"}},
                    StretchCase {"Mirrors", {"rgb"}, 3, 1, 2, -3, {"bgr"}}),
    TRowName());

TEST(RasterOps, CopyWithinOneBitmapReadsThePixelsAsTheyWere)
{
    auto b = MakePicture(pf24bit, {"rgbw"}, Colours);
    // Source and destination overlap by two pixels. Copying left to right in place would spread
    // the first pixel and give "rrrr".
    BitBlt(b->Canvas().Handle(), 1, 0, 3, 1, b->Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_EQ(PictureOf(*b, Colours), (TPictureRows {"rrgb"}));
}

TEST(RasterOps, ResultsAreStoredInTheDestinationFormat)
{
    auto source = MakePicture(pf24bit, {"x"}, {{'x', RGB(250, 10, 10)}});
    TBitmap dest;
    dest.SetPixelFormat(pf4bit);
    dest.SetSize(1, 1);
    BitBlt(dest.Canvas().Handle(), 0, 0, 1, 1, source->Canvas().Handle(), 0, 0, SRCCOPY);
    // PixelValue gives the stored four-bit index, not a colour, so this shows which palette entry
    // the source red was matched to.
    EXPECT_EQ(dest.PixelValue(0, 0), 9u);
}

TEST(RasterOps, SourcePixelsOutsideTheSourceLeaveTheDestinationAlone)
{
    auto source = MakePicture(pf24bit, {"rg"}, Colours);
    auto dest = MakePicture(pf24bit, {"...."}, Colours);
    // Starting at source column -1, destination columns 0 and 3 would read columns -1 and 2, both
    // outside the two-pixel source, and so stay as they were.
    BitBlt(dest->Canvas().Handle(), 0, 0, 4, 1, source->Canvas().Handle(), -1, 0, SRCCOPY);
    EXPECT_EQ(PictureOf(*dest, Colours), (TPictureRows {".rg."}));
}

TEST(RasterOps, OperationsReadingTheSourceNeedOne)
{
    auto dest = MakePicture(pf24bit, {"."}, Colours);
    // SRCCOPY depends on the source and fails without one; BLACKNESS ignores it, so a null source
    // handle is accepted.
    EXPECT_FALSE(BitBlt(dest->Canvas().Handle(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest->Canvas().Handle(), 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
    EXPECT_EQ(PictureOf(*dest, Colours), (TPictureRows {"k"}));
}

} // namespace

// Copies onto 32-bit surfaces take a shorter road than other transfers; it
// must land on the same colours as the general one (here onto 24 bits).
TEST(RasterOps, CopiesOntoThirtyTwoBitsGiveTheColoursOfTheGeneralTransfer)
{
    for (const TPixelFormat sourceFormat : {pf8bit, pf32bit}) {
        TBitmap picture;
        picture.SetPixelFormat(sourceFormat);
        picture.SetSize(7, 5);
        // The largest channel values are 240, 240 and 6 * 4 * 9 = 216, so none of the casts cuts
        // anything off.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                picture.SetPixelColor(x, y, RGB(std::uint8_t(x * 40), std::uint8_t(y * 60), std::uint8_t(x * y * 9)));
        TBitmap fast, general;
        fast.SetPixelFormat(pf32bit);
        general.SetPixelFormat(pf24bit);
        for (TBitmap* target : {&fast, &general}) {
            target->SetSize(20, 12);
            // Neither 17 / 7 nor 9 / 5 is whole, so any difference in how the two paths round
            // would show. The rectangle leaves a border on all sides, and the loop below compares
            // that too.
            StretchBlt(target->Canvas().Handle(), 1, 2, 17, 9, picture.Canvas().Handle(), 0, 0, 7, 5, SRCCOPY);
        }
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(fast.PixelColor(x, y), general.PixelColor(x, y))
                    << "format " << sourceFormat << " at " << x << "," << y;
    }
}
