#pragma once
// Text as a box shows it, wrapped to its width: a line breaks only where the
// text allows a break, and a file name, a path or an address has none for
// its whole length, so a box cuts it off at its edge. This gives such runs a
// break opportunity between their characters (ZERO WIDTH SPACE, U+200B,
// which draws as nothing), so the box can wrap them like any text.
//
// A run is the characters between two white-space characters or between
// two characters that break on their own (Chinese, Japanese and Korean
// letters). Runs of at most LongestUnbrokenRun characters stay as they are;
// no break goes before a combining mark, a variation selector or a joiner,
// which belong to the character before them.
#include <string>
#include <string_view>

inline constexpr int LongestUnbrokenRun = 20;

std::string WithBreakOpportunities(std::string_view Text);
