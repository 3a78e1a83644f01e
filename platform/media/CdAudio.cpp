/*
 * Recognises CD track files by their extension and finds the track number, first from the file's
 * header and then from the digits ending its name. Both ways pass through validTrack, and failure
 * gives an empty result.
 */
#include "platform/media/CdAudio.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kMaxTrack = 99; // the Red Book limit

// Takes a long so that the range is checked before the value is narrowed.
std::optional<int> validTrack(long number)
{
    if (number < 1 || number > kMaxTrack)
        return std::nullopt;
    return static_cast<int>(number);
}

// "RIFF" size "CDDA" "fmt " size, then version (bytes 20-21) and track (22-23).
std::optional<int> trackFromHeader(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head {};
    // A file that cannot be opened or is shorter than 24 bytes fails here, leaving the name to be
    // tried.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    if (std::memcmp(head.data(), "RIFF", 4) != 0 || std::memcmp(head.data() + 8, "CDDA", 4) != 0)
        return std::nullopt;
    // The low byte comes first: bytes 5 and 0 give track 5, while 0 and 1 give 256, which is
    // rejected.
    return validTrack(head[22] | (head[23] << 8));
}

std::optional<int> trackFromName(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).stem().string();
    // The search runs backwards to the last non-digit, and base() points just after it: "Track07"
    // leaves "07", track 7.
    auto digits = std::find_if_not(stem.rbegin(), stem.rend(), [](unsigned char c) { return std::isdigit(c); });
    const std::string number(digits.base(), stem.end());
    // std::stol throws on an empty string or a number too large for it, so both are turned away
    // first.
    if (number.empty() || number.size() > 3)
        return std::nullopt;
    return validTrack(std::stol(number));
}

} // namespace

bool IsCdTrackPath(const std::string& path)
{
    // Without this check the subtraction below would wrap round for a short path.
    if (path.size() < 4)
        return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".cda";
}

std::optional<int> CdTrackNumber(const std::string& path)
{
    if (auto track = trackFromHeader(path))
        return track;
    return trackFromName(path);
}
