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
