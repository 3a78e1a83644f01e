#include "platform/graphics/LineDrawing.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace {

// Each mode's truth table: bit (P * 2 + D) holds the result for pen bit P and
// destination bit D. These are the window system's binary operation codes less one.
std::uint8_t TruthTable(TPenMode Mode)
{
    static constexpr std::uint8_t tables[] = {
        0x0, // pmBlack
        0xF, // pmWhite
        0xA, // pmNop: D
        0x5, // pmNot: not D
        0xC, // pmCopy: P
        0x3, // pmNotCopy: not P
        0xD, // pmMergePenNot: P or not D
        0x4, // pmMaskPenNot: P and not D
        0xB, // pmMergeNotPen: not P or D
        0x2, // pmMaskNotPen: not P and D
        0xE, // pmMerge: P or D
        0x1, // pmNotMerge
        0x8, // pmMask: P and D
        0x7, // pmNotMask
        0x6, // pmXor
        0x9, // pmNotXor
    };
    return tables[Mode];
}

// Floor of A / B for B > 0, rounded half up: the nearest row or column.
int RoundedDivide(int A, int B)
{
    const int twice = 2 * A + B;
    const int d = 2 * B;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

// Alternating dash and gap lengths of the cosmetic patterns; empty for solid.
std::span<const int> Pattern(TPenStyle Style)
{
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (Style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
    }
}

} // namespace

std::vector<TPoint> LinePixels(TPoint From, TPoint To)
{
    const int dx = To.X - From.X;
    const int dy = To.Y - From.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    std::vector<TPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        if (std::abs(dx) >= std::abs(dy))
            pixels.push_back({From.X + (dx > 0 ? i : -i), From.Y + RoundedDivide(i * dy, std::abs(dx))});
        else
            pixels.push_back({From.X + RoundedDivide(i * dx, std::abs(dy)), From.Y + (dy > 0 ? i : -i)});
    }
    return pixels;
}

bool PenDrawsAt(TPenStyle Style, int Index)
{
    if (Style == psClear)
        return false;
    const std::span<const int> pattern = Pattern(Style);
    if (pattern.empty())
        return true;
    int period = 0;
    for (int run : pattern)
        period += run;
    int at = Index % period;
    bool dash = true;
    for (int run : pattern) {
        if (at < run)
            return dash;
        at -= run;
        dash = !dash;
    }
    return dash;
}

COLORREF ApplyPenMode(TPenMode Mode, COLORREF Pen, COLORREF Dest)
{
    const std::uint8_t table = TruthTable(Mode);
    COLORREF result = 0;
    for (int term = 0; term < 4; ++term) {
        if (((table >> term) & 1) == 0)
            continue;
        const COLORREF p = (term & 2) ? Pen : ~Pen;
        const COLORREF d = (term & 1) ? Dest : ~Dest;
        result |= p & d;
    }
    return result & 0x00FFFFFFu;
}

std::uint32_t PenModeRop(TPenMode Mode)
{
    const std::uint8_t table = TruthTable(Mode);
    std::uint32_t index = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const int p = bit >> 2, d = bit & 1;
        if ((table >> (p * 2 + d)) & 1)
            index |= 1u << bit;
    }
    return index << 16;
}
