// Names in messages: what a reader sees is what the name holds, with nothing
// in it that turns the message around or reaches a terminal as a command.
#include "platform/base/ShownName.h"

#include "platform/base/Exception.h"
#include "platform/base/TStream.h"
#include "tests/unit/base/ErrorMessage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include "tests/support/NamedRows.h"

namespace {

struct NameCase {
    const char* Name;
    // A std::string, not a pointer, because NulByte needs its length: std::string("a\0b", 3) keeps
    // three characters, where a pointer would end at the first.
    std::string Given;
    std::string Shown;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.Name;
}

// InvalidByte splits its literal after \xFF because a following b would be read as another hex
// digit of the escape.
const NameCase Cases[] = {
    {"PlainNameStays", "/home/user/sound.wav", "/home/user/sound.wav"},
    {"JapaneseStays", "音楽/テスト　曲.mid", "音楽/テスト　曲.mid"},
    {"RightToLeftLettersStay", "שיר.wav", "שיר.wav"},
    {"EmojiStays", "\xF0\x9F\x8E\xB5.mp3", "\xF0\x9F\x8E\xB5.mp3"},
    {"RightToLeftOverride", "evil\u202Evaw.exe", "evil#$202Evaw.exe"},
    {"EveryBidiControl", "\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069",
     "#$061C#$200E#$200F#$202A#$202B#$202C#$202D#$2066#$2067#$2068#$2069"},
    {"LineAndParagraphSeparators", "a\u2028b\u2029c", "a#$2028b#$2029c"},
    {"NewlineAndEscape", "a\nb\x1B[2Jc", "a#$0Ab#$1B[2Jc"},
    {"TabCarriageReturnAndDelete", "a\tb\rc\x7F", "a#$09b#$0Dc#$7F"},
    {"NulByte", std::string("a\0b", 3), "a#$00b"},
    {"C1Control", "a\u0085b\u009Bc", "a#$85b#$9Bc"},
    {"InvalidByte",
     "a\xFF"
     "b",
     "a#$FFb"},
    {"StrayContinuationBytes", "\x80\x80", "#$80#$80"},
    {"CharacterCutShort", "a\xE3\x81", "a#$E3#$81"},
    {"OverlongSlash", "\xC0\xAF", "#$C0#$AF"},
    {"EncodedSurrogate", "\xED\xA0\x80", "#$ED#$A0#$80"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "#$F4#$90#$80#$80"},
    {"LeadFollowedByAscii", "\xC3(", "#$C3("},
    {"Empty", "", ""},
};

class ShownNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ShownNameTest, EscapesWhatWouldActOnTheMessage)
{
    EXPECT_EQ(ShownName(GetParam().Given), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Names, ShownNameTest, testing::ValuesIn(Cases), TRowName());

TEST(FileStreamName, IsShownWithItsControlCharactersEscaped)
{
    // The folder does not exist, so opening and creating both fail with the same system error, and
    // the two messages differ only in their own wording.
    const std::string name = "/nonexistent-folder/\u202Eevil\n";
    EXPECT_EQ(ErrorMessage<Exception>([&] { TFileStream(name, FileMode::OpenRead); }),
              "ファイル /nonexistent-folder/#$202Eevil#$0A を開けません: No such file or directory");
    EXPECT_EQ(ErrorMessage<Exception>([&] { TFileStream(name, FileMode::Create); }),
              "ファイル /nonexistent-folder/#$202Eevil#$0A を作成できません: No such file or directory");
}

} // namespace
