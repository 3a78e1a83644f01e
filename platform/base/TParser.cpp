#include "platform/base/TParser.h"

#include "platform/base/SameText.h"
#include "platform/base/ShownName.h"

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Serves decimal digits too; -1 marks a character that is no digit, which the reading loops use as
// their stop or error test.
int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Picks one to four bytes by the size of Code: 0x3042 takes the three-byte branch and becomes E3
// 81 82.
void AppendUtf8(std::string& Out, char32_t Code)
{
    if (Code < 0x80) {
        Out += static_cast<char>(Code);
    } else if (Code < 0x800) {
        Out += static_cast<char>(0xC0 | (Code >> 6));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += static_cast<char>(0xE0 | (Code >> 12));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (Code >> 18));
        Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Code & 0x3F));
    }
}

} // namespace

TParser::TParser(std::string_view Text) : FText(Text)
{
    Next();
}

EReadError TParser::Error(int Line, const std::string& Message)
{
    return EReadError("説明文の " + std::to_string(Line) + " 行目: " + Message);
}

// Past the end this yields '\0', so lookahead needs no length check. A NUL in the text looks the
// same, which is why loops also ask AtEnd.
char TParser::Peek(std::size_t Ahead) const
{
    return FPos + Ahead < FText.size() ? FText[FPos + Ahead] : '\0';
}

// Does no bounds check, so the caller must know a character is left. Line counting happens here;
// moving FPos in any other way must not cross a newline.
char TParser::Take()
{
    const char c = FText[FPos++];
    if (c == '\n')
        ++FLine;
    return c;
}

// One whole UTF-8 character, for naming it in an error: a byte that is no
// part of one, a control character or a bidirectional control is named by its
// code (#$FF), so that the message shows it and stays readable.
std::string TParser::TakeCharacter()
{
    const auto lead = static_cast<unsigned char>(Peek());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::string character(1, Take());
    while (character.size() < length && !AtEnd() && (static_cast<unsigned char>(Peek()) & 0xC0) == 0x80)
        character += Take();
    return ShownName(character);
}

void TParser::SkipSpace(bool AcrossLines)
{
    while (!AtEnd()) {
        const char c = Peek();
        if (c == ' ' || c == '\t' || c == '\r' || (AcrossLines && c == '\n'))
            Take();
        else if (c == '/' && Peek(1) == '/') // a note for whoever edits the description, to the line's end
            while (!AtEnd() && Peek() != '\n')
                Take();
        else
            break;
    }
}

void TParser::Next()
{
    SkipSpace(true);
    // Reset after the blanks are skipped, so Line is where the token starts. At the end of the
    // text the token keeps its default kind, EndOfText, however often Next is called.
    FToken = TToken {};
    FToken.Line = FLine;
    if (AtEnd())
        return;
    const char c = Peek();
    if (IsLetter(c))
        ReadIdentifier();
    else if (IsDigit(c) || c == '$' || ((c == '-' || c == '+') && (IsDigit(Peek(1)) || Peek(1) == '$')))
        ReadInteger();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (c == '{')
        ReadBraces();
    else if (std::string_view("=:[],()<>+").find(c) != std::string_view::npos) {
        FToken.Kind = TKind::Symbol;
        FToken.Text = std::string(1, Take());
    } else {
        throw Error(FLine, "説明文に使えない文字 '" + TakeCharacter() + "' があります");
    }
}

void TParser::ReadIdentifier()
{
    FToken.Kind = TKind::Identifier;
    for (;;) {
        while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek())))
            FToken.Text += Take();
        if (Peek() != '.' || !IsLetter(Peek(1)))
            break;
        FToken.Text += Take(); // a dotted path such as Font.Name
    }
}

void TParser::ReadInteger()
{
    FToken.Kind = TKind::Integer;
    const bool negative = Peek() == '-';
    if (Peek() == '-' || Peek() == '+')
        Take();
    const bool hex = Peek() == '$';
    if (hex)
        Take();
    const int base = hex ? 16 : 10;
    std::uint64_t value = 0;
    int digits = 0;
    while (!AtEnd() && (hex ? HexValue(Peek()) >= 0 : IsDigit(Peek()))) {
        value = value * base + static_cast<std::uint64_t>(HexValue(Take()));
        // Testing after each digit keeps value far below 64-bit overflow: before the test it is at
        // most 16 times 2^40, plus 15. Exactly 2^40 is still accepted.
        if (value > (std::uint64_t {1} << 40))
            throw Error(FLine, "数値が大きすぎます");
        ++digits;
    }
    // Rejects 12abc and 1.5 whole instead of splitting them into two tokens.
    if (digits == 0 || IsLetter(Peek()) || Peek() == '.')
        throw Error(FLine, "数値の書き方が正しくありません");
    // The sign applies to hex as well: -$10 gives -16.
    FToken.Integer = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
}

void TParser::ReadString()
{
    FToken.Kind = TKind::String;
    FHighSurrogate = 0;
    do {
        for (;;) {
            if (Peek() == '\'')
                ReadQuoted(FToken.Text);
            else if (Peek() == '#')
                ReadCharCode(FToken.Text);
            else
                break;
            // Stays on the line, so pieces standing side by side join only there: 'a'#13#10'b'
            // becomes a, CR, LF, b. Joining across lines takes a '+'.
            SkipSpace(false);
        }
    } while (StringContinues());
    if (FHighSurrogate != 0)
        throw Error(FLine, "文字コードの組 (サロゲート) が途中で切れています");
}

// A '+' after a string, possibly on the next line, joins the string that follows.
bool TParser::StringContinues()
{
    const std::size_t pos = FPos;
    const int line = FLine;
    SkipSpace(true);
    if (Peek() != '+') {
        // Undoes the lookahead over blanks and newlines, so an error about an unfinished surrogate
        // pair still names the string's own line.
        FPos = pos;
        FLine = line;
        return false;
    }
    Take();
    SkipSpace(true);
    if (Peek() != '\'' && Peek() != '#')
        throw Error(FLine, "'+' の後に文字列が必要です");
    return true;
}

void TParser::ReadQuoted(std::string& Out)
{
    const int line = FLine;
    Take();
    for (;;) {
        if (AtEnd() || Peek() == '\n')
            throw Error(line, "文字列が閉じていません");
        const char c = Take();
        if (c != '\'')
            Out += c;
        else if (Peek() == '\'')
            Out += Take();
        else
            return;
    }
}

// #12354 or #$3042: one UTF-16 code unit, as the original's files spell characters.
void TParser::ReadCharCode(std::string& Out)
{
    Take();
    const bool hex = Peek() == '$';
    if (hex)
        Take();
    std::uint32_t code = 0;
    int digits = 0;
    // Stopping once code passes 0xFFFF keeps a long run of digits from overflowing 32 bits; the
    // check below then rejects it.
    while (!AtEnd() && (hex ? HexValue(Peek()) >= 0 : IsDigit(Peek())) && code <= 0xFFFF) {
        code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(HexValue(Take()));
        ++digits;
    }
    if (digits == 0 || code > 0xFFFF)
        throw Error(FLine, "'#' の後の文字コードが正しくありません");
    // The first half of a surrogate pair is held in FHighSurrogate and adds nothing to Out until
    // the next code completes it.
    if (code >= 0xD800 && code <= 0xDBFF && FHighSurrogate == 0) {
        FHighSurrogate = static_cast<char16_t>(code);
        return;
    }
    if (FHighSurrogate != 0) {
        if (code < 0xDC00 || code > 0xDFFF)
            throw Error(FLine, "文字コードの組 (サロゲート) が正しくありません");
        // Each half carries ten bits: #$D83D#$DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        code = 0x10000 + ((FHighSurrogate - 0xD800u) << 10) + (code - 0xDC00u);
        FHighSurrogate = 0;
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
        throw Error(FLine, "文字コードの組 (サロゲート) が正しくありません");
    }
    AppendUtf8(Out, code);
}

void TParser::ReadBraces()
{
    const int openLine = FLine;
    Take();
    SkipSpace(true);
    const std::string_view rest = FText.substr(FPos);
    // The word file must be followed by a space, tab or quote; anything else is read as hex
    // digits.
    const bool external = rest.size() > 4 && SameText(rest.substr(0, 4), "file")
                          && (rest[4] == ' ' || rest[4] == '\t' || rest[4] == '\'');
    if (external)
        ReadExternal(openLine);
    else
        ReadHex(openLine);
}

void TParser::ReadHex(int OpenLine)
{
    FToken.Kind = TKind::Binary;
    // Holds the first digit of a pair, or -1 when none is waiting. Blanks may fall anywhere, even
    // inside a pair: both 42 and 4 2 give the byte 0x42.
    int high = -1;
    for (;;) {
        SkipSpace(true);
        if (AtEnd())
            throw Error(OpenLine, "バイナリ値の '{' が閉じていません");
        if (Peek() == '}') {
            Take();
            break;
        }
        const int nibble = HexValue(Peek());
        if (nibble < 0)
            throw Error(FLine, "バイナリ値に 16 進数字でない文字 '" + TakeCharacter() + "' があります");
        Take();
        if (high < 0) {
            high = nibble;
        } else {
            FToken.Bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    if (high >= 0)
        throw Error(OpenLine, "バイナリ値の 16 進数字の数が奇数です");
}

// {file 'Rgn1.bmp'}: the bytes live in a separate asset the caller's resolver supplies.
void TParser::ReadExternal(int OpenLine)
{
    FToken.Kind = TKind::External;
    // Skips the word file without Take, which is sound because it was just matched and holds no
    // newline.
    FPos += 4;
    SkipSpace(true);
    if (Peek() != '\'')
        throw Error(FLine, "file の後にファイル名の文字列が必要です");
    ReadQuoted(FToken.Text);
    SkipSpace(true);
    if (AtEnd())
        throw Error(OpenLine, "バイナリ値の '{' が閉じていません");
    if (Peek() != '}')
        throw Error(FLine, "ファイル名の後に '}' が必要です");
    Take();
}
