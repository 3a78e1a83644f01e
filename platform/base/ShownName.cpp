#include "platform/base/ShownName.h"

#include <cstddef>
#include <cstdint>

namespace {

struct TDecoded {
    char32_t Code = 0;
    std::size_t Length = 0; // 0: the byte at the start is no part of a character
};

// One character of well-formed UTF-8: no overlong forms, no surrogates, at most U+10FFFF.
TDecoded DecodeAt(std::string_view Text, std::size_t At)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(Text[At + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        lowest = 0x10000;
    } else {
        return {};
    }
    if (Text.size() - At < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

bool IsHidden(char32_t Code)
{
    return Code < 0x20 || (Code >= 0x7F && Code <= 0x9F) || Code == 0x061C || Code == 0x200E || Code == 0x200F
           || (Code >= 0x2028 && Code <= 0x202E) || (Code >= 0x2066 && Code <= 0x2069);
}

void AppendCode(std::string& Out, std::uint32_t Code)
{
    static const char digits[] = "0123456789ABCDEF";
    Out += "#$";
    for (int shift = Code > 0xFF ? 12 : 4; shift >= 0; shift -= 4)
        Out += digits[(Code >> shift) & 0xFu];
}

} // namespace

std::string ShownName(std::string_view Name)
{
    std::string shown;
    shown.reserve(Name.size());
    for (std::size_t at = 0; at < Name.size();) {
        const TDecoded c = DecodeAt(Name, at);
        if (c.Length == 0) {
            AppendCode(shown, static_cast<unsigned char>(Name[at]));
            ++at;
            continue;
        }
        if (IsHidden(c.Code))
            AppendCode(shown, c.Code);
        else
            shown.append(Name.substr(at, c.Length));
        at += c.Length;
    }
    return shown;
}
