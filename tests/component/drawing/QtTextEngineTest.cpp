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
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/NamedRows.h"

namespace {

constexpr COLORREF White = RGB(255, 255, 255);

// Nothing is painted here: a fresh 24-bit bitmap has to be white after SetSize. The glyph test
// relies on this, as it counts every pixel that isn't White as part of the text.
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

// Draws the text on a bitmap of a fixed size and returns only the pixels, so that two font names
// can be compared with == or !=. The clear brush keeps the cell's background out of the picture.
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
    // The cast is made on the address, so an engine of another type gives a null pointer and a
    // failed check instead of an exception.
    EXPECT_NE(dynamic_cast<const TQtTextEngine*>(&TextEngine()), nullptr);
}

// One row: Stored is the font name given to TFont, Family the family Qt must end up with, and Name
// the label printed for the row.
struct FaceCase {
    const char* Name;
    const char* Stored;
    const char* Family;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FaceCase; otherwise messages would show the row as raw bytes.
void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class StoredFontName : public testing::TestWithParam<FaceCase> {};

TEST_P(StoredFontName, ReachesAnInstalledIPAFont)
{
    TFont font;
    font.SetName(GetParam().Stored);
    // QFontInfo tells the font Qt really matched. QFont::family() would only give back the name
    // that was asked for, even when a fallback is used.
    EXPECT_EQ(QFontInfo(QtFontOf(font)).family().toStdString(), GetParam().Family);
}

// Each font is reached by two names, the Japanese one with full-width letters and the Latin one,
// and both must lead to the same family.
INSTANTIATE_TEST_SUITE_P(QtTextEngine, StoredFontName,
                         testing::Values(FaceCase {"JapaneseProportional", "ＭＳ Ｐゴシック", "IPAPGothic"},
                                         FaceCase {"LatinProportional", "MS PGothic", "IPAPGothic"},
                                         FaceCase {"JapaneseFixed", "ＭＳ ゴシック", "IPAGothic"},
                                         FaceCase {"LatinFixed", "MS Gothic", "IPAGothic"}),
                         TRowName());

TEST(QtTextEngine, HeightAndStyleReachTheQtFont)
{
    TFont font;
    // A negative height is the size of the characters without internal leading, so -16 must become
    // a pixel size of exactly 16.
    font.SetHeight(-16);
    font.SetStyle({fsBold, fsItalic});
    const QFontInfo info(QtFontOf(font));
    EXPECT_EQ(info.pixelSize(), 16);
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
    font.SetHeight(16);
    // Not an equality: a font made to fit a cell of 16 may come out a little lower, but it must
    // not be higher.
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
    // The cell starts at the point given to TextOut and has the measured size, so this also checks
    // that measuring and drawing agree.
    const TRect cell = Bounds(2, 3, canvas.TextWidth(text), canvas.TextHeight(text));
    int painted = 0;
    for (int y = 0; y < b->Height(); ++y)
        for (int x = 0; x < b->Width(); ++x) {
            const COLORREF c = b->PixelColor(x, y);
            if (c == White)
                continue;
            // ASSERT ends the test at the first pixel of a wrong colour, so that a blended picture
            // doesn't report hundreds of them.
            ASSERT_EQ(c, RGB(255, 0, 0)) << "at " << x << ", " << y;
            EXPECT_TRUE(cell.Contains(x, y)) << "at " << x << ", " << y;
            ++painted;
        }
    // Without a lower bound, a text that drew nothing would pass the loop above.
    EXPECT_GT(painted, 40);
    EXPECT_GT(canvas.TextWidth(text), canvas.TextWidth("iii")) << "wide characters, not empty boxes";
}

TEST(QtTextEngine, TheStoredNameDrawsAsIPAPGothicNotAsAFallback)
{
    const std::string text = "Zelvano あいう";
    // Equality alone would also hold if both names fell back to the same font; the comparison with
    // a name that doesn't exist rules that out.
    EXPECT_EQ(TextPicture("ＭＳ Ｐゴシック", text), TextPicture("IPAPGothic", text));
    EXPECT_NE(TextPicture("ＭＳ Ｐゴシック", text), TextPicture("No Such Font", text));
}

TEST(QtTextEngine, TheProportionalNameIsProportionalAndTheFixedOneFixed)
{
    TBitmap b;
    TCanvas& canvas = b.Canvas();
    canvas.Font().SetName("ＭＳ Ｐゴシック");
    // Four narrow letters against four wide ones: the widths differ in a proportional font and are
    // equal in a fixed one.
    EXPECT_LT(canvas.TextWidth("iiii"), canvas.TextWidth("WWWW"));
    canvas.Font().SetName("ＭＳ ゴシック");
    EXPECT_EQ(canvas.TextWidth("iiii"), canvas.TextWidth("WWWW"));
}

TEST(QtTextEngine, CalcRectMeasuresInTheRealFont)
{
    TBitmap b;
    TCanvas& canvas = b.Canvas();
    // Two lines, the second one longer. The "&" is a prefix and takes no room, so the expected
    // width is that of "abcd" and the height that of two lines.
    const std::string text = "ab\r\n&abcd";
    // The box starts empty at (3, 4). DT_CALCRECT draws nothing: it keeps the left and top edges
    // and moves the right and bottom ones.
    TRect box {3, 4, 3, 4};
    DrawTextA(canvas.Handle(), text.data(), static_cast<int>(text.size()), &box, DT_CALCRECT);
    EXPECT_EQ(box, Bounds(3, 4, canvas.TextWidth("abcd"), 2 * canvas.TextHeight("abcd")));
    EXPECT_EQ(canvas.TextHeight("x"), QFontMetrics(QtFontOf(canvas.Font())).height());
}

// "&A" draws "A" and an underline: the pixels that differ from plain "A" lie
// under the "A", below the baseline.
TEST(QtTextEngine, ThePrefixUnderlinesTheCharacterBelowTheBaseline)
{
    // Both texts are drawn into the same box with the same default font, and the flags 0 leave
    // prefix handling on, so only the underline can make the pictures differ.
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
    // This bitmap is only for measuring. Its canvas has the default font, which is also what the
    // lambda draws with.
    TBitmap measure;
    const int width = measure.Canvas().TextWidth("A");
    const int ascent = QFontMetrics(QtFontOf(measure.Canvas().Font())).ascent();
    int differing = 0;
    for (int y = 0; y < plain->Height(); ++y)
        for (int x = 0; x < plain->Width(); ++x) {
            if (plain->PixelColor(x, y) == prefixed->PixelColor(x, y))
                continue;
            ++differing;
            // The text's top is at 2, so row 2 + ascent is the first one below the baseline.
            EXPECT_GE(y, 2 + ascent) << "at " << x << ", " << y;
            EXPECT_TRUE(x >= 2 && x < 2 + width) << "at " << x << ", " << y;
            EXPECT_EQ(prefixed->PixelColor(x, y), RGB(0, 0, 0));
        }
    // The underline must run along nearly the whole character, with one pixel of tolerance. This
    // also fails when no pixel differs at all.
    EXPECT_GE(differing, width - 1);
}

// The gallery's caption font at 12 pixels.
TFont CaptionFont()
{
    TFont font;
    font.SetName("ＭＳ Ｐゴシック");
    font.SetHeight(-12);
    return font;
}

// The left-most column that drawing Text changes in a white picture, -1 when none.
int FirstInkColumn(const TBitmap& Before, const TBitmap& After)
{
    for (int x = 0; x < After.Width(); ++x)
        for (int y = 0; y < After.Height(); ++y)
            if (After.PixelColor(x, y) != Before.PixelColor(x, y))
                return x;
    return -1;
}

std::unique_ptr<TBitmap> DrawnLine(const TFont& Font, const std::string& Text, int X, unsigned Format = 0)
{
    auto b = WhiteBitmap(360, 24);
    TCanvas& canvas = b->Canvas();
    canvas.Font().Assign(&Font);
    canvas.Brush().SetStyle(bsClear);
    TRect box = Rect(X, 2, 360, 24);
    DrawTextA(canvas.Handle(), Text.data(), static_cast<int>(Text.size()), &box, Format);
    return b;
}

// Where each character's ink starts in the line as the engine draws it:
// the first column that drawing it after the ones before it changes.
std::vector<int> InkStarts(const TFont& Font, const std::string& Text, int X)
{
    std::vector<int> starts;
    std::unique_ptr<TBitmap> before = WhiteBitmap(360, 24);
    for (std::size_t n = 1; n <= Text.size(); ++n) {
        std::unique_ptr<TBitmap> after = DrawnLine(Font, Text.substr(0, n), X);
        starts.push_back(FirstInkColumn(*before, *after));
        before = std::move(after);
    }
    return starts;
}

// How far right of its origin Qt draws a character's ink on its own.
int LeftBearing(const QFont& Font, QChar Character)
{
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(Font);
    painter.setPen(Qt::black);
    painter.drawText(16, 4 + QFontMetrics(Font).ascent(), QString(Character));
    painter.end();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return x - 16;
    return 0;
}

// Letters stand where the font's own advances put them: each letter's ink
// starts where the advances of the characters before it and its own
// bearing say, and from one letter to the next the line moves by the
// advances between them, give or take a pixel of rounding, never drifting
// and never leaving a gap of its own.
TEST(QtTextEngine, LettersAreSpacedByTheFontsOwnAdvances)
{
    const std::string text = "Normal Frame2 Enclosed diamond";
    constexpr int left = 4;
    const TFont font = CaptionFont();
    const QFont qt = QtFontOf(font);
    const QFontMetrics metrics(qt);
    const std::vector<int> starts = InkStarts(font, text, left);
    int origin = left; // of the character, by the font's advances
    int previousStart = -1, previousExpected = -1;
    for (std::size_t i = 0; i < text.size(); origin += metrics.horizontalAdvance(QChar::fromLatin1(text[i])), ++i) {
        if (text[i] == ' ')
            continue;
        const int expected = origin + LeftBearing(qt, QChar::fromLatin1(text[i]));
        ASSERT_GE(starts[i], 0) << "no ink for '" << text[i] << "'";
        EXPECT_LE(std::abs(starts[i] - expected), 1)
            << "'" << text[i] << "' at " << i << " starts at " << starts[i] << ", not " << expected;
        if (previousStart >= 0) {
            EXPECT_LE(std::abs((starts[i] - previousStart) - (expected - previousExpected)), 1)
                << "to '" << text[i] << "' at " << i << " the line moves " << starts[i] - previousStart
                << " pixels, not " << expected - previousExpected;
        }
        previousStart = starts[i];
        previousExpected = expected;
    }
}

// The measured width is the sum of the characters' advances, where the ink ends.
TEST(QtTextEngine, CalcRectMeasuresTheAdvancesTheLineIsDrawnWith)
{
    const std::string text = "Normal Frame2 Enclosed diamond";
    const TFont font = CaptionFont();
    const QFontMetrics metrics(QtFontOf(font));
    int advances = 0;
    for (const char c : text)
        advances += metrics.horizontalAdvance(QChar::fromLatin1(c));
    TBitmap b;
    b.Canvas().Font().Assign(&font);
    TRect box {0, 0, 0, 0};
    DrawTextA(b.Canvas().Handle(), text.data(), static_cast<int>(text.size()), &box, DT_CALCRECT);
    EXPECT_EQ(box.Width(), advances);
    const std::vector<int> starts = InkStarts(font, text, 4);
    EXPECT_EQ(starts.back(), 4 + advances - metrics.horizontalAdvance('d') + LeftBearing(QtFontOf(font), 'd'))
        << "the last letter is not drawn where the measure puts it";
}

struct TabCase {
    const char* Name;
    unsigned Format;
    // Where "b" after "a" and a tab stands, from the line's start.
    int (*Origin)(const QFontMetrics& Metrics);
};
void PrintTo(const TabCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CaptionTab : public testing::TestWithParam<TabCase> {};

// A caption is measured and then drawn in what was measured, as a button
// does; "b" stands where the tab puts it, and the line ends after it.
TEST_P(CaptionTab, MovesTheNextLetterAsFarAsTheFlagsSay)
{
    const TabCase& c = GetParam();
    const std::string text = "a\tb";
    const TFont font = CaptionFont();
    const QFontMetrics metrics(QtFontOf(font));
    const int origin = c.Origin(metrics);
    auto b = WhiteBitmap(200, 24);
    TCanvas& canvas = b->Canvas();
    canvas.Font().Assign(&font);
    canvas.Brush().SetStyle(bsClear);
    TRect box {4, 2, 4, 2};
    DrawTextA(canvas.Handle(), text.data(), static_cast<int>(text.size()), &box, c.Format | DT_CALCRECT);
    EXPECT_EQ(box.Width(), origin + metrics.horizontalAdvance('b'));
    DrawTextA(canvas.Handle(), text.data(), static_cast<int>(text.size()), &box, c.Format);
    EXPECT_EQ(FirstInkColumn(*DrawnLine(font, "a", 4), *b), 4 + origin + LeftBearing(QtFontOf(font), 'b'));
}

INSTANTIATE_TEST_SUITE_P(QtTextEngine, CaptionTab,
                         testing::Values(TabCase {"CaptionFlagsDrawTheFontsCharacterForIt", DT_CENTER | DT_VCENTER,
                                                  [](const QFontMetrics& m) {
                                                      return m.horizontalAdvance('a')
                                                             + m.horizontalAdvance(QChar::Tabulation);
                                                  }},
                                         TabCase {"ExpandedToTheNextTabStop", DT_EXPANDTABS,
                                                  [](const QFontMetrics& m) { return 8 * m.averageCharWidth(); }}),
                         TRowName());

} // namespace
