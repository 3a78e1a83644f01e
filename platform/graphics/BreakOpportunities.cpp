/*
 * Copies UTF-8 text character by character, collecting unbreakable characters in a run. White
 * space or a character that breaks by itself ends the run, which is flushed before that character
 * is copied, so the order of the text is kept. The original bytes are copied as they stand; only
 * zero width spaces are added.
 */
#include "platform/graphics/BreakOpportunities.h"

#include "platform/graphics/Utf8.h"

#include <vector>

namespace {

constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";

bool IsWhiteSpace(char32_t Code)
{
    // U+200B counts as white space, so text that has been through here once splits at its earlier
    // breaks and gains no more.
    return Code == ' ' || Code == '\t' || Code == '\r' || Code == '\n' || Code == 0x3000 || Code == 0x200B;
}

// Letters a line may break before and after without help.
bool BreaksOnItsOwn(char32_t Code)
{
    return (Code >= 0x2E80 && Code <= 0x9FFF) || (Code >= 0xAC00 && Code <= 0xD7AF)
           || (Code >= 0xF900 && Code <= 0xFAFF) || (Code >= 0xFF00 && Code <= 0xFFEF)
           || (Code >= 0x20000 && Code <= 0x3FFFF);
}

// Characters that belong to the one before them.
bool ClingsToThePrevious(char32_t Code)
{
    return (Code >= 0x0300 && Code <= 0x036F) || (Code >= 0x1AB0 && Code <= 0x1AFF)
           || (Code >= 0x1DC0 && Code <= 0x1DFF) || (Code >= 0x20D0 && Code <= 0x20FF)
           || (Code >= 0xFE00 && Code <= 0xFE0F) || (Code >= 0xFE20 && Code <= 0xFE2F) || Code == 0x200C
           || Code == 0x200D || (Code >= 0xE0100 && Code <= 0xE01EF);
}

struct TCharacter {
    std::string_view Bytes;
    char32_t Code;
};

// Appends a run, with a break opportunity between its characters when it is long.
void AppendRun(std::string& Out, const std::vector<TCharacter>& Run)
{
    // The length counts code points, marks included, not bytes: 20 stay whole, while 21 plain
    // letters get 20 breaks.
    const bool longRun = Run.size() > static_cast<std::size_t>(LongestUnbrokenRun);
    for (std::size_t i = 0; i < Run.size(); ++i) {
        Out += Run[i].Bytes;
        if (longRun && i + 1 < Run.size() && !ClingsToThePrevious(Run[i + 1].Code))
            Out += ZeroWidthSpace;
    }
}

} // namespace

std::string WithBreakOpportunities(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size());
    std::vector<TCharacter> run;
    for (std::size_t at = 0; at < Text.size();) {
        const std::size_t length = Utf8CharLength(Text, at);
        const TCharacter c {Text.substr(at, length), Utf8CharAt(Text, at)};
        at += length;
        if (IsWhiteSpace(c.Code) || BreaksOnItsOwn(c.Code)) {
            AppendRun(out, run);
            run.clear();
            out += c.Bytes;
        } else {
            run.push_back(c);
        }
    }
    // Flushes the run that reaches the end of the text, which no separator has ended.
    AppendRun(out, run);
    return out;
}
