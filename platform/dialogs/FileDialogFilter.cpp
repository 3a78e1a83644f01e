/*
 * Rewrites a stored filter string as a list of Qt name filters. QtNameFilters cuts the text at '|'
 * and takes the fields two at a time, as description and patterns, and qtNameFilter builds one
 * entry from each pair. Malformed input throws an EConvertError quoting the whole stored text, so
 * the caller never gets a partial list.
 */
#include "platform/dialogs/FileDialogFilter.h"

#include "platform/base/Exception.h"

namespace {

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        // For the last field end is npos, and substr then stops at the end of the text. A trailing
        // separator therefore yields an empty last field.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits at ';' and, inside a description's group, also at ',' and spaces.
std::vector<std::string> patternsIn(const std::string& text, const std::string& separators)
{
    // The loop runs over the text plus one extra separator, which flushes the last pattern. Blank
    // pieces are dropped, so "*.a;;*.b" gives two patterns.
    std::vector<std::string> patterns;
    std::string current;
    for (char c : text + separators[0]) {
        if (separators.find(c) == std::string::npos) {
            current += c;
            continue;
        }
        if (!trim(current).empty())
            patterns.push_back(trim(current) == "*.*" ? "*" : trim(current));
        current.clear();
    }
    return patterns;
}

std::string spaceSeparated(const std::vector<std::string>& patterns)
{
    std::string joined;
    for (const auto& pattern : patterns)
        joined += (joined.empty() ? "" : " ") + pattern;
    return joined;
}

[[noreturn]] void failMalformed(const std::string& filter, const std::string& why)
{
    throw EConvertError("ファイルの種類の指定「" + filter + "」が正しくありません: " + why);
}

std::string qtNameFilter(const std::string& description, const std::string& patternText, const std::string& filter)
{
    const auto patterns = patternsIn(patternText, ";");
    if (patterns.empty())
        failMalformed(filter, "「" + description + "」にパターンがありません。");
    const std::string text = trim(description);
    // A blank description leaves just the group, as in "(*.a *.b)".
    return (text.empty() ? "" : text + " ") + "(" + spaceSeparated(patterns) + ")";
}

} // namespace

std::vector<std::string> QtNameFilters(const std::string& storedFilter)
{
    if (storedFilter.empty())
        failMalformed(storedFilter, "空です。");
    auto fields = split(storedFilter, '|');
    // "A|*.a|" splits into three fields and loses the empty last one, leaving a pair; "A|*.a|B"
    // keeps all three and fails the next check.
    if (fields.size() % 2 == 1 && fields.back().empty())
        fields.pop_back();
    if (fields.size() % 2 == 1)
        failMalformed(storedFilter, "説明とパターンが対になっていません。");
    std::vector<std::string> filters;
    for (std::size_t i = 0; i < fields.size(); i += 2)
        filters.push_back(qtNameFilter(fields[i], fields[i + 1], storedFilter));
    return filters;
}
