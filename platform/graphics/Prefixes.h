#pragma once
// The "&" prefix of captions and drawn text, the one rule that both drawing
// and accelerator keys follow: a single "&" is not drawn and marks the
// character after it, "&&" stands for one plain "&", and a "&" at the end or
// before a line break marks nothing. Of several marks the last one counts,
// so the character drawing underlines is the one whose key answers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct TPrefixedText {
    std::string Text; // as drawn: the prefix characters taken out
    // The bytes of the marked character within Text; npos without a mark.
    std::size_t MarkAt = std::string::npos;
    std::size_t MarkLength = 0;
};

TPrefixedText ReadPrefixes(std::string_view Text);

// The code of the character Caption's last mark names; none without a mark.
std::optional<char32_t> AccelChar(std::string_view Caption);
