// Long unbroken runs in a box's text get break opportunities between their
// characters, and nothing else of the text changes.
#include "platform/graphics/BreakOpportunities.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include "tests/support/NamedRows.h"

namespace {

// Checks which texts WithBreakOpportunities changes by inserting zero width spaces. Each table row
// gives a text and the result it must have; where a run goes beyond LongestUnbrokenRun, the result
// is built by Opened, so the rows follow the constant.
const std::string Z = "\xE2\x80\x8B"; // ZERO WIDTH SPACE

// The characters of an ASCII run with a break opportunity between each two.
std::string Opened(const std::string& Run)
{
    // Works byte by byte, so Run must be ASCII: a multi-byte character would be split. For abc the
    // result is a, Z, b, Z, c, and an empty run stays empty.
    std::string out;
    for (std::size_t i = 0; i < Run.size(); ++i)
        out += (i > 0 ? Z : "") + Run[i];
    return out;
}

// Exactly at the limit, which must stay whole; TooLong is one character past it.
const std::string Longest(LongestUnbrokenRun, 'a');
const std::string TooLong = Longest + "b";

struct BreakCase {
    const char* Name;
    std::string Text;
    std::string Expected;
};
void PrintTo(const BreakCase& c, std::ostream* os)
{
    *os << c.Name;
}

class BreakOpportunities : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakOpportunities, OpenOnlyTheLongUnbrokenRuns)
{
    const BreakCase& c = GetParam();
    EXPECT_EQ(WithBreakOpportunities(c.Text), c.Expected);
}

// In the path row the run goes from the first slash to the end of .wav, and the Japanese brackets
// around it stay outside. The accent row opens everything up to the e, puts no break between the e
// and its mark, and goes on with Z, c, Z, d.
INSTANTIATE_TEST_SUITE_P(
    Text, BreakOpportunities,
    testing::Values(BreakCase {"ShortWordsStay", "a file name", "a file name"},
                    BreakCase {"ARunOfTheLongestLengthStays", Longest, Longest},
                    BreakCase {"ALongerRunBreaksBetweenEveryTwoCharacters", TooLong, Opened(TooLong)},
                    BreakCase {"WhiteSpaceEndsARun", Longest + " " + Longest + "\n" + Longest,
                               Longest + " " + Longest + "\n" + Longest},
                    BreakCase {"JapaneseLettersEndARunAndBreakOnTheirOwn",
                               Longest + "\xE3\x81\x82" + Longest + "\xE6\xBC\xA2" + Longest,
                               Longest + "\xE3\x81\x82" + Longest + "\xE6\xBC\xA2" + Longest},
                    BreakCase {"APathInAMessageOpensAndTheMessageStays",
                               "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x80\x8C/tmp/" + TooLong
                                   + ".wav\xE3\x80\x8D: \xE5\xA3\x8A\xE3\x82\x8C",
                               "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x80\x8C"
                                   + Opened("/tmp/" + TooLong + ".wav") + "\xE3\x80\x8D: \xE5\xA3\x8A\xE3\x82\x8C"},
                    BreakCase {"NoBreakComesBeforeACombiningMark", TooLong + "e\xCC\x81" + "cd",
                               Opened(TooLong + "e") + "\xCC\x81" + Z + "c" + Z + "d"},
                    BreakCase {"AWideCharacterOfALongRunIsKeptWhole", TooLong + "\xC3\xA9",
                               Opened(TooLong) + Z + "\xC3\xA9"}),
    TRowName());

} // namespace
