/*
 * Checks the pixel effects that turn a button glyph into the picture for one button state. Small
 * glyphs are written as rows of letters, converted to pixel buffers, run through an effect and
 * turned back into letters, so a failure shows as a readable picture. The bottom-left pixel of a
 * glyph needs care, because its low 24 bits are the key colour that marks transparent pixels. The
 * last two tests go through MakeStateGlyph, which chooses the effect for a state and reports the
 * transparent colour of the result.
 */
#include "shinebutton/StateGlyphEffects.h"
#include "tests/support/PictureText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Key = 0x00FF00FFu;
constexpr std::uint32_t Ink = 0x00102030u;
constexpr std::uint32_t Ink2 = 0x00405060u;
constexpr std::uint32_t Shine = 0x00FFFF00u; // clYellow as a pixel
constexpr std::uint32_t Face = 0x00C0C0C0u;
constexpr std::uint32_t White = 0x00FFFFFFu;

// Pictures written as text, one character a pixel.
const std::map<char, std::uint32_t> Glyphs {{'.', Key}, {'#', Ink}, {'B', Ink2}, {'S', Shine}};
const std::map<char, std::uint32_t> Masks {{'.', 0}, {'#', White}};

// The first row gives the width, so rows must not be empty and its strings should be equally long.
// A letter missing from the palette makes map::at throw.
TPixelBuffer picture(const std::vector<std::string>& rows, const std::map<char, std::uint32_t>& palette = Glyphs)
{
    TPixelBuffer buffer(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    ForEachLetter(rows, [&](int x, int y, char letter) { buffer.At(x, y) = palette.at(letter); });
    return buffer;
}

std::vector<std::string> text(const TPixelBuffer& buffer, const std::map<char, std::uint32_t>& palette = Glyphs)
{
    return RowsOf(buffer.Width(), buffer.Height(), [&](int x, int y) { return LetterOf(palette, buffer.At(x, y)); });
}

// A block of ink with one key pixel. Without that pixel the ink itself would be the key colour and
// the whole glyph would count as transparent.
std::vector<std::string> opaque(int width, int height)
{
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '#'));
    rows.back()[0] = '.'; // the bottom-left pixel decides the key colour
    return rows;
}

} // namespace

TEST(StateGlyphEffectsTest, PerPixelEffectsMixEachChannelOfOpaquePixels)
{
    // One opaque pixel (red 0x10, green 0x20, blue 0x30, with a stray top
    // byte) beside key pixels of which one carries a top byte of its own.
    TPixelBuffer glyph(2, 2, Key);
    // A plain xor with yellow would give 0x77EFDF30. The expected value is 0x00EFDF30, so a mixed
    // pixel has to lose its top byte.
    glyph.At(0, 0) = 0x77000000u | Ink;
    // Counts as transparent although it differs from Key in 32 bits, and passes through with its
    // top byte intact.
    glyph.At(1, 0) = 0xAA000000u | Key;
    const struct {
        const char* name;
        TPixelBuffer result;
        // Worked from ink (16, 32, 48), yellow (255, 255, 0) and face (192, 192, 192), rounding
        // down. HalfLight red is (16 + 255) / 2 = 135, QuaterLight red is (16 + 3 * 255) / 4 =
        // 195, and AddLight red stops at 255 instead of reaching 271. AlphaQuaterTrans red is (16
        // + 3 * 192) / 4 = 148.
        std::uint32_t pixel;
    } cases[] = {
        {"XorLight", ApplyActiveImage(glyph, aiXorLight, Shine), 0x00EFDF30u},
        {"HalfLight", ApplyActiveImage(glyph, aiHalfLight, Shine), DibPixel(135, 143, 24)},
        {"QuaterLight", ApplyActiveImage(glyph, aiQuaterLight, Shine), DibPixel(195, 199, 12)},
        {"AddLight", ApplyActiveImage(glyph, aiAddLight, Shine), DibPixel(255, 255, 48)},
        {"Grayscale", ApplyDisabledImage(glyph, diGrayscale, Face), DibPixel(32, 32, 32)},
        {"AlphaHalfTrans", ApplyDisabledImage(glyph, diAlphaHalfTrans, Face), DibPixel(104, 112, 120)},
        {"AlphaQuaterTrans", ApplyDisabledImage(glyph, diAlphaQuaterTrans, Face), DibPixel(148, 152, 156)},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.result.At(0, 0), test.pixel) << test.name;
        EXPECT_EQ(test.result.At(1, 0), 0xAA000000u | Key) << test.name;
        EXPECT_EQ(test.result.At(0, 1), Key) << test.name;
    }
}

TEST(StateGlyphEffectsTest, NormalIsAPlainCopyTopBytesIncluded)
{
    TPixelBuffer glyph(2, 2, Key);
    glyph.At(0, 0) = 0x77000000u | Ink;
    EXPECT_EQ(ApplyActiveImage(glyph, aiNormal, Shine), glyph);
}

// aiFrameLight paints key pixels that touch an opaque pixel on the left, right, top or bottom;
// aiFrameLight2 reaches two such steps, which gives a diamond. Neighbours are looked up in the
// source glyph. If freshly painted pixels counted as shape, the outline would go on growing.
TEST(StateGlyphEffectsTest, OutlinesPaintTransparentPixelsNearTheShapeJudgedOnTheGlyph)
{
    const std::vector<std::string> dot {".....", ".....", "..#..", ".....", "....."};
    // The opaque pixel ends the first row, so a lookup that ran over the row end would also paint
    // the start of the next row.
    const std::vector<std::string> corner {"..#", "...", "..."};
    const struct {
        const char* name;
        std::vector<std::string> glyph;
        TActiveImageType mode;
        std::vector<std::string> expected;
    } cases[] = {
        {"DotFrameLight", dot, aiFrameLight, {".....", "..S..", ".S#S.", "..S..", "....."}},
        {"DotFrameLight2Diamond", dot, aiFrameLight2, {"..S..", ".SSS.", "SS#SS", ".SSS.", "..S.."}},
        {"ShapeAtTheEdgeDoesNotWrap", corner, aiFrameLight, {".S#", "..S", "..."}},
        {"ShapeAtTheEdgeDoesNotWrap2", corner, aiFrameLight2, {"SS#", ".SS", "..S"}},
        {"NoOpaquePixelNoOutline", {"...", "...", "..."}, aiFrameLight2, {"...", "...", "..."}},
        {"InsideOfAShapeUntouched", {"....", ".##.", ".#B.", "...."}, aiFrameLight, {".SS.", "S##S", "S#BS", ".SS."}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(text(ApplyActiveImage(picture(test.glyph), test.mode, Shine)), test.expected) << test.name;
}

// The parity of the sides picks the pattern. Where both are even or both odd, pixels with an odd x
// + y are painted, a checkerboard; otherwise those with an odd x, which gives columns. The key
// pixel stays unpainted even where the pattern hits it, as at (0, 3) of the 4x4 case.
TEST(StateGlyphEffectsTest, PatternsThinOutOpaquePixelsAsCheckerboardOrColumns)
{
    const struct {
        const char* name;
        int width, height;
        std::vector<std::string> maskLight;
    } cases[] = {
        {"EvenByEvenCheckerboard", 4, 4, {"#S#S", "S#S#", "#S#S", ".#S#"}},
        {"OddByOddCheckerboard", 3, 3, {"#S#", "S#S", ".S#"}},
        {"EvenWidthOddHeightColumns", 4, 3, {"#S#S", "#S#S", ".S#S"}},
        {"OddWidthEvenHeightColumns", 3, 4, {"#S#", "#S#", "#S#", ".S#"}},
    };
    for (const auto& test : cases) {
        const TPixelBuffer glyph = picture(opaque(test.width, test.height));
        EXPECT_EQ(text(ApplyActiveImage(glyph, aiMaskLight, Shine)), test.maskLight) << test.name;
        // The disabled pattern replaces the same pixels by the key colour.
        std::vector<std::string> maskTrans = test.maskLight;
        for (std::string& row : maskTrans)
            for (char& c : row)
                if (c == 'S')
                    c = '.';
        EXPECT_EQ(text(ApplyDisabledImage(glyph, diMaskTrans, Face)), maskTrans) << test.name;
    }
}

// If the pattern counted opaque pixels only, row 0 would come out as "#.S#" instead of "#.#S".
TEST(StateGlyphEffectsTest, TransparentPixelsCountInThePattern)
{
    // (1, 0) is transparent: it is not painted, yet it uses up its turn.
    EXPECT_EQ(text(ApplyActiveImage(picture({"#.##", "####", ".###"}), aiMaskLight, Shine)),
              (std::vector<std::string> {"#.#S", "#S#S", ".S#S"}));
}

// A mask pixel is white when the 2x2 block that starts there, going right and down, has different
// colours at the ends of either diagonal. In KeyCornerMakesAnEdge (0, 0) and (1, 1) are both ink,
// but (1, 0) is ink and (0, 1) is key, so (0, 0) turns white. The last row and column have no full
// block and stay black.
TEST(StateGlyphEffectsTest, EmbossedMaskMarksEveryColourChangeAcrossADiagonal)
{
    const struct {
        const char* name;
        std::vector<std::string> glyph;
        std::vector<std::string> mask;
    } cases[] = {
        {"RingAroundACentreBlock",
         {".....", ".###.", ".###.", ".###.", "....."},
         {"####.", "#..#.", "#..#.", "####.", "....."}},
        {"TwoInksCount", {"##B", "##B", ".#B"}, {".#.", "##.", "..."}},
        {"OneColourHasNoEdge", {"###", "###", "###"}, {"...", "...", "..."}},
        {"KeyCornerMakesAnEdge", {"##", ".#"}, {"#.", ".."}},
        {"SinglePixelRowStaysBlack", {".#B#"}, {"...."}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(text(EmbossedEdgeMask(picture(test.glyph)), Masks), test.mask) << test.name;
}

TEST(StateGlyphEffectsTest, EmbossedMaskComparesOnlyTheLow24Bits)
{
    TPixelBuffer glyph(2, 2, Ink);
    glyph.At(1, 1) = 0xFF000000u | Ink;
    // Together with the line above this puts a stray top byte on both diagonals, so comparing full
    // pixels on either would mark (0, 0).
    glyph.At(1, 0) = 0x01000000u | Ink;
    EXPECT_EQ(EmbossedEdgeMask(glyph), TPixelBuffer(2, 2, 0));
}

TEST(StateGlyphEffectsTest, KeyColourIsTheLow24BitsOfTheBottomLeftPixel)
{
    TPixelBuffer glyph(2, 2, Ink);
    glyph.At(0, 1) = 0x55000000u | Key;
    EXPECT_EQ(GlyphKeyColor(glyph), Key);
    EXPECT_EQ(GlyphKeyColor(TPixelBuffer()), 0u);
}

// Up and down leave the glyph alone, and both active states use the active effect. A disabled
// button with diDefault yields an edge mask instead of a picture, so Kind is compared along with
// the pixels.
TEST(StateGlyphEffectsTest, EachStateGetsItsEffect)
{
    const TPixelBuffer glyph = picture({"...", ".#.", "..."});
    const TPixelBuffer lit = ApplyActiveImage(glyph, aiFrameLight2, Shine);
    const TPixelBuffer dimmed = ApplyDisabledImage(glyph, diGrayscale, Face);
    const struct {
        const char* name;
        TShineButtonState state;
        TDisabledImageType disabled;
        TPixelBuffer pixels;
        TStateGlyphKind kind;
    } cases[] = {
        {"Up", sbsUp, diGrayscale, glyph, TStateGlyphKind::Picture},
        {"Down", sbsDown, diGrayscale, glyph, TStateGlyphKind::Picture},
        {"Active", sbsActive, diGrayscale, lit, TStateGlyphKind::Picture},
        {"ActiveDown", sbsActiveDown, diGrayscale, lit, TStateGlyphKind::Picture},
        {"Disabled", sbsDisabled, diGrayscale, dimmed, TStateGlyphKind::Picture},
        {"DisabledEmbossed", sbsDisabled, diDefault, EmbossedEdgeMask(glyph), TStateGlyphKind::EdgeMask},
    };
    for (const auto& test : cases) {
        const TStateGlyph result = MakeStateGlyph(glyph, {test.state, aiFrameLight2, test.disabled, Shine, Face});
        EXPECT_EQ(result.Pixels, test.pixels) << test.name;
        EXPECT_EQ(result.Kind, test.kind) << test.name;
    }
}

TEST(StateGlyphEffectsTest, TransparentColourIsReadFromTheFinishedPicture)
{
    // The ink at (1, 2) is a direct neighbour of the bottom-left pixel, so the outline paints over
    // the very pixel the transparent colour is read from.
    const TPixelBuffer glyph = picture({"...", "...", ".#."});
    const struct {
        const char* name;
        TStateGlyphSettings settings;
        // A TColor has red in the low byte, so the yellow pixel 0x00FFFF00 comes back as
        // 0x0000FFFF.
        TColor transparent;
    } cases[] = {
        {"PlainCopyKeepsTheKey", {sbsUp, aiFrameLight, diDefault, Shine, Face}, 0x00FF00FF},
        {"OutlinePaintsTheCorner", {sbsActive, aiFrameLight, diDefault, Shine, Face}, 0x0000FFFF},
        {"EdgeMaskIsBlack", {sbsDisabled, aiFrameLight, diDefault, Shine, Face}, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(MakeStateGlyph(glyph, test.settings).TransparentColor(), test.transparent) << test.name;
}
