#pragma once
// Names in stored descriptions (classes, components, properties, identifiers)
// compare without regard to ASCII case, as the original's files were written by hand too.
#include <algorithm>
#include <string_view>

inline bool SameText(std::string_view A, std::string_view B)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return A.size() == B.size()
           && std::equal(A.begin(), A.end(), B.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}
