/*
 * Resolves colours to plain RGB values. A negative colour names a system colour by its low byte,
 * which is looked up in the installed source first and in the built-in scheme if that gives no
 * answer.
 */
#include "platform/graphics/TColor.h"

#include <array>
#include <utility>

namespace {

// The classic grey desktop scheme, indexed by system colour number.
constexpr std::array<COLORREF, 31> ClassicScheme = {
    RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(192, 192, 192), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(16, 132, 208),  RGB(181, 181, 181), RGB(0, 0, 128),
    RGB(192, 192, 192),
};

TSystemColorSource& InstalledSource()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static TSystemColorSource source;
    return source;
}

} // namespace

COLORREF GetSysColor(int Index)
{
    if (const TSystemColorSource& source = InstalledSource()) {
        if (const std::optional<COLORREF> answer = source(Index))
            return *answer & 0x00FFFFFFu;
    }
    // Numbers outside 0 to 30 come out as 0, which is black.
    if (Index < 0 || Index >= static_cast<int>(ClassicScheme.size()))
        return 0;
    return ClassicScheme[static_cast<std::size_t>(Index)];
}

void SetSystemColorSource(TSystemColorSource Source)
{
    InstalledSource() = std::move(Source);
}

COLORREF ColorToRGB(TColor Color)
{
    // 0x80000005 is negative and gives index 5, white in the classic scheme; -1 gives 255, beyond
    // the table.
    if (Color < 0)
        return GetSysColor(Color & 0xFF);
    return static_cast<COLORREF>(Color);
}
