/*
 * Lays out and draws text in a rectangle in the manner of the Win32 DrawText call. The text is
 * split into lines, each line has its "&" prefixes read and is measured, and its place is worked
 * out from the format flags. Then either the rectangle is resized to fit or the painter draws the
 * placed lines. Measuring and drawing walk a line through the same tab-expanding routine, so
 * widths and glyph positions agree. Layout uses the caller's coordinates; the device context's
 * origin is added only when painting.
 */
#include "platform/graphics/DrawText.h"

#include "platform/graphics/Prefixes.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TColorAccess.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TTextEngine.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class TTabs { AsCharacters, ToTabStops };

// A line with its place in the caller's coordinates, before the origin is added. Line is borrowed
// from DrawTextA's vector, which must not grow while these exist.
struct TPlacedLine {
    const TPrefixedText* Line;
    int X;
    int Y;
    int Width;
};

// Yields at least one line, even for empty text, which Block relies on. CR, LF and CR LF each end
// one line, so "a\r\nb" gives two lines and "a\n" gives "a" and an empty one. The views point into
// Text.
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

// A line as drawn; without prefixes every "&" is drawn and nothing is marked.
TPrefixedText drawnLine(std::string_view Text, bool Prefixes)
{
    return Prefixes ? ReadPrefixes(Text) : TPrefixedText {std::string(Text)};
}

void FillBuffer(const TPixelView& Buffer, const TRect& Box, std::uint32_t Pixel)
{
    // Cut to the buffer, since backgrounds and underlines may reach past the clipped area it
    // covers.
    const TRect r = Box.Intersect({0, 0, Buffer.Width, Buffer.Height});
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            Buffer.At(x, y) = Pixel;
}

// Draws the lines through a 32-bit copy of the pixels they may touch, so the
// engine sees one format, then stores back only the pixels that changed.
class TTextPainter {
public:
    // Keeps references to the context, font and engine, so all three must outlive the painter.
    TTextPainter(TDeviceContext& DC, const TFont& Font, const TTextEngine& Engine, TTabs Tabs)
        : FDC(DC), FFont(Font), FEngine(Engine), FMetrics(Engine.Metrics(Font)), FTabs(Tabs)
    {}

    int LineHeight() const { return FMetrics.Height(); }
    int Width(std::string_view Text) const
    {
        return ForEachPiece(Text, [](std::string_view, int) {});
    }

    void Paint(const std::vector<TPlacedLine>& Lines, const std::optional<TRect>& Clip)
    {
        const TPoint origin = FDC.Origin();
        // ClipRect is in bitmap coordinates, so the lines' block, and the caller's clip below, are
        // moved by the origin before intersecting.
        TRect area = FDC.ClipRect().Intersect(Block(Lines).Offset(origin.X, origin.Y));
        if (Clip)
            area = area.Intersect(Clip->Offset(origin.X, origin.Y));
        if (area.IsEmpty())
            return;
        TColorAccess access(FDC.Bitmap());
        TPixelBuffer before(area.Width(), area.Height());
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                before.At(x, y) = RgbToDibPixel(access.Read(area.Left + x, area.Top + y));
        // The untouched copy stays behind to tell which pixels the drawing changed.
        TPixelBuffer pixels = before;
        // From bitmap to buffer coordinates: a line at X 10 with origin 5 and area.Left 12 starts
        // at 3. The result is negative when clipping cuts off the line's start.
        for (const TPlacedLine& placed : Lines)
            PaintLine(pixels.View(), placed, placed.X + origin.X - area.Left, placed.Y + origin.Y - area.Top);
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x)
                if (pixels.At(x, y) != before.At(x, y))
                    access.Write(area.Left + x, area.Top + y, DibPixelToRgb(pixels.At(x, y)));
    }

private:
    // Where the lines may draw: their cells, the underline below them, and
    // room at the sides for glyphs that reach past their advance.
    TRect Block(const std::vector<TPlacedLine>& Lines) const
    {
        const int overhang = FMetrics.Height() / 4 + 1;
        // Zero when the underline fits in the cell: ascent 13, position 3 and thickness 1 end at
        // 17, so a 16-pixel line needs 1 more row.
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

    void PaintLine(const TPixelView& Buffer, const TPlacedLine& Placed, int X, int Y)
    {
        const TPrefixedText& line = *Placed.Line;
        // The background goes first, or it would cover the glyphs. It spans the advance width
        // only, not the overhang.
        if (FDC.BkMode() == OPAQUE)
            FillBuffer(Buffer, Bounds(X, Y, Placed.Width, LineHeight()), RgbToDibPixel(FDC.BkColor()));
        const std::uint32_t ink = RgbToDibPixel(FDC.TextColor());
        ForEachPiece(line.Text, [&](std::string_view Piece, int Left) {
            FEngine.DrawLine(FFont, Piece, Buffer, X + Left, Y, ink);
        });
        if (line.MarkAt == std::string::npos)
            return;
        const std::string_view text = line.Text;
        // The mark's width is the difference of two widths measured from the line's start, so tabs
        // before it count: 30 before and 38 through it give an underline 8 wide at X + 30.
        const int before = Width(text.substr(0, line.MarkAt));
        const int left = X + before;
        const int width = Width(text.substr(0, line.MarkAt + line.MarkLength)) - before;
        const int top = Y + FMetrics.Ascent + FMetrics.UnderlinePosition;
        FillBuffer(Buffer, Bounds(left, top, width, FMetrics.UnderlineThickness), ink);
    }

    // Hands each piece of Text the engine draws in one go to OnPiece, with
    // its offset from the line's start, and returns the line's advance:
    // without tab expansion the whole line is one piece, tabs and all.
    template <class OnPiece>
    int ForEachPiece(std::string_view Text, OnPiece onPiece) const
    {
        if (FTabs == TTabs::AsCharacters) {
            onPiece(Text, 0);
            return FEngine.LineWidth(FFont, Text);
        }
        // At least 1 for the average width keeps the division below from being by zero.
        const int stop = CharactersPerTabStop * std::max(1, FMetrics.AverageCharWidth);
        int x = 0;
        for (std::size_t start = 0;;) {
            const std::size_t tab = Text.find('\t', start);
            const std::string_view piece = Text.substr(start, tab == std::string_view::npos ? tab : tab - start);
            onPiece(piece, x);
            x += FEngine.LineWidth(FFont, piece);
            if (tab == std::string_view::npos)
                return x;
            // Moves on to the next stop, even from exactly on one: with stops every 48 pixels, 50
            // goes to 96 and so does 48.
            x = (x / stop + 1) * stop;
            start = tab + 1;
        }
    }

    static constexpr int CharactersPerTabStop = 8;

    TDeviceContext& FDC;
    const TFont& FFont;
    const TTextEngine& FEngine;
    TTextMetrics FMetrics;
    TTabs FTabs;
};

// Centring wins over right alignment. A line wider than the rectangle starts left of it: 130 in
// 100 centred gives Left - 15.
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
    // Vertical alignment applies to single-line text only; otherwise lines start at the top.
    if (!(Format & DT_SINGLELINE))
        return Rect.Top;
    if (Format & DT_VCENTER)
        return Rect.Top + (Rect.Height() - LineHeight) / 2;
    if (Format & DT_BOTTOM)
        return Rect.Bottom - LineHeight;
    return Rect.Top;
}

} // namespace

// Returns the height of all lines, or 0 for a null argument. A negative Count means Text ends at
// its NUL.
int DrawTextA(HDC DC, const char* Text, int Count, TRect* Rect, unsigned Format)
{
    if (DC == nullptr || Text == nullptr || Rect == nullptr)
        return 0;
    const std::string_view text = Count < 0 ? std::string_view(Text) : std::string_view(Text, std::size_t(Count));
    // Stands in when the context has no font selected; static, so the painter's reference to it
    // stays valid.
    static const TFont defaultFont;
    TTextPainter painter(*DC, DC->Font() != nullptr ? *DC->Font() : defaultFont, TextEngine(),
                         (Format & DT_EXPANDTABS) ? TTabs::ToTabStops : TTabs::AsCharacters);

    std::vector<TPrefixedText> lines;
    for (std::string_view piece : SplitLines(text, (Format & DT_SINGLELINE) != 0))
        lines.push_back(drawnLine(piece, (Format & DT_NOPREFIX) == 0));
    const int lineHeight = painter.LineHeight();
    const int height = lineHeight * static_cast<int>(lines.size());

    std::vector<TPlacedLine> placed;
    int widest = 0;
    int top = FirstLineTop(*Rect, lineHeight, Format);
    for (const TPrefixedText& line : lines) {
        const int width = painter.Width(line.Text);
        widest = std::max(widest, width);
        placed.push_back({&line, LineLeft(*Rect, width, Format), top, width});
        top += lineHeight;
    }
    // Measuring only: Left and Top stay, Right and Bottom are set to fit the widest line and all
    // rows, and nothing is drawn.
    if (Format & DT_CALCRECT) {
        Rect->Right = Rect->Left + widest;
        Rect->Bottom = Rect->Top + height;
        return height;
    }
    painter.Paint(placed, (Format & DT_NOCLIP) ? std::nullopt : std::optional<TRect>(*Rect));
    return height;
}
