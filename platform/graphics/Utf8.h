#pragma once
// Stepping through UTF-8 text one character at a time.
#include <cstddef>
#include <string_view>

// The bytes of the character starting at At: 1 to 4 from its lead byte, cut
// short at the end of Text; a stray continuation byte counts as one character.
inline std::size_t Utf8CharLength(std::string_view Text, std::size_t At)
{
    const auto lead = static_cast<unsigned char>(Text[At]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length < Text.size() - At ? length : Text.size() - At;
}

// The code of the character starting at At, from the bytes Utf8CharLength
// counts; a stray continuation byte is its own code.
inline char32_t Utf8CharAt(std::string_view Text, std::size_t At)
{
    const auto lead = static_cast<unsigned char>(Text[At]);
    char32_t code = lead < 0xC0 ? lead : lead < 0xE0 ? lead & 0x1Fu : lead < 0xF0 ? lead & 0x0Fu : lead & 0x07u;
    const std::size_t length = Utf8CharLength(Text, At);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(Text[At + i]) & 0x3Fu);
    return code;
}
