// Text drawn by Qt's font engine: real glyphs of the IPA fonts behind the
// stored Japanese font names, only in the text colour, measured and placed
// by the same layout rules as in the pure tests.
#include "platform/qt/TQtTextEngine.h"

#include "platform/graphics/DrawText.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);

std::unique_ptr<TBitmap> WhiteBitmap(int Width, int Height)
{
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(Width, Height);
    return b;
}

// Every pixel's colour, row by row.
std::vector<COLORREF> PixelsOf(const TBitmap& b)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            pixels.push_back(b.PixelColor(x, y));
    return pixels;
}

std::vector<COLORREF> TextPicture(const std::string& FontName, const std::string& Text)
{
    auto b = WhiteBitmap(120, 24);
    TCanvas& canvas = b->Canvas();
    canvas.Font().SetName(FontName);
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(2, 2, Text);
    return PixelsOf(*b);
}

TEST(QtTextEngine, IsTheEngineOnceTheApplicationHasStarted)
{
    EXPECT_NE(dynamic_cast<const TQtTextEngine*>(&TextEngine()), nullptr);
}

struct FaceCase {
    const char* Name;
    const char* Stored;
    const char* Family;
};
void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class StoredFontName : public testing::TestWithParam<FaceCase> {};

TEST_P(StoredFontName, ReachesAnInstalledIPAFont)
{
    TFont font;
    font.SetName(GetParam().Stored);
    EXPECT_EQ(QFontInfo(QtFontOf(font)).family().toStdString(), GetParam().Family);
}

INSTANTIATE_TEST_SUITE_P(QtTextEngine, StoredFontName,
                         testing::Values(FaceCase {"JapaneseProportional", "ＭＳ Ｐゴシック", "IPAPGothic"},
                                         FaceCase {"LatinProportional", "MS PGothic", "IPAPGothic"},
                                         FaceCase {"JapaneseFixed", "ＭＳ ゴシック", "IPAGothic"},
                                         FaceCase {"LatinFixed", "MS Gothic", "IPAGothic"}),
                         TRowName());

TEST(QtTextEngine, HeightAndStyleReachTheQtFont)
{
    TFont font;
    font.SetHeight(-16);
    font.SetStyle({fsBold, fsItalic});
    const QFontInfo info(QtFontOf(font));
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    font.SetHeight(16);
    EXPECT_LE(QFontMetrics(QtFontOf(font)).height(), 16) << "a positive height is the whole cell";
}

// A stored height may be any int (a stored Font.Size too, through it): Qt is
// asked for characters no taller than the largest bitmap, and none shorter than a pixel.
TEST(QtTextEngine, ExtremeHeightsAskForCharactersOfAtMostTheLargestBitmapSide)
{
    TFont font;
    for (const int height : {-2147483647 - 1, -100000}) {
        font.SetHeight(height);
        EXPECT_EQ(QtFontOf(font).pixelSize(), TBitmap::MaxSide) << height;
    }
    font.SetHeight(2147483647);
    EXPECT_GE(QtFontOf(font).pixelSize(), 1);
    EXPECT_LE(QtFontOf(font).pixelSize(), TBitmap::MaxSide);
    font.SetHeight(-1);
    EXPECT_EQ(QtFontOf(font).pixelSize(), 1);
}

// The glyphs are real (many pixels, inside the text's cell) and every one of
// them is exactly the text colour: no antialiasing blends it with the background.
TEST(QtTextEngine, DrawsJapaneseGlyphsInTheTextColourOnly)
{
    auto b = WhiteBitmap(60, 24);
    TCanvas& canvas = b->Canvas();
    canvas.Font().SetColor(clRed);
    canvas.Brush().SetStyle(bsClear);
    const std::string text = "あいう";
    canvas.TextOut(2, 3, text);
    const TRect cell = Bounds(2, 3, canvas.TextWidth(text), canvas.TextHeight(text));
    int painted = 0;
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x) {
            const COLORREF c = b->PixelColor(x, y);
            if (c == White)
                continue;
            ASSERT_EQ(c, RGB(255, 0, 0)) << "at " << x << ", " << y;
            EXPECT_TRUE(cell.Contains(x, y)) << "at " << x << ", " << y;
            ++painted;
        }
    EXPECT_GT(painted, 40);
    EXPECT_GT(canvas.TextWidth(text), canvas.TextWidth("iii")) << "wide characters, not empty boxes";
}

TEST(QtTextEngine, TheStoredNameDrawsAsIPAPGothicNotAsAFallback)
{
    const std::string text = "Zelvano あいう";
    EXPECT_EQ(TextPicture("ＭＳ Ｐゴシック", text), TextPicture("IPAPGothic", text));
    EXPECT_NE(TextPicture("ＭＳ Ｐゴシック", text), TextPicture("No Such Font", text));
}

TEST(QtTextEngine, TheProportionalNameIsProportionalAndTheFixedOneFixed)
{
    TBitmap b;
    TCanvas& canvas = b.Canvas();
    canvas.Font().SetName("ＭＳ Ｐゴシック");
    EXPECT_LT(canvas.TextWidth("iiii"), canvas.TextWidth("WWWW"));
    canvas.Font().SetName("ＭＳ ゴシック");
    EXPECT_EQ(canvas.TextWidth("iiii"), canvas.TextWidth("WWWW"));
}

TEST(QtTextEngine, CalcRectMeasuresInTheRealFont)
{
    TBitmap b;
    TCanvas& canvas = b.Canvas();
    const std::string text = "ab\r\n&abcd";
    TRect box {3, 4, 3, 4};
    DrawTextA(canvas.Handle(), text.data(), static_cast<int>(text.size()), &box, DT_CALCRECT);
    EXPECT_EQ(box, Bounds(3, 4, canvas.TextWidth("abcd"), 2 * canvas.TextHeight("abcd")));
    EXPECT_EQ(canvas.TextHeight("x"), QFontMetrics(QtFontOf(canvas.Font())).height());
}

// "&A" draws "A" and an underline: the pixels that differ from plain "A" lie
// under the "A", below the baseline.
TEST(QtTextEngine, ThePrefixUnderlinesTheCharacterBelowTheBaseline)
{
    const auto draw = [](const std::string& Text) {
        auto b = WhiteBitmap(40, 24);
        TCanvas& canvas = b->Canvas();
        canvas.Brush().SetStyle(bsClear);
        TRect box = Rect(2, 2, 40, 24);
        DrawTextA(canvas.Handle(), Text.data(), static_cast<int>(Text.size()), &box, 0);
        return b;
    };
    auto plain = draw("AB");
    auto prefixed = draw("&AB");
    TBitmap measure;
    const int width = measure.Canvas().TextWidth("A");
    const int ascent = QFontMetrics(QtFontOf(measure.Canvas().Font())).ascent();
    int differing = 0;
    for (int y = 0; y < plain->Height(); ++y)
        for (int x = 0; x < plain->Width(); ++x) {
            if (plain->PixelColor(x, y) == prefixed->PixelColor(x, y))
                continue;
            ++differing;
            EXPECT_GE(y, 2 + ascent) << "at " << x << ", " << y;
            EXPECT_TRUE(x >= 2 && x < 2 + width) << "at " << x << ", " << y;
            EXPECT_EQ(prefixed->PixelColor(x, y), RGB(0, 0, 0));
        }
    EXPECT_GE(differing, width - 1);
}

} // namespace
