#include "platform/graphics/DrawText.h"

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColorAccess.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TTextEngine.h"
#include "platform/graphics/Utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One line as drawn: the text without its prefix characters, and the bytes
// of the character to underline.
struct TTextLine {
    std::string Text;
    std::size_t UnderlineAt = std::string::npos;
    std::size_t UnderlineLength = 0;
};

struct TPlacedLine {
    const TTextLine* Line;
    int X;
    int Y;
    int Width;
};

std::vector<std::string_view> SplitLines(std::string_view Text, bool SingleLine)
{
    if (SingleLine)
        return {Text};
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n')
            continue;
        lines.push_back(Text.substr(start, i - start));
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(Text.substr(start));
    return lines;
}

TTextLine ReadPrefixes(std::string_view Text, bool Prefixes)
{
    TTextLine line;
    for (std::size_t i = 0; i < Text.size();) {
        if (Prefixes && Text[i] == '&') {
            if (i + 1 < Text.size() && Text[i + 1] == '&') {
                line.Text += '&';
                i += 2;
                continue;
            }
            ++i;
            if (i < Text.size()) {
                line.UnderlineAt = line.Text.size();
                line.UnderlineLength = Utf8CharLength(Text, i);
            }
            continue;
        }
        const std::size_t length = Utf8CharLength(Text, i);
        line.Text.append(Text.substr(i, length));
        i += length;
    }
    return line;
}

std::uint32_t PixelOf(COLORREF Color)
{
    return (GetRValue(Color) << 16u) | (GetGValue(Color) << 8u) | GetBValue(Color);
}

COLORREF ColorOf(std::uint32_t Pixel)
{
    return RGB(static_cast<std::uint8_t>(Pixel >> 16), static_cast<std::uint8_t>(Pixel >> 8),
               static_cast<std::uint8_t>(Pixel));
}

void FillBuffer(const TTextTarget& Buffer, const TRect& Box, std::uint32_t Pixel)
{
    const TRect r = Box.Intersect({0, 0, Buffer.Width, Buffer.Height});
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            Buffer.At(x, y) = Pixel;
}

// Draws the lines through a 32-bit copy of the pixels they may touch, so the
// engine sees one format, then stores back only the pixels that changed.
class TTextPainter {
public:
    TTextPainter(TDeviceContext& DC, const TFont& Font, const TTextEngine& Engine)
        : FDC(DC), FFont(Font), FEngine(Engine), FMetrics(Engine.Metrics(Font))
    {}

    int LineHeight() const { return FMetrics.Height(); }
    int Width(std::string_view Text) const { return FEngine.LineWidth(FFont, Text); }

    void Paint(const std::vector<TPlacedLine>& Lines, const std::optional<TRect>& Clip)
    {
        const TPoint origin = FDC.Origin();
        TRect area = FDC.ClipRect().Intersect(Block(Lines).Offset(origin.X, origin.Y));
        if (Clip)
            area = area.Intersect(Clip->Offset(origin.X, origin.Y));
        if (area.IsEmpty())
            return;
        TColorAccess access(FDC.Bitmap());
        std::vector<std::uint32_t> before(static_cast<std::size_t>(area.Width()) * area.Height());
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                before[std::size_t(y) * area.Width() + x] = PixelOf(access.Read(area.Left + x, area.Top + y));
        std::vector<std::uint32_t> pixels = before;
        const TTextTarget buffer {pixels.data(), area.Width(), area.Height(), area.Width()};
        for (const TPlacedLine& placed : Lines)
            PaintLine(buffer, placed, placed.X + origin.X - area.Left, placed.Y + origin.Y - area.Top);
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) {
                const std::size_t i = std::size_t(y) * area.Width() + x;
                if (pixels[i] != before[i])
                    access.Write(area.Left + x, area.Top + y, ColorOf(pixels[i]));
            }
    }

private:
    // Where the lines may draw: their cells, the underline below them, and
    // room at the sides for glyphs that reach past their advance.
    TRect Block(const std::vector<TPlacedLine>& Lines) const
    {
        const int overhang = FMetrics.Height() / 4 + 1;
        const int below =
            std::max(0, FMetrics.Ascent + FMetrics.UnderlinePosition + FMetrics.UnderlineThickness - LineHeight());
        TRect block {Lines.front().X, Lines.front().Y, Lines.front().X, Lines.front().Y};
        for (const TPlacedLine& placed : Lines) {
            block.Left = std::min(block.Left, placed.X - overhang);
            block.Right = std::max(block.Right, placed.X + placed.Width + overhang);
            block.Top = std::min(block.Top, placed.Y);
            block.Bottom = std::max(block.Bottom, placed.Y + LineHeight() + below);
        }
        return block;
    }

    void PaintLine(const TTextTarget& Buffer, const TPlacedLine& Placed, int X, int Y)
    {
        const TTextLine& line = *Placed.Line;
        if (FDC.BkMode() == OPAQUE)
            FillBuffer(Buffer, Bounds(X, Y, Placed.Width, LineHeight()), PixelOf(FDC.BkColor()));
        const std::uint32_t ink = PixelOf(FDC.TextColor());
        FEngine.DrawLine(FFont, line.Text, Buffer, X, Y, ink);
        if (line.UnderlineAt == std::string::npos)
            return;
        const std::string_view text = line.Text;
        const int left = X + Width(text.substr(0, line.UnderlineAt));
        const int width = Width(text.substr(line.UnderlineAt, line.UnderlineLength));
        const int top = Y + FMetrics.Ascent + FMetrics.UnderlinePosition;
        FillBuffer(Buffer, Bounds(left, top, width, FMetrics.UnderlineThickness), ink);
    }

    TDeviceContext& FDC;
    const TFont& FFont;
    const TTextEngine& FEngine;
    TTextMetrics FMetrics;
};

int LineLeft(const TRect& Rect, int Width, unsigned Format)
{
    if (Format & DT_CENTER)
        return Rect.Left + (Rect.Width() - Width) / 2;
    if (Format & DT_RIGHT)
        return Rect.Right - Width;
    return Rect.Left;
}

int FirstLineTop(const TRect& Rect, int LineHeight, unsigned Format)
{
    if (!(Format & DT_SINGLELINE))
        return Rect.Top;
    if (Format & DT_VCENTER)
        return Rect.Top + (Rect.Height() - LineHeight) / 2;
    if (Format & DT_BOTTOM)
        return Rect.Bottom - LineHeight;
    return Rect.Top;
}

} // namespace

int DrawTextA(HDC DC, const char* Text, int Count, TRect* Rect, unsigned Format)
{
    if (DC == nullptr || Text == nullptr || Rect == nullptr)
        return 0;
    const std::string_view text = Count < 0 ? std::string_view(Text) : std::string_view(Text, std::size_t(Count));
    static const TFont defaultFont;
    TTextPainter painter(*DC, DC->Font() != nullptr ? *DC->Font() : defaultFont, TextEngine());

    std::vector<TTextLine> lines;
    for (std::string_view piece : SplitLines(text, (Format & DT_SINGLELINE) != 0))
        lines.push_back(ReadPrefixes(piece, (Format & DT_NOPREFIX) == 0));
    const int lineHeight = painter.LineHeight();
    const int height = lineHeight * static_cast<int>(lines.size());

    std::vector<TPlacedLine> placed;
    int widest = 0;
    int top = FirstLineTop(*Rect, lineHeight, Format);
    for (const TTextLine& line : lines) {
        const int width = painter.Width(line.Text);
        widest = std::max(widest, width);
        placed.push_back({&line, LineLeft(*Rect, width, Format), top, width});
        top += lineHeight;
    }
    if (Format & DT_CALCRECT) {
        Rect->Right = Rect->Left + widest;
        Rect->Bottom = Rect->Top + height;
        return height;
    }
    painter.Paint(placed, (Format & DT_NOCLIP) ? std::nullopt : std::optional<TRect>(*Rect));
    return height;
}
