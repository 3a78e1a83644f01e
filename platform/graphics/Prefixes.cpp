/*
 * Strips "&" marks from a caption in one pass, noting where the last marked character lands in the
 * stripped text. AccelChar takes its key from that same result.
 */
#include "platform/graphics/Prefixes.h"

#include "platform/graphics/Utf8.h"

namespace {

bool isLineBreak(char Character)
{
    return Character == '\r' || Character == '\n';
}

} // namespace

TPrefixedText ReadPrefixes(std::string_view Text)
{
    TPrefixedText read;
    for (std::size_t i = 0; i < Text.size();) {
        if (Text[i] == '&') {
            ++i;
            if (i < Text.size() && Text[i] == '&') {
                read.Text += '&';
                ++i;
                continue;
            }
            if (i < Text.size() && !isLineBreak(Text[i])) {
                // The character itself is copied on the next turn, so the length so far is its
                // position: "S&ave" gives "Save" with MarkAt 1.
                read.MarkAt = read.Text.size();
                read.MarkLength = Utf8CharLength(Text, i);
            }
            continue;
        }
        const std::size_t length = Utf8CharLength(Text, i);
        read.Text.append(Text.substr(i, length));
        i += length;
    }
    return read;
}

std::optional<char32_t> AccelChar(std::string_view Caption)
{
    const TPrefixedText read = ReadPrefixes(Caption);
    if (read.MarkAt == std::string::npos)
        return std::nullopt;
    return Utf8CharAt(read.Text, read.MarkAt);
}
