/*
 * Measures and draws text from nothing but the three cell numbers given at construction. LineWidth
 * and DrawLine both step through the line with Utf8CharLength, so the measured width equals the
 * advance drawn. The font is consulted only for its underline style.
 */
#include "platform/graphics/TFixedTextEngine.h"

#include "platform/graphics/TFont.h"
#include "platform/graphics/Utf8.h"

namespace {

bool IsBlank(std::string_view Character)
{
    return Character.size() == 1
           && (Character[0] == ' ' || Character[0] == '\t' || Character[0] == '\r' || Character[0] == '\n');
}

void FillBlock(const TPixelView& Target, int Left, int Top, int Width, int Height, std::uint32_t Pixel)
{
    for (int y = Top; y < Top + Height; ++y)
        for (int x = Left; x < Left + Width; ++x)
            if (Target.Contains(x, y))
                Target.At(x, y) = Pixel;
}

} // namespace

TFixedTextEngine::TFixedTextEngine(int CellWidth, int Ascent, int Descent)
    : FCellWidth(CellWidth), FAscent(Ascent), FDescent(Descent)
{}

TTextMetrics TFixedTextEngine::Metrics(const TFont&) const
{
    // The 0 and 1 describe the underline DrawLine paints, so change them together.
    return {FAscent, FDescent, 0, 1, FCellWidth};
}

int TFixedTextEngine::LineWidth(const TFont&, std::string_view Line) const
{
    int characters = 0;
    for (std::size_t at = 0; at < Line.size(); at += Utf8CharLength(Line, at))
        ++characters;
    return characters * FCellWidth;
}

void TFixedTextEngine::DrawLine(const TFont& Font, std::string_view Line, const TPixelView& Target, int X, int Y,
                                std::uint32_t Pixel) const
{
    // With a cell 6 wide, "a b" at X 0 fills columns 0 to 4 and 12 to 16, and an underline covers
    // 0 to 17.
    int left = X;
    for (std::size_t at = 0; at < Line.size();) {
        const std::size_t length = Utf8CharLength(Line, at);
        if (!IsBlank(Line.substr(at, length)))
            FillBlock(Target, left, Y, FCellWidth - 1, FAscent, Pixel);
        left += FCellWidth;
        at += length;
    }
    if (Font.Style().Contains(fsUnderline))
        FillBlock(Target, X, Y + FAscent, left - X, 1, Pixel);
}
