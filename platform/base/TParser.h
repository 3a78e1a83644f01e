#pragma once
// Splits a stored description into tokens, each knowing its line. A string
// token is the whole concatenation ('a'#13#10'b' + 'c') decoded to UTF-8; a
// binary token is everything between braces, inline hex or an external name.
#include "platform/base/Exception.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TParser {
public:
    enum class TKind { Identifier, Integer, String, Binary, External, Symbol, EndOfText };

    struct TToken {
        TKind Kind = TKind::EndOfText;
        std::string Text; // identifier, string value, external name or symbol
        std::int64_t Integer = 0;
        std::vector<std::uint8_t> Bytes; // inline binary
        int Line = 1;
    };

    explicit TParser(std::string_view Text);

    const TToken& Token() const { return FToken; }
    void Next();

    // The one shape of every load error: "説明文の 12 行目: <Message>".
    static EReadError Error(int Line, const std::string& Message);

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    char Peek(std::size_t Ahead = 0) const;
    char Take();
    std::string TakeCharacter();
    void SkipSpace(bool AcrossLines);

    void ReadIdentifier();
    void ReadInteger();
    void ReadString();
    void ReadQuoted(std::string& Out);
    void ReadCharCode(std::string& Out);
    void ReadBraces();
    void ReadHex(int OpenLine);
    void ReadExternal(int OpenLine);
    bool StringContinues();

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    TToken FToken;
    char16_t FHighSurrogate = 0;
};
