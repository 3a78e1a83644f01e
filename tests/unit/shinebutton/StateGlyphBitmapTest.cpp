// The state glyph as the bitmap a paint draws: the effect, then the
// transparent colour read from the finished picture.
#include "tests/support/PictureText.h"

#include "platform/graphics/DibPixel.h"
#include "shinebutton/StateGlyphBitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include "tests/support/NamedRows.h"

namespace {

constexpr COLORREF Key = RGB(255, 0, 255);
// Low and different channels make each effect visible. With Shine, 0x10 xor 0xFF is 0xEF; half
// light gives (16 + 255) / 2 = 135, quarter light (16 + 3 * 255) / 4 = 195, and adding stops at
// 255.
constexpr COLORREF Ink = RGB(0x10, 0x20, 0x30);
constexpr COLORREF Shine = RGB(255, 255, 0); // clYellow
// The colour the alpha effects mix in: half gives (16 + 192) / 2 = 104 for red, quarter gives (16
// + 3 * 192) / 4 = 148.
constexpr COLORREF Face = RGB(192, 192, 192);

// One opaque pixel right of the bottom-left corner: an outline paints the
// corner itself, the pattern counter replaces it (21 is odd).
std::unique_ptr<TBitmap> cornerGlyph()
{
    // Rows run from top to bottom, so the o of the last row is pixel (1, 4) and the corner read
    // for the transparent colour is (0, 4).
    return MakePicture(pf32bit, {"kkkkk", "kkkkk", "kkkkk", "kkkkk", "kokkk"}, {{'k', Key}, {'o', Ink}});
}

struct TEffectCase {
    std::string Name;
    TShineButtonState State;
    TActiveImageType Active;
    TDisabledImageType Disabled;
    // Follows what the effect leaves in the corner: the key colour if it is untouched, the shine
    // colour if an outline covers it, black for the monochrome mask.
    TColor Transparent;
    std::optional<COLORREF> OpaquePixel; // (1, 4) afterwards; none for the monochrome mask
};
void PrintTo(const TEffectCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class StateGlyphBitmapEffect : public testing::TestWithParam<TEffectCase> {};

TEST_P(StateGlyphBitmapEffect, TransparentColourIsTheFinishedBottomLeftPixel)
{
    const TEffectCase& c = GetParam();
    const auto glyph = cornerGlyph();
    // Filled by position, so the values must keep the order of the fields. The colours are
    // converted because a COLORREF has red in its lowest byte and a 32-bit DIB pixel has blue
    // there.
    const TStateGlyphSettings settings {c.State, c.Active, c.Disabled, ColorToDibPixel(static_cast<TColor>(Shine)),
                                        ColorToDibPixel(static_cast<TColor>(Face))};
    const std::unique_ptr<TBitmap> result = MakeStateGlyphBitmap(*glyph, settings);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->HandleType(), bmDDB);
    EXPECT_TRUE(result->Transparent());
    EXPECT_EQ(result->TransparentColor(), c.Transparent);
    // The missing pixel colour doubles as the sign of the mask row, so that row needs no field of
    // its own.
    EXPECT_EQ(result->Monochrome(), !c.OpaquePixel.has_value());
    if (c.OpaquePixel) {
        EXPECT_EQ(result->PixelColor(1, 4), *c.OpaquePixel);
    }
    // The glyph itself is never written.
    EXPECT_EQ(glyph->PixelColor(1, 4), Ink);
    EXPECT_EQ(glyph->PixelColor(0, 4), Key);
}

// The same colours as TColor, the type of the Transparent column; the pixel column uses the
// COLORREF constants.
constexpr TColor key = static_cast<TColor>(Key);
constexpr TColor shine = static_cast<TColor>(Shine);

INSTANTIATE_TEST_SUITE_P(
    Effects, StateGlyphBitmapEffect,
    testing::Values(TEffectCase {"UpIsAPlainCopy", sbsUp, aiXorLight, diGrayscale, key, Ink},
                    TEffectCase {"DownIsAPlainCopy", sbsDown, aiXorLight, diGrayscale, key, Ink},
                    TEffectCase {"aiNormal", sbsActive, aiNormal, diDefault, key, Ink},
                    TEffectCase {"aiXorLight", sbsActive, aiXorLight, diDefault, key, RGB(0xEF, 0xDF, 0x30)},
                    TEffectCase {"aiHalfLight", sbsActive, aiHalfLight, diDefault, key, RGB(135, 143, 24)},
                    TEffectCase {"aiQuaterLight", sbsActiveDown, aiQuaterLight, diDefault, key, RGB(195, 199, 12)},
                    TEffectCase {"aiAddLight", sbsActive, aiAddLight, diDefault, key, RGB(255, 255, 48)},
                    TEffectCase {"aiFrameLightPaintsTheCorner", sbsActive, aiFrameLight, diDefault, shine, Ink},
                    TEffectCase {"aiFrameLight2PaintsTheCorner", sbsActiveDown, aiFrameLight2, diDefault, shine, Ink},
                    TEffectCase {"aiMaskLight", sbsActive, aiMaskLight, diDefault, key, Shine},
                    TEffectCase {"diDefaultIsAMonochromeMaskLeavingOutBlack", sbsDisabled, aiNormal, diDefault, clBlack,
                                 std::nullopt},
                    TEffectCase {"diGrayscale", sbsDisabled, aiNormal, diGrayscale, key, RGB(32, 32, 32)},
                    TEffectCase {"diAlphaHalfTrans", sbsDisabled, aiNormal, diAlphaHalfTrans, key, RGB(104, 112, 120)},
                    TEffectCase {"diAlphaQuaterTrans", sbsDisabled, aiNormal, diAlphaQuaterTrans, key,
                                 RGB(148, 152, 156)},
                    TEffectCase {"diMaskTransMakesThePixelTransparent", sbsDisabled, aiNormal, diMaskTrans, key, Key}),
    TRowName());

TEST(StateGlyphBitmap, EmptyGlyphGivesNone)
{
    TBitmap empty;
    EXPECT_EQ(MakeStateGlyphBitmap(empty, {}), nullptr);
}

// A picture zero pixels wide is not empty: it gets a state glyph, with no
// bottom-left pixel to read.
TEST(StateGlyphBitmap, ZeroWideGlyphGivesAPictureWithoutPixels)
{
    TBitmap glyph;
    glyph.SetPixelFormat(pf32bit);
    glyph.SetSize(0, 5);
    TStateGlyphSettings settings;
    settings.State = sbsActive;
    // An outline effect that paints the corner in the table above, chosen because here there is no
    // corner to paint or to read; the transparent colour then comes out black.
    settings.ActiveImage = aiFrameLight2;
    const auto result = MakeStateGlyphBitmap(glyph, settings);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Width(), 0);
    EXPECT_EQ(result->Height(), 5);
    EXPECT_EQ(result->TransparentColor(), clBlack);
}

TEST(StateGlyphBitmap, EdgeMaskIsTheRingAroundTheShapeAsSetBits)
{
    const auto glyph = MakePicture(pf32bit, {"kkkkk", "koook", "koook", "koook", "kkkkk"}, {{'k', Key}, {'o', Ink}});
    TStateGlyphSettings settings;
    settings.State = sbsDisabled;
    settings.DisabledImage = diDefault;
    const auto mask = MakeStateGlyphBitmap(*glyph, settings);
    ASSERT_TRUE(mask->Monochrome());
    // The shape fills columns and rows 1 to 3, while the set bits form a square from 0 to 3 with a
    // hollow 2 by 2 middle. The bottom-left bit is clear, which agrees with the black transparent
    // colour expected of the mask.
    EXPECT_EQ(MaskOf(*mask), (TPictureRows {"11110", "10010", "10010", "11110", "00000"}));
}

TEST(StateGlyphBitmap, TopByteOfTheGlyphDoesNotMakeAKeyPixelOpaque)
{
    auto glyph = cornerGlyph();
    // The same key colour with a different top byte, above the opaque pixel.
    const std::uint32_t tagged = 0x7F000000u | 0x00FF00FFu;
    // Four bytes into row 3 is pixel (1, 3), as each pixel takes four bytes.
    std::memcpy(glyph->ScanLine(3) + 4, &tagged, 4);
    TStateGlyphSettings settings;
    settings.State = sbsActive;
    settings.ActiveImage = aiXorLight;
    settings.ShinePixel = 0x00FFFF00u;
    const auto result = MakeStateGlyphBitmap(*glyph, settings);
    // Had the top byte counted in the comparison, the pixel would be taken as opaque and xored
    // with yellow, giving RGB(0, 255, 255) instead of the key.
    EXPECT_EQ(result->PixelColor(1, 3), Key);
}

} // namespace
