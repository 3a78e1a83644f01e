// The shine button's painting, compared as painted pixels: the layout as
// CalcDrawPosition measures it, the gradient face, the state glyph drawn
// with its transparent colour, the disabled stamp, the caption passes and
// the frames of each look. Text comes from the fixed-metrics engine: each
// character a 6 x 13 cell drawn as a 5 x 10 block.
#include "tests/support/PictureText.h"

#include "platform/graphics/TCanvas.h"
#include "shinebutton/ShineButtonLooks.h"
#include "shinebutton/TShineSpeedButton.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

// These colours all differ from one another, so the colour of a single pixel tells which part of
// the button painted it. A new colour must not repeat one of them, or a failing expectation could
// pass on the wrong part's pixel.
constexpr COLORREF FaceUp = RGB(200, 200, 200);
constexpr COLORREF FaceDown = RGB(240, 240, 240);
constexpr COLORREF Highlight = RGB(255, 255, 255);
constexpr COLORREF Shadow = RGB(128, 128, 128);
constexpr COLORREF DarkShadow = RGB(0, 0, 0);
constexpr COLORREF PressedHighlight = RGB(250, 250, 0);
constexpr COLORREF PressedShadow = RGB(0, 128, 0);
constexpr COLORREF PressedDarkShadow = RGB(0, 0, 128);
constexpr COLORREF Backdrop = RGB(10, 20, 30);
constexpr COLORREF Key = RGB(255, 0, 255);
constexpr COLORREF Ink = RGB(200, 0, 0);
constexpr COLORREF FontInk = RGB(1, 2, 3);
constexpr COLORREF ActiveInk = RGB(4, 5, 6);

// RGB leaves the top byte of a COLORREF zero, so the cast keeps the number and the result is a
// plain colour instead of one of the special values such as clNone.
constexpr TColor color(COLORREF c)
{
    return static_cast<TColor>(c);
}

// The order matters as well as the contents: ShineButtonLooks.OrderIsTheStateOrder compares this
// list with ShineButtonLookOrder element by element, and requires the enumerator at index i to
// have the value i.
const std::vector<TShineButtonState> AllLooks {sbsActiveDown, sbsDown, sbsActive, sbsUp, sbsDisabled};

// The button's drawing methods, reachable from the tests.
class TProbeButton : public TShineSpeedButton {
public:
    // Gives the normal set, the pressed set and both fonts their test colours. Frame switches,
    // frame type, spacing and size keep their defaults, and several tests below rely on that. The
    // disabled highlight and shadow are left alone too, so a test that checks them sets its own.
    TProbeButton() : TShineSpeedButton(nullptr)
    {
        Colors()->SetColor(color(FaceUp));
        Colors()->SetHighlight(color(Highlight));
        Colors()->SetShadow(color(Shadow));
        Colors()->SetDarkShadow(color(DarkShadow));
        PressedColors()->SetColor(color(FaceDown));
        PressedColors()->SetHighlight(color(PressedHighlight));
        PressedColors()->SetShadow(color(PressedShadow));
        PressedColors()->SetDarkShadow(color(PressedDarkShadow));
        Font()->SetColor(color(FontInk));
        ActiveFont()->SetColor(color(ActiveInk));
    }
    using TShineSpeedButton::CalcDrawPosition;
};

// Paints the given state off screen, whatever state the button is in, and hands the caller a
// bitmap of its own. Backdrop is the ground under the button, so a Backdrop pixel in the result
// means that nothing was painted there.
std::unique_ptr<TBitmap> look(TShineSpeedButton& button, TShineButtonState state)
{
    return PaintShineButtonLook(button, state, color(Backdrop));
}

void setGlyph(TShineSpeedButton& button, const TPictureRows& rows)
{
    // The transparent colour comes from the bottom-left pixel, so the last row has to begin with
    // 'k' for Key to be left out of the drawing.
    const auto picture = MakePicture(pf32bit, rows, {{'k', Key}, {'o', Ink}});
    button.SetGlyph(picture.get());
}

// A glyph of Width x Height, all opaque but for the key colour at the bottom-left.
void setSolidGlyph(TShineSpeedButton& button, int width, int height)
{
    // Width and height must be at least 1, because the next step writes into the last row's first
    // character. A 2 x 2 glyph becomes the rows "oo" and "ko".
    TPictureRows rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), 'o'));
    rows.back()[0] = 'k';
    setGlyph(button, rows);
}

void frameOff(TShineSpeedButton& button)
{
    // Three switches cover the five looks: UpFrame governs up and disabled, ActiveFrame governs
    // active and active-down, DownFrame governs down. With all three off, edge pixels show the
    // face, which the whole-picture comparisons on very small buttons need.
    button.SetUpFrame(false);
    button.SetDownFrame(false);
    button.SetActiveFrame(false);
}

bool samePixels(const TBitmap& a, const TBitmap& b)
{
    // The sizes are compared first because the loops run over a's size and would otherwise ask b
    // for pixels it does not have.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelColor(x, y) != b.PixelColor(x, y))
                return false;
    return true;
}

// --- layout ------------------------------------------------------------------

struct TLayoutCase {
    std::string Name;
    int ClientWidth, ClientHeight;
    int GlyphWidth, GlyphHeight; // 0 x 0: no glyph
    std::string Caption;
    TButtonLayout Layout;
    // -1 centres the block of glyph, spacing and caption. Zero or more is the distance from the
    // edge on the glyph's side, so with blGlyphRight it counts from the right: 75 - 2 - 16 puts
    // the glyph at x 57.
    int Margin;
    // Compared only when the row has a glyph, so the caption-only rows leave it empty.
    TPoint GlyphPos;
    // Compared only when the caption is not empty. Right and bottom are exclusive: {32, 5, 62, 18}
    // is 30 wide and 13 high.
    TRect TextRect;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the row type. Without it a failure would print the row as raw bytes.
void PrintTo(const TLayoutCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class CalcDrawPositionLayout : public testing::TestWithParam<TLayoutCase> {};

// GlyphLeftCentred traced: the block is 16 + 4 + 30 = 50 wide, so it starts at (75 - 50) / 2 = 12
// and the caption at 12 + 16 + 4 = 32. Vertically the block is as tall as its taller part: (25 -
// 16) / 2 = 4 for the glyph, and the caption is centred within those 16 rows at 4 + (16 - 13) / 2
// = 5. Centring the caption in the client directly would give 6.
TEST_P(CalcDrawPositionLayout, PlacesGlyphAndMeasuredCaption)
{
    const TLayoutCase& c = GetParam();
    TProbeButton button;
    button.SetBounds(0, 0, c.ClientWidth, c.ClientHeight);
    // Without a glyph the spacing still counts for blGlyphTop: (30 - 4 - 13) / 2 = 6, and the
    // caption starts 4 lower at 10. The other three layouts centre the caption alone, at (30 - 13)
    // / 2 = 8.
    if (c.GlyphWidth > 0)
        setSolidGlyph(button, c.GlyphWidth, c.GlyphHeight);
    button.SetCaption(c.Caption);
    button.SetLayout(c.Layout);
    button.SetMargin(c.Margin);
    TBitmap surface;
    // One pixel is enough, since the canvas serves here to measure text and nothing painted on it
    // is looked at.
    surface.SetSize(1, 1);
    // No row expects this position, so a call that left the glyph position unset would fail the
    // comparison.
    TPoint glyphPos {-99, -99};
    TRect textRect;
    button.CalcDrawPosition(&surface.Canvas(), glyphPos, textRect);
    if (c.GlyphWidth > 0) {
        EXPECT_EQ(glyphPos, c.GlyphPos);
    }
    if (!c.Caption.empty()) {
        EXPECT_EQ(textRect, c.TextRect);
    }
}

// "Hello" measures 30 x 13, as the caption of the examples does.
INSTANTIATE_TEST_SUITE_P(
    Examples, CalcDrawPositionLayout,
    testing::Values(
        TLayoutCase {"DefaultButtonGlyphOnly", 25, 25, 16, 16, "", blGlyphLeft, -1, {4, 4}, {}},
        TLayoutCase {"GlyphLeftCentred", 75, 25, 16, 16, "Hello", blGlyphLeft, -1, {12, 4}, {32, 5, 62, 18}},
        TLayoutCase {"GlyphRightCentred", 75, 25, 16, 16, "Hello", blGlyphRight, -1, {46, 4}, {12, 5, 42, 18}},
        TLayoutCase {"GlyphLeftMargin2", 75, 25, 16, 16, "Hello", blGlyphLeft, 2, {2, 4}, {22, 5, 52, 18}},
        TLayoutCase {"GlyphRightMargin2", 75, 25, 16, 16, "Hello", blGlyphRight, 2, {57, 4}, {23, 5, 53, 18}},
        TLayoutCase {"GlyphTopCentred", 40, 50, 16, 16, "Hello", blGlyphTop, -1, {12, 8}, {5, 28, 35, 41}},
        TLayoutCase {"GlyphBottomCentred", 40, 50, 16, 16, "Hello", blGlyphBottom, -1, {12, 25}, {5, 8, 35, 21}},
        TLayoutCase {"GlyphTopMargin3", 40, 50, 16, 16, "Hello", blGlyphTop, 3, {12, 3}, {5, 23, 35, 36}},
        TLayoutCase {"GlyphBottomMargin3", 40, 50, 16, 16, "Hello", blGlyphBottom, 3, {12, 31}, {5, 14, 35, 27}},
        TLayoutCase {"CaptionOnlyGlyphTopReservesSpacing", 40, 30, 0, 0, "Hello", blGlyphTop, -1, {}, {5, 10, 35, 23}},
        TLayoutCase {"CaptionOnlyGlyphBottom", 40, 30, 0, 0, "Hello", blGlyphBottom, -1, {}, {5, 8, 35, 21}},
        TLayoutCase {"CaptionOnlyGlyphLeft", 40, 30, 0, 0, "Hello", blGlyphLeft, -1, {}, {5, 8, 35, 21}},
        TLayoutCase {"CaptionOnlyGlyphRight", 40, 30, 0, 0, "Hello", blGlyphRight, -1, {}, {5, 8, 35, 21}},
        TLayoutCase {"GlyphLargerThanTheClient", 10, 10, 16, 13, "", blGlyphLeft, -1, {-3, -1}, {}},
        TLayoutCase {"NegativeMarginOtherThanMinusOneCentres",
                     75,
                     25,
                     16,
                     16,
                     "Hello",
                     blGlyphLeft,
                     -5,
                     {12, 4},
                     {32, 5, 62, 18}},
        TLayoutCase {
            "AmpersandPrefixIsNotMeasured", 75, 25, 16, 16, "&Hello", blGlyphLeft, -1, {12, 4}, {32, 5, 62, 18}},
        TLayoutCase {
            "DoubledAmpersandMeasuresAsOne", 75, 25, 16, 16, "&&Hell", blGlyphLeft, -1, {12, 4}, {32, 5, 62, 18}},
        // Two lines: 26 high in a 25-high client, (25 - 26) / 2 truncates to 0.
        TLayoutCase {"LineBreakMeasuresTheWiderLineAndBothLines",
                     75,
                     25,
                     16,
                     16,
                     "Hi\nHello",
                     blGlyphLeft,
                     -1,
                     {12, 5},
                     {32, 0, 62, 26}}),
    TRowName());

TEST(CalcDrawPosition, NegativeSpacingPullsCaptionOntoTheGlyph)
{
    TProbeButton button;
    button.SetBounds(0, 0, 75, 25);
    setSolidGlyph(button, 16, 16);
    button.SetCaption("Hello");
    // Otherwise the set-up of GlyphLeftCentred. The glyph ends at 17 + 16 = 33 and the caption
    // starts at 27, so a negative spacing is taken as it is and not raised to zero.
    button.SetSpacing(-6);
    TBitmap surface;
    surface.SetSize(1, 1);
    TPoint glyphPos;
    TRect textRect;
    button.CalcDrawPosition(&surface.Canvas(), glyphPos, textRect);
    // Block 16 - 6 + 30 = 40 wide: (75 - 40) / 2 = 17.
    EXPECT_EQ(glyphPos, (TPoint {17, 4}));
    EXPECT_EQ(textRect, (TRect {27, 5, 57, 18}));
}

// --- face ----------------------------------------------------------------------

struct TGradientCase {
    std::string Name;
    // Start goes to SetColor and End to SetGradColor. Entry 0 has to show Start exactly and entry
    // 255 End exactly. The channels that do not move must be zero in both, because the expected
    // pixel is built from the moving channel alone.
    COLORREF Start;
    COLORREF End;
    bool Vertical;
    // Entry index and the value of the channel that moves.
    std::vector<std::pair<int, int>> Entries;
    // A COLORREF holds red in its lowest byte, green in the next and blue above that, so the shift
    // is 0 for red and 16 for blue.
    int Shift; // of the moving channel in a COLORREF
};
void PrintTo(const TGradientCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class GradientFace : public testing::TestWithParam<TGradientCase> {};

// On a face 256 long every column (or row) shows its own entry.
TEST_P(GradientFace, ShowsTheRampEntries)
{
    const TGradientCase& c = GetParam();
    TProbeButton button;
    frameOff(button);
    // The long side has 256 pixels, one for each ramp entry, so the position along it is the
    // entry's index. The short side has 3, which gives a middle line and an edge line to compare.
    button.SetBounds(0, 0, c.Vertical ? 3 : 256, c.Vertical ? 256 : 3);
    button.Colors()->SetColor(color(c.Start));
    button.Colors()->SetGradColor(color(c.End));
    button.Colors()->SetGradVertical(c.Vertical);
    button.Colors()->SetGradation(true);
    const auto face = look(button, sbsUp);
    for (const auto& [entry, value] : c.Entries) {
        // The entry index runs along x for a horizontal ramp and along y for a vertical one, and
        // the other coordinate stays on the middle line. The second expectation compares that
        // pixel with the edge line, which catches a ramp that runs the wrong way.
        const int x = c.Vertical ? 1 : entry;
        const int y = c.Vertical ? entry : 1;
        EXPECT_EQ(face->PixelColor(x, y), static_cast<COLORREF>(value) << c.Shift) << "entry " << entry;
        EXPECT_EQ(face->PixelColor(c.Vertical ? 0 : x, c.Vertical ? y : 0), face->PixelColor(x, y))
            << "the same entry across the face";
    }
}

// The distance from Start is truncated. Falling from 200, entry 2 has moved 200 * 2 / 255 = 1 and
// shows 199, while entry 1 has moved 0 and still shows 200. Rising from 0, entry 2 shows 1 and
// entry 254 shows 199, so rounding to the nearest value would fail in both directions.
INSTANTIATE_TEST_SUITE_P(
    Channels, GradientFace,
    testing::Values(TGradientCase {"FallingRedLeftToRight",
                                   RGB(200, 0, 0),
                                   RGB(0, 0, 0),
                                   false,
                                   {{0, 200}, {1, 200}, {2, 199}, {3, 198}, {128, 100}, {254, 1}, {255, 0}},
                                   0},
                    TGradientCase {"RisingRedTopToBottom",
                                   RGB(0, 0, 0),
                                   RGB(200, 0, 0),
                                   true,
                                   {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {128, 100}, {254, 199}, {255, 200}},
                                   0},
                    TGradientCase {"BlackToBlue",
                                   RGB(0, 0, 0),
                                   RGB(0, 0, 255),
                                   false,
                                   {{0, 0}, {1, 1}, {77, 77}, {254, 254}, {255, 255}},
                                   16}),
    TRowName());

TEST(GradientFace, StretchesWithoutBlending)
{
    TProbeButton button;
    frameOff(button);
    // With 75 columns for 256 entries some entries are skipped: column 1 shows entry 3, column 37
    // entry 126 and column 74 entry 252. A stretch that averaged neighbouring entries would give
    // other values.
    button.SetBounds(0, 0, 75, 2);
    button.Colors()->SetColor(color(RGB(0, 0, 0)));
    button.Colors()->SetGradColor(color(RGB(255, 0, 0)));
    button.Colors()->SetGradation(true);
    const auto face = look(button, sbsUp);
    // Column x shows entry x * 256 / 75; entry i has red i.
    for (int x : {0, 1, 37, 74})
        EXPECT_EQ(face->PixelColor(x, 0), RGB(x * 256 / 75, 0, 0)) << "column " << x;
}

TEST(GradientFace, PressedLooksUseThePressedSet)
{
    // The size stays at the default, and the 25 in the expected value is that default width.
    // Column 24 shows entry 24 * 256 / 25 = 245.
    TProbeButton button;
    frameOff(button);
    button.PressedColors()->SetColor(color(RGB(0, 0, 0)));
    button.PressedColors()->SetGradColor(color(RGB(0, 255, 0)));
    button.PressedColors()->SetGradation(true);
    EXPECT_EQ(look(button, sbsDown)->PixelColor(24, 5), RGB(0, 24 * 256 / 25, 0));
    // The normal set has no gradation switched on, so the up look stays flat although the pressed
    // set has a ramp.
    EXPECT_EQ(look(button, sbsUp)->PixelColor(24, 5), FaceUp);
}

TEST(PlainFace, IgnoresGradColorAndDirection)
{
    TProbeButton button;
    frameOff(button);
    // Both settings are made while Gradation is off. If they took effect, (0, 24) on the bottom
    // row would lie near the far end of a vertical ramp, at entry 245, and could not show FaceUp.
    button.Colors()->SetGradColor(color(RGB(1, 1, 1)));
    button.Colors()->SetGradVertical(true);
    for (TShineButtonState state : {sbsActive, sbsUp, sbsDisabled})
        EXPECT_EQ(look(button, state)->PixelColor(0, 24), FaceUp);
    // The pressed looks read the pressed set, which was not touched, so this also shows that the
    // normal set's gradient settings do not reach it.
    for (TShineButtonState state : {sbsActiveDown, sbsDown})
        EXPECT_EQ(look(button, state)->PixelColor(24, 0), FaceDown);
}

TEST(TransparentButton, PaintsNoFaceEvenWithAGradient)
{
    TProbeButton button;
    button.SetTransparent(true);
    button.Colors()->SetGradation(true);
    // In the default 25 x 25 button the 2 x 2 glyph sits at (25 - 2) / 2 = 11 both ways. Its key
    // pixel therefore lands on (11, 12) and the ink beside it on (12, 12), the two pixels probed
    // at the end.
    setGlyph(button, {"oo", "ko"});
    for (TShineButtonState state : AllLooks) {
        const auto picture = look(button, state);
        EXPECT_EQ(picture->PixelColor(8, 8), Backdrop) << int(state);
        // The frame still draws: the top-left pixel is never left alone.
        EXPECT_NE(picture->PixelColor(0, 0), Backdrop) << int(state);
    }
    // The glyph's key colour lets the backdrop through.
    EXPECT_EQ(look(button, sbsUp)->PixelColor(11, 12), Backdrop);
    EXPECT_EQ(look(button, sbsUp)->PixelColor(12, 12), Ink);
}

// --- glyph -----------------------------------------------------------------------

const TLegend GlyphLegend {{'.', FaceUp}, {'o', Ink}, {'Y', RGB(255, 255, 0)}, {'_', FaceDown}, {'K', Key}};

TEST(StateGlyphDrawing, KeyColourLeavesTheFaceAndPressedLooksMoveTheGlyph)
{
    TProbeButton button;
    frameOff(button);
    // The 4 x 4 glyph is placed at (6 - 4) / 2 = 1, which puts its two ink pixels at x 2 and 3 in
    // row 2. The pressed looks add one pixel right and down, giving x 3 and 4 in row 3.
    button.SetBounds(0, 0, 6, 6);
    setGlyph(button, {"kkkk", "kook", "kkkk", "kkkk"});
    EXPECT_EQ(PictureOf(*look(button, sbsUp), GlyphLegend),
              (TPictureRows {"......", "......", "..oo..", "......", "......", "......"}));
    EXPECT_EQ(PictureOf(*look(button, sbsDown), GlyphLegend),
              (TPictureRows {"______", "______", "______", "___oo_", "______", "______"}));
}

TEST(StateGlyphDrawing, ActiveOutlineShowsInTheShineColour)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 5, 5);
    // The outline goes to the four direct neighbours of an ink pixel and not to the diagonal ones.
    // The glyph has a free border here, so its bottom-left pixel is still the key colour after the
    // effect and the outline stays visible.
    button.SetActiveImage(aiFrameLight);
    setGlyph(button, {"kkkkk", "kkkkk", "kkokk", "kkkkk", "kkkkk"});
    EXPECT_EQ(PictureOf(*look(button, sbsActive), GlyphLegend),
              (TPictureRows {".....", "..Y..", ".YoY.", "..Y..", "....."}));
}

// The transparent colour is read after the effect: an outline that paints
// the bottom-left pixel makes every outline pixel transparent, and the key
// colour of the glyph is then drawn like any other.
TEST(StateGlyphDrawing, OutlineThroughTheCornerLeavesTheFace)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 3, 3);
    button.SetActiveImage(aiFrameLight);
    setGlyph(button, {"kkk", "kok", "kkk"});
    EXPECT_EQ(PictureOf(*look(button, sbsActive), GlyphLegend), (TPictureRows {".Y.", "YoY", ".Y."}));
    // The ink at (0, 1) puts outline pixels at (0, 0), (1, 1) and (0, 2). The last is the
    // bottom-left corner, so the outline's yellow becomes the transparent colour: those three
    // pixels show the face, and the untouched Key pixels appear as K.
    setGlyph(button, {"kkk", "okk", "kkk"});
    EXPECT_EQ(PictureOf(*look(button, sbsActive), GlyphLegend), (TPictureRows {".KK", "o.K", ".KK"}));
}

TEST(StateGlyphDrawing, DisabledEffectOtherThanDefaultDrawsLikeAGlyph)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 3, 3);
    button.SetDisabledImage(diGrayscale);
    setGlyph(button, {"kkk", "kok", "kkk"});
    const auto picture = look(button, sbsDisabled);
    // 66 is the mean of Ink's channels, 200 / 3, truncated. The pixel at (0, 2) is the glyph's key
    // colour, so the face shows there as in an ordinary glyph, with no stamp in the disabled
    // colours.
    EXPECT_EQ(picture->PixelColor(1, 1), RGB(66, 66, 66));
    EXPECT_EQ(picture->PixelColor(0, 2), FaceUp);
}

// The edge mask of the 5 x 5 ring: DisabledHighlight one pixel down and
// right, DisabledShadow over it at the glyph position, the face elsewhere;
// none of the glyph's own colours.
TEST(DisabledStamp, HighlightDownRightThenShadowInPlace)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 9, 9);
    button.SetDisabledHighlight(color(RGB(0, 255, 255)));
    button.SetDisabledShadow(color(RGB(0, 0, 255)));
    setGlyph(button, {"kkkkk", "koook", "koook", "koook", "kkkkk"});
    const TLegend legend {{'.', FaceUp}, {'H', RGB(0, 255, 255)}, {'S', RGB(0, 0, 255)}};
    // The glyph is placed at (9 - 5) / 2 = 2. The mask is the outline of a 4 x 4 square, in shadow
    // from (2, 2) to (5, 5) and in highlight from (3, 3) to (6, 6). The two outlines cross at (5,
    // 3) and (3, 5), and the S there shows that the shadow is drawn second.
    EXPECT_EQ(PictureOf(*look(button, sbsDisabled), legend),
              (TPictureRows {".........", ".........", "..SSSS...", "..SHHSH..", "..SH.SH..", "..SSSSH..", "...HHHH..",
                             ".........", "........."}));
}

TEST(DisabledStamp, KeepsAGradientFaceBetweenTheEdges)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 9, 9);
    button.Colors()->SetColor(color(RGB(0, 0, 0)));
    button.Colors()->SetGradColor(color(RGB(255, 0, 0)));
    button.Colors()->SetGradation(true);
    // The same ring in the same button as in the test above, where (4, 4) is a pixel neither pass
    // covers. On this ramp it must show red 113, so the stamp may not fill the inside with a flat
    // face colour.
    setGlyph(button, {"kkkkk", "koook", "koook", "koook", "kkkkk"});
    const auto picture = look(button, sbsDisabled);
    // (4, 4) is inside the ring: the face's column 4, entry 4 * 256 / 9.
    EXPECT_EQ(picture->PixelColor(4, 4), RGB(4 * 256 / 9, 0, 0));
}

// --- caption ------------------------------------------------------------------------

// "I" in a 12 x 17 button: its 6 x 13 cell at (3, 2), the block x 3-7, y 2-11.
// Probes: (8, 12) only a pass at (+1, +1) reaches, (2, 1) only one at
// (-1, -1), (5, 5) every pass covers.
struct TCaptionCase {
    std::string Name;
    TShineButtonState State;
    COLORREF FontShadow; // 0xFFFFFFFF: clNone
    COLORREF FontHighlight;
    // Expected colours at the three probes. The font shadow is the pass at (+1, +1) and the font
    // highlight the one at (-1, -1). All passes overlap in the middle, so that probe shows which
    // pass was drawn last.
    COLORREF DownRight, UpLeft, Middle;
};
void PrintTo(const TCaptionCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

// An RGB value has a zero top byte, so this marker cannot equal a real colour. The test turns it
// into clNone, which switches the pass off.
constexpr COLORREF None = 0xFFFFFFFFu;
constexpr COLORREF Sh = RGB(50, 0, 0), Hl = RGB(0, 50, 0), DisHl = RGB(0, 0, 50), DisSh = RGB(60, 60, 0);

class CaptionPassColours : public testing::TestWithParam<TCaptionCase> {};

TEST_P(CaptionPassColours, InTheirOrder)
{
    const TCaptionCase& c = GetParam();
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 12, 17);
    button.SetCaption("I");
    button.SetFontShadow(c.FontShadow == None ? clNone : color(c.FontShadow));
    button.SetFontHighlight(c.FontHighlight == None ? clNone : color(c.FontHighlight));
    // The disabled colours are set for all rows, not just the disabled one, so the other rows also
    // show that their looks do not use them.
    button.SetDisabledHighlight(color(DisHl));
    button.SetDisabledShadow(color(DisSh));
    const auto picture = look(button, c.State);
    EXPECT_EQ(picture->PixelColor(8, 12), c.DownRight);
    EXPECT_EQ(picture->PixelColor(2, 1), c.UpLeft);
    EXPECT_EQ(picture->PixelColor(5, 5), c.Middle);
}

// In the rows with a shadow or a highlight the middle shows the main ink, so the main pass comes
// last. The disabled look has two passes of its own, DisabledHighlight at (+1, +1) and then
// DisabledShadow in place. Nothing is drawn at (-1, -1), which leaves the face at that probe.
INSTANTIATE_TEST_SUITE_P(
    States, CaptionPassColours,
    testing::Values(TCaptionCase {"MainPassOnly", sbsUp, None, None, FaceUp, FaceUp, FontInk},
                    TCaptionCase {"ShadowThenMain", sbsUp, Sh, None, Sh, FaceUp, FontInk},
                    TCaptionCase {"HighlightThenMain", sbsUp, None, Hl, FaceUp, Hl, FontInk},
                    TCaptionCase {"ShadowHighlightThenMain", sbsUp, Sh, Hl, Sh, Hl, FontInk},
                    TCaptionCase {"ActiveFontColour", sbsActive, Sh, None, Sh, FaceUp, ActiveInk},
                    // Pressed: every pass one pixel down and right; (8, 12) is now the main block's corner.
                    TCaptionCase {"PressedMovesThePasses", sbsDown, None, None, FontInk, FaceDown, FontInk},
                    TCaptionCase {"ActiveDownMovesThePasses", sbsActiveDown, None, None, ActiveInk, FaceDown,
                                  ActiveInk},
                    TCaptionCase {"DisabledIgnoresShadowAndHighlight", sbsDisabled, Sh, Hl, DisHl, FaceUp, DisSh}),
    TRowName());

// The stamp sets the context's text colour behind the font's back; a
// disabled highlight equal to the font colour must still draw in it.
TEST(CaptionPassColours, DisabledCaptionAfterTheStampKeepsItsColours)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 30, 17);
    button.SetCaption("I");
    button.SetSpacing(0);
    button.Font()->SetColor(color(DisHl));
    button.SetDisabledHighlight(color(DisHl));
    button.SetDisabledShadow(color(DisSh));
    setGlyph(button, {"kkk", "kok", "kkk"});
    const auto picture = look(button, sbsDisabled);
    // Block 3 + 6 wide at (30 - 9) / 2 = 10: the caption's cell at x 13, y 2; highlight pass at (14, 3).
    EXPECT_EQ(picture->PixelColor(18, 12), DisHl);
    // The highlight block covers x 14-18 and y 3-12, the shadow block x 13-17 and y 2-11. This
    // pixel is in both, so it shows the later shadow, while (18, 12) above is reached by the
    // highlight alone.
    EXPECT_EQ(picture->PixelColor(15, 5), DisSh);
}

TEST(CaptionPassColours, AmpersandUnderlinesTheNextCharacter)
{
    TProbeButton button;
    frameOff(button);
    button.SetBounds(0, 0, 12, 17);
    button.SetCaption("&I");
    const auto picture = look(button, sbsUp);
    // "&I" measures as "I" alone: one 6-wide cell at x 3, drawn with the
    // underline along its baseline row 12 and nothing for the "&".
    for (int x = 3; x <= 8; ++x)
        EXPECT_EQ(picture->PixelColor(x, 12), FontInk) << x;
    EXPECT_EQ(picture->PixelColor(2, 12), FaceUp);
    EXPECT_EQ(picture->PixelColor(9, 12), FaceUp);
    EXPECT_EQ(picture->PixelColor(3, 2), FontInk);
    // The block is 5 wide in a cell of 6, so column 8 is empty beside the letter. The underline
    // spans the full cell, which is why the loop above runs to 8 and this pixel still shows the
    // face.
    EXPECT_EQ(picture->PixelColor(8, 2), FaceUp);
}

// --- frames ---------------------------------------------------------------------------

const TLegend FrameLegend {{'.', FaceUp},   {'H', Highlight},        {'S', Shadow},        {'D', DarkShadow},
                           {'_', FaceDown}, {'h', PressedHighlight}, {'s', PressedShadow}, {'d', PressedDarkShadow}};

struct TFrameCase {
    std::string Name;
    TFrameType Type;
    // The looks that must all give the same picture.
    std::vector<TShineButtonState> States;
    TPictureRows Picture; // 6 x 5
};
void PrintTo(const TFrameCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class FramePixels : public testing::TestWithParam<TFrameCase> {};

TEST_P(FramePixels, OfEachTypeAndLook)
{
    const TFrameCase& c = GetParam();
    TProbeButton button;
    // The button has neither glyph nor caption, so the picture consists of frame and face alone. A
    // line leaves out its end pixel: the top line of a 6 wide button paints x 0-4, and x 5 of that
    // row keeps the face colour in the flat and normal frames.
    button.SetBounds(0, 0, 6, 5);
    button.SetFrameType(c.Type);
    for (TShineButtonState state : c.States)
        EXPECT_EQ(PictureOf(*look(button, state), FrameLegend), c.Picture) << "state " << int(state);
}

// The raised looks take their colours from the normal set and the pressed ones from the pressed
// set, with light and dark edges exchanged. Between them the two lists hold all five looks once.
const std::vector<TShineButtonState> Raised {sbsActive, sbsUp, sbsDisabled};
const std::vector<TShineButtonState> Pressed {sbsActiveDown, sbsDown};

// The top-right and bottom-left corners are the end pixels no line paints;
// the enclosed frame's bevel leaves its own two inner corners too.
INSTANTIATE_TEST_SUITE_P(
    Types, FramePixels,
    testing::Values(
        TFrameCase {"FlatRaised", ftFlatFrame, Raised, {"HHHHH.", "H....S", "H....S", "H....S", ".SSSSS"}},
        TFrameCase {"FlatPressed", ftFlatFrame, Pressed, {"sssss_", "s____h", "s____h", "s____h", "_hhhhh"}},
        TFrameCase {"NormalRaised", ftNormalFrame, Raised, {"HHHHH.", "H...SD", "H...SD", "HSSSSD", ".DDDDD"}},
        TFrameCase {"NormalPressed", ftNormalFrame, Pressed, {"ddddd_", "dssssh", "ds___h", "ds___h", "_hhhhh"}},
        TFrameCase {"EnclosedRaised", ftEnclosedFrame, Raised, {"DDDDDD", "DHHH.D", "DH..SD", "D.SSSD", "DDDDDD"}},
        // The enclosing rectangle is the normal set's DarkShadow in the pressed look too.
        TFrameCase {"EnclosedPressed", ftEnclosedFrame, Pressed, {"DDDDDD", "Dsss_D", "Ds__hD", "D_hhhD", "DDDDDD"}}),
    TRowName());

TEST(FramePixels, EachStateFollowsItsOwnSwitch)
{
    TProbeButton button;
    button.SetBounds(0, 0, 6, 5);
    // With UpFrame off the disabled look loses its frame together with the up look, while the
    // active and down looks keep theirs.
    button.SetUpFrame(false);
    EXPECT_EQ(look(button, sbsUp)->PixelColor(0, 0), FaceUp);
    EXPECT_EQ(look(button, sbsDisabled)->PixelColor(0, 0), FaceUp);
    EXPECT_EQ(look(button, sbsActive)->PixelColor(0, 0), Highlight);
    // The dark shadow in the pressed look's top-left corner belongs to the normal frame type, the
    // one a button has when none is set.
    EXPECT_EQ(look(button, sbsDown)->PixelColor(0, 0), PressedDarkShadow);
    button.SetUpFrame(true);
    button.SetActiveFrame(false);
    EXPECT_EQ(look(button, sbsActive)->PixelColor(0, 0), FaceUp);
    EXPECT_EQ(look(button, sbsActiveDown)->PixelColor(0, 0), FaceDown);
    EXPECT_EQ(look(button, sbsUp)->PixelColor(0, 0), Highlight);
    button.SetDownFrame(false);
    EXPECT_EQ(look(button, sbsDown)->PixelColor(0, 0), FaceDown);
}

// With nothing drawn between, the enclosed frame's rectangle still shows
// the face inside: it is an outline only.
TEST(FramePixels, EnclosingRectangleDoesNotCoverAGradient)
{
    TProbeButton button;
    // At 256 wide, column x shows ramp entry x, so red 100 is expected at column 100. Row 3 lies
    // inside both the rectangle and the bevel, where a filled rectangle would have replaced the
    // ramp.
    button.SetBounds(0, 0, 256, 6);
    button.SetFrameType(ftEnclosedFrame);
    button.Colors()->SetColor(color(RGB(0, 0, 0)));
    button.Colors()->SetGradColor(color(RGB(255, 0, 0)));
    button.Colors()->SetGradation(true);
    EXPECT_EQ(look(button, sbsUp)->PixelColor(100, 3), RGB(100, 0, 0));
}

// --- Paint and the looks ------------------------------------------------------------

void dressUp(TShineSpeedButton& button)
{
    // The block is 4 + 4 + 30 = 38 wide, so the glyph starts at (75 - 38) / 2 = 18 and the caption
    // at 26, with its top at y 6. The pixel (70, 20) stays clear of glyph, caption and frame, and
    // tests below use it to read the bare face.
    button.SetBounds(0, 0, 75, 25);
    button.SetCaption("Hello");
    button.SetFontShadow(color(Sh));
    setGlyph(button, {"kkkk", "koook", "koook", "koook"});
}

TEST(Paint, DrawsOntoTheControlCanvasWhatItsStateLooksLike)
{
    TProbeButton button;
    dressUp(button);
    TBitmap surface;
    // The surface has the button's size because samePixels returns false for pictures of different
    // sizes.
    surface.SetSize(75, 25);
    button.PaintOn(surface.Canvas());
    EXPECT_TRUE(samePixels(surface, *look(button, sbsUp)));
}

TEST(Paint, DisabledControlPaintsTheDisabledLookAndStopsDragging)
{
    TProbeButton button;
    dressUp(button);
    button.SetEnabled(false);
    TBitmap surface;
    surface.SetSize(75, 25);
    button.PaintOn(surface.Canvas());
    EXPECT_EQ(button.State(), sbsDisabled);
    EXPECT_FALSE(button.Dragging());
    EXPECT_TRUE(samePixels(surface, *look(button, sbsDisabled)));
}

TEST(Paint, TransparentButtonDrawsStraightOntoWhatTheParentPainted)
{
    TProbeButton button;
    dressUp(button);
    button.SetTransparent(true);
    TBitmap surface;
    surface.SetSize(75, 25);
    // Stands for the parent's painting. It has to be the colour that look passes as backdrop, or
    // the comparison at the end would differ wherever the button leaves the ground visible.
    surface.Canvas().Brush().SetColor(color(Backdrop));
    surface.Canvas().FillRect(Rect(0, 0, 75, 25));
    int changes = 0;
    // Set after the fill, so that the fill is not counted among the button's own changes.
    surface.OnChange = [&](TObject*) { ++changes; };
    button.PaintOn(surface.Canvas());
    // More than one change means that the parts are drawn one after another on the surface itself,
    // unlike the opaque button in the next test.
    EXPECT_GT(changes, 1);
    EXPECT_EQ(surface.PixelColor(70, 20), Backdrop);
    EXPECT_TRUE(samePixels(surface, *look(button, sbsUp)));
}

TEST(Paint, OpaqueButtonCoversTheWholeControlOnce)
{
    TProbeButton button;
    dressUp(button);
    TBitmap surface;
    surface.SetSize(75, 25);
    int changes = 0;
    surface.OnChange = [&](TObject*) { ++changes; };
    button.PaintOn(surface.Canvas());
    // A single change means that the finished picture arrives in one drawing step, so a
    // half-painted button is never visible on the surface.
    EXPECT_EQ(changes, 1);
}

struct TFarOffCase {
    const char* Name;
    TButtonLayout Layout;
    // The rows with an extreme spacing use -1, so that the huge value goes through the centring
    // arithmetic instead of being an offset from an edge.
    int Margin;
    int Spacing;
};
void PrintTo(const TFarOffCase& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class FarOffContent : public testing::TestWithParam<TFarOffCase> {};

// Margin and Spacing are stored as they come. At the ends of their range the
// glyph and the caption land outside the button in every look, which then
// shows its face and frame alone, as if it had neither; the sums on the way
// do not overflow (the sanitizer build checks).
TEST_P(FarOffContent, LeavesTheFaceAsWithoutGlyphAndCaption)
{
    TProbeButton button;
    // The font shadow from dressUp matters here: its pass adds a pixel to a position that may
    // already be at the end of the int range, and the pressed looks add another.
    dressUp(button);
    button.SetLayout(GetParam().Layout);
    button.SetMargin(GetParam().Margin);
    button.SetSpacing(GetParam().Spacing);
    // Same size and colours, but no glyph and no caption. Any stray pixel of the far-off content
    // shows up as a difference from this button.
    TProbeButton bare;
    bare.SetBounds(0, 0, 75, 25);
    for (TShineButtonState state : AllLooks)
        EXPECT_TRUE(samePixels(*look(button, state), *look(bare, state))) << state;
}

INSTANTIATE_TEST_SUITE_P(Paint, FarOffContent,
                         testing::Values(TFarOffCase {"MarginIntMaxGlyphLeft", blGlyphLeft, INT_MAX, 4},
                                         TFarOffCase {"MarginIntMaxGlyphRight", blGlyphRight, INT_MAX, 4},
                                         TFarOffCase {"MarginIntMaxGlyphTop", blGlyphTop, INT_MAX, 4},
                                         TFarOffCase {"MarginIntMaxGlyphBottom", blGlyphBottom, INT_MAX, 4},
                                         TFarOffCase {"BothIntMaxGlyphLeft", blGlyphLeft, INT_MAX, INT_MAX},
                                         TFarOffCase {"MarginAndSpacingIntMaxGlyphRight", blGlyphRight, INT_MAX,
                                                      INT_MAX},
                                         TFarOffCase {"SpacingIntMinGlyphLeft", blGlyphLeft, -1, INT_MIN},
                                         TFarOffCase {"SpacingIntMaxGlyphBottom", blGlyphBottom, -1, INT_MAX}),
                         TRowName());

TEST(ShineButtonLooks, OrderIsTheStateOrder)
{
    EXPECT_EQ(std::vector<TShineButtonState>(ShineButtonLookOrder.begin(), ShineButtonLookOrder.end()), AllLooks);
    // Position and enumerator value agree, so a state cast to an integer can serve as the index of
    // its look.
    for (std::size_t i = 0; i < ShineButtonLookOrder.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(ShineButtonLookOrder[i]), i);
}

TEST(ShineButtonLooks, EachLookAsItsStateDrawsAndTheStateStays)
{
    TProbeButton button;
    dressUp(button);
    struct TExpected {
        COLORREF Face;
        COLORREF Caption; // the main pass, x 33 y 6 unpressed
        TPoint Offset;
    };
    // The rows run parallel to ShineButtonLookOrder and must keep its order. The Caption of the
    // disabled row is not compared, since that look has its own caption passes.
    const TExpected expected[] = {{FaceDown, ActiveInk, {1, 1}},
                                  {FaceDown, FontInk, {1, 1}},
                                  {FaceUp, ActiveInk, {0, 0}},
                                  {FaceUp, FontInk, {0, 0}},
                                  {FaceUp, RGB(0, 0, 0), {0, 0}}};
    std::vector<std::unique_ptr<TBitmap>> pictures;
    for (std::size_t i = 0; i < ShineButtonLookOrder.size(); ++i) {
        const TExpected& e = expected[i];
        const auto picture = look(button, ShineButtonLookOrder[i]);
        EXPECT_EQ(picture->PixelColor(70, 20), e.Face) << i;
        if (ShineButtonLookOrder[i] != sbsDisabled) {
            // The caption starts at x 26, so its second character fills x 32-36 from row 6. The
            // point (33, 6) is in the main pass, and the shadow, one row lower, does not reach it.
            // In the pressed looks block and probe both move by one pixel.
            EXPECT_EQ(picture->PixelColor(33 + e.Offset.X, 6 + e.Offset.Y), e.Caption) << i;
        }
        // Painting another look must not change the button's own state.
        EXPECT_EQ(button.State(), sbsUp);
        pictures.push_back(std::make_unique<TBitmap>());
        // The picture is held by a const pointer and cannot be moved into the list, so its
        // contents are copied into a new bitmap.
        pictures.back()->Assign(picture.get());
    }
    // Starting j at i + 1 compares each of the ten pairs once. Down and active-down share face and
    // offset, so for them the difference comes from the caption ink.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_FALSE(samePixels(*pictures[i], *pictures[j])) << i << " and " << j;
}

} // namespace
