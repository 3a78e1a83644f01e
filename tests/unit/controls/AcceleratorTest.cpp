// One rule decides a caption's accelerator for drawing and for keys: the
// character drawn with a line under it is the one whose key clicks. Captions
// are drawn as a speed button draws them (one line) in small fixed cells,
// so the underlined character is found by its cell.
#include "platform/controls/TControl.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/Utf8.h"
#include "tests/support/NamedRows.h"
#include "tests/unit/graphics/SmallTextCells.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int CellWidth = SmallTextCells::CellWidth;
constexpr int UnderlineRow = SmallTextCells::UnderlineRow;

// Splits by UTF-8 character and not by byte, so a Japanese character of three bytes counts as one
// entry and lines up with one drawn cell.
std::vector<std::string> characters(const std::string& Text)
{
    std::vector<std::string> result;
    for (std::size_t at = 0; at < Text.size(); at += Utf8CharLength(Text, at))
        result.push_back(Text.substr(at, Utf8CharLength(Text, at)));
    return result;
}

// Holds what can be read back from the picture: the measured size and the cells, counted from 0 at
// the left, whose underline row has ink.
struct DrawnCaption {
    int Width = 0; // as measured
    std::vector<int> UnderlinedCells;
};

// Draws the caption on white and looks for coloured pixels in the underline row. The picture is 16
// cells wide, so a longer caption would lose its end.
DrawnCaption draw(const std::string& Caption)
{
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(CellWidth * 16, 5);
    TCanvas& canvas = picture.Canvas();
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect(Rect(0, 0, picture.Width(), picture.Height()));
    canvas.Brush().SetStyle(bsClear);
    DrawnCaption drawn;
    TRect box = Rect(0, 0, picture.Width(), picture.Height());
    // This call only measures: DT_CALCRECT shrinks the box to the text and draws nothing. The box
    // is reset afterwards so that the real drawing has the full width again.
    DrawTextA(canvas.Handle(), Caption.data(), static_cast<int>(Caption.size()), &box, DT_SINGLELINE | DT_CALCRECT);
    drawn.Width = box.Width();
    box = Rect(0, 0, picture.Width(), picture.Height());
    DrawTextA(canvas.Handle(), Caption.data(), static_cast<int>(Caption.size()), &box, DT_SINGLELINE);
    for (int cell = 0; cell < picture.Width() / CellWidth; ++cell) {
        int inked = 0;
        for (int x = cell * CellWidth; x < (cell + 1) * CellWidth; ++x)
            inked += picture.PixelColor(x, UnderlineRow) != RGB(255, 255, 255) ? 1 : 0;
        if (inked != 0) {
            // A row that is only partly coloured fails here, so stray ink cannot quietly pass as
            // an underline.
            EXPECT_EQ(inked, CellWidth) << "an underline covers whole cells";
            drawn.UnderlinedCells.push_back(cell);
        }
    }
    return drawn;
}

// Expected results for one caption. Underlined is empty when no character may carry a line, and
// Ignored lists keys that must be refused, often characters that look like candidates.
struct AccelCase {
    const char* Name;
    std::string Caption;
    std::string Drawn; // the characters drawn, prefixes taken out
    std::optional<std::string> Underlined;
    std::vector<char32_t> Answer; // keys that are the accelerator
    std::vector<char32_t> Ignored; // keys that are not
};
// Lets a failing case be reported by its name.
void PrintTo(const AccelCase& c, std::ostream* os)
{
    *os << c.Name;
}

class CaptionAccelerator : public testing::TestWithParam<AccelCase> {};

// Ties the two sides together: the same caption is drawn and then asked about keys, so drawing and
// key handling cannot drift apart unnoticed.
TEST_P(CaptionAccelerator, TheUnderlinedCharacterIsTheOneWhoseKeyAnswers)
{
    const AccelCase& c = GetParam();
    const SmallTextCells cells;
    const DrawnCaption drawn = draw(c.Caption);
    const std::vector<std::string> expected = characters(c.Drawn);
    // With one cell per character, the width shows whether the prefixes were taken out: "&Open"
    // must measure four cells, not five.
    EXPECT_EQ(drawn.Width, CellWidth * static_cast<int>(expected.size())) << "the characters drawn";
    std::vector<std::string> underlined;
    // Turns cell numbers back into characters. For "&a&b" the line is in cell 1, which is "b"; a
    // cell past the end gets a text that matches no expectation.
    for (int cell : drawn.UnderlinedCells)
        underlined.push_back(std::size_t(cell) < expected.size() ? expected[std::size_t(cell)] : "(beyond the text)");
    // Compares whole lists, so a second underline fails the test just as a missing one does.
    EXPECT_EQ(underlined, c.Underlined ? std::vector<std::string> {*c.Underlined} : std::vector<std::string> {});
    for (char32_t key : c.Answer)
        EXPECT_TRUE(IsAccel(key, c.Caption)) << "key " << std::uint32_t(key);
    for (char32_t key : c.Ignored)
        EXPECT_FALSE(IsAccel(key, c.Caption)) << "key " << std::uint32_t(key);
}

// The cases cover one rule: a doubled ampersand is drawn as a plain one, the last real mark wins,
// and an ampersand at the end or before a line break marks nothing. "a&&&b" reads as a, a plain
// ampersand and a marked b, so b in cell 2 answers. The line break in "\nb" is drawn in one line
// and still counts as a cell. In the last case both 0xFF4F and 0xFF2F answer, while the ASCII o
// and O do not.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionAccelerator,
    testing::Values(AccelCase {"OneMark", "&Open", "Open", "O", {'O', 'o'}, {'p', 'n'}},
                    AccelCase {"TwoMarksTheLastCounts", "&a&b", "ab", "b", {'b', 'B'}, {'a', 'A'}},
                    AccelCase {"ThreeMarksTheLastCounts", "&x&y&z", "xyz", "z", {'z'}, {'x', 'y'}},
                    AccelCase {"DoubledAmpersandIsPlain", "&&a", "&a", std::nullopt, {}, {'a', '&'}},
                    AccelCase {"DoubledAmpersandBeforeAWord", "&&Open", "&Open", std::nullopt, {}, {'o', 'O'}},
                    AccelCase {"MarkAfterADoubledAmpersand", "a&&&b", "a&b", "b", {'b', 'B'}, {'a', '&'}},
                    AccelCase {"MarkAfterADoubledAmpersandInAWord", "A&&B&c", "A&Bc", "c", {'c', 'C'}, {'b', 'B'}},
                    AccelCase {"DoubledAmpersandAfterAMarkKeepsIt", "&a&&", "a&", "a", {'a'}, {'&'}},
                    AccelCase {"OnlyADoubledAmpersand", "&&", "&", std::nullopt, {}, {'&'}},
                    AccelCase {"TrailingAmpersandMarksNothing", "ab&", "ab", std::nullopt, {}, {'a', 'b', '&'}},
                    AccelCase {"TrailingAmpersandAfterAWord", "Open&", "Open", std::nullopt, {}, {'o', 'n'}},
                    AccelCase {"TrailingAmpersandKeepsAnEarlierMark", "&ab&", "ab", "a", {'a'}, {'b', '&'}},
                    AccelCase {"AmpersandBeforeALineBreakMarksNothing", "&\nb", "\nb", std::nullopt, {}, {'\n', 'b'}},
                    AccelCase {"NoCaption", "", "", std::nullopt, {}, {'a', '&'}},
                    AccelCase {"LowerCaseMarkAnswersBothCases", "Save &as", "Save as", "a", {'a', 'A'}, {'s'}},
                    AccelCase {"UpperCaseMarkAnswersBothCases", "Save &As", "Save As", "A", {'a', 'A'}, {'s'}},
                    AccelCase {"LetterMarkedInAJapaneseCaption", "開く(&O)", "開く(O)", "O", {'o', 'O'}, {U'開'}},
                    AccelCase {"JapaneseCharacterMarked", "&開く", "開く", "開", {U'開'}, {U'く'}},
                    AccelCase {"LastOfTwoJapaneseMarks", "&開&く", "開く", "く", {U'く'}, {U'開'}},
                    AccelCase {"FullWidthLetterAnswersBothCases",
                               "&\xEF\xBD\x8F",
                               "\xEF\xBD\x8F",
                               "\xEF\xBD\x8F",
                               {0xFF4F, 0xFF2F},
                               {'o', 'O'}}),
    TRowName());

} // namespace
