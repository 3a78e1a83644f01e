/*
 * Builds a web address from an executable's path: folders are cut off first, then the last
 * extension, and the rest is escaped byte by byte.
 */
#include "character/InformationPage.h"

#include <cctype>
#include <cstdio>

namespace {

bool isUnreserved(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string percentEncode(const std::string& text)
{
    std::string out;
    // Unsigned, because a negative char is undefined for isalnum and would print as more than two
    // hex digits.
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            out += char(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

} // namespace

std::string ExtractFileName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ChangeFileExt(const std::string& name, const std::string& extension)
{
    // A leading dot counts too: ".app" with an empty extension gives "".
    const std::size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

std::string InformationPageUrl(const std::string& host, const std::string& executablePath)
{
    // Folders go first, or "/v1.2/app" would be cut at the folder's dot.
    const std::string base = ChangeFileExt(ExtractFileName(executablePath), "");
    return "http://" + host + "/info.php?pf=w&sn=" + percentEncode(base);
}
