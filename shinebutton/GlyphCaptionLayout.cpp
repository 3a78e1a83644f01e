#include "shinebutton/GlyphCaptionLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Margin and Spacing are stored as they come, so sums of them, the sizes and
// the client's can pass the int range: the layout is worked out in 64 bits.
using TCoord = std::int64_t;

struct TPosition {
    TCoord X = 0;
    TCoord Y = 0;
};

// The block's size and the offsets of glyph and caption inside it.
struct TBlock {
    TCoord Width = 0;
    TCoord Height = 0;
    TPosition Glyph;
    TPosition Caption;
};

TBlock horizontalBlock(const TGlyphCaptionLayoutInput& in)
{
    TBlock b;
    const bool both = in.HasGlyph && in.HasCaption;
    if (in.Layout == blGlyphLeft) {
        b.Glyph.X = 0;
        b.Width += in.GlyphWidth;
        b.Height = std::max<TCoord>(b.Height, in.GlyphHeight);
        if (both)
            b.Width += in.Spacing;
        b.Caption.X = b.Width;
        if (in.HasCaption) {
            b.Width += in.CaptionWidth;
            b.Height = std::max<TCoord>(b.Height, in.CaptionHeight);
        }
    } else {
        b.Caption.X = 0;
        if (in.HasCaption) {
            b.Width += in.CaptionWidth;
            b.Height = std::max<TCoord>(b.Height, in.CaptionHeight);
        }
        if (both)
            b.Width += in.Spacing;
        b.Glyph.X = b.Width;
        if (in.HasGlyph) {
            b.Width += in.GlyphWidth;
            b.Height = std::max<TCoord>(b.Height, in.GlyphHeight);
        }
    }
    if (in.HasGlyph)
        b.Glyph.Y = (b.Height - in.GlyphHeight) / 2;
    if (in.HasCaption)
        b.Caption.Y = (b.Height - in.CaptionHeight) / 2;
    return b;
}

TBlock verticalBlock(const TGlyphCaptionLayoutInput& in)
{
    TBlock b;
    if (in.Layout == blGlyphTop) {
        b.Glyph.Y = 0;
        if (in.HasGlyph) {
            b.Height += in.GlyphHeight;
            b.Width = std::max<TCoord>(b.Width, in.GlyphWidth);
        }
        // The one layout that keeps the spacing for a caption standing alone.
        if (in.HasCaption)
            b.Height += in.Spacing;
        b.Caption.Y = b.Height;
        if (in.HasCaption) {
            b.Height += in.CaptionHeight;
            b.Width = std::max<TCoord>(b.Width, in.CaptionWidth);
        }
    } else {
        b.Caption.Y = 0;
        if (in.HasCaption) {
            b.Height += in.CaptionHeight;
            b.Width = std::max<TCoord>(b.Width, in.CaptionWidth);
        }
        if (in.HasGlyph && in.HasCaption)
            b.Height += in.Spacing;
        b.Glyph.Y = b.Height;
        b.Height += in.GlyphHeight;
        b.Width = std::max<TCoord>(b.Width, in.GlyphWidth);
    }
    if (in.HasGlyph)
        b.Glyph.X = (b.Width - in.GlyphWidth) / 2;
    if (in.HasCaption)
        b.Caption.X = (b.Width - in.CaptionWidth) / 2;
    return b;
}

TPosition blockOrigin(const TGlyphCaptionLayoutInput& in, const TBlock& b)
{
    const TCoord centredX = (in.ClientWidth - b.Width) / 2;
    const TCoord centredY = (in.ClientHeight - b.Height) / 2;
    if (in.Margin < 0)
        return {centredX, centredY};
    switch (in.Layout) {
    case blGlyphLeft: return {in.Margin, centredY};
    case blGlyphRight: return {in.ClientWidth - b.Width - in.Margin, centredY};
    case blGlyphTop: return {centredX, in.Margin};
    case blGlyphBottom: return {centredX, in.ClientHeight - b.Height - in.Margin};
    }
    return {centredX, centredY};
}

// How far outside the client a glyph or caption is held when it lies further
// out: more than the paint shifts them by (a pressed button's pixel, a
// caption's shadow) and than any picture's side, so what lay outside stays
// outside, and the paint's sums stay within the int range.
constexpr TCoord Outside = 1 << 16;

// A start coordinate in the control's coordinates: unchanged wherever an item
// of that extent could show in a client of that extent, held Outside beyond
// it otherwise.
int Placed(TCoord Start, int Extent, int Client)
{
    const TCoord lowest = std::max<TCoord>(-TCoord(std::max(Extent, 0)) - Outside, TCoord(INT_MIN) + Outside);
    const TCoord highest = std::min<TCoord>(TCoord(std::max(Client, 0)) + Outside, TCoord(INT_MAX) - Outside);
    return static_cast<int>(std::clamp(Start, lowest, highest));
}

// The far edge of a placed item, kept as far from the int range's ends.
int FarEdgeOf(int Start, int Extent)
{
    return static_cast<int>(
        std::clamp<TCoord>(TCoord(Start) + Extent, TCoord(INT_MIN) + Outside, TCoord(INT_MAX) - Outside));
}

} // namespace

TGlyphCaptionLayout LayoutGlyphAndCaption(const TGlyphCaptionLayoutInput& Input)
{
    const bool sideBySide = Input.Layout == blGlyphLeft || Input.Layout == blGlyphRight;
    const TBlock block = sideBySide ? horizontalBlock(Input) : verticalBlock(Input);
    const TPosition origin = blockOrigin(Input, block);
    TGlyphCaptionLayout result;
    result.GlyphPos = {Placed(origin.X + block.Glyph.X, Input.GlyphWidth, Input.ClientWidth),
                       Placed(origin.Y + block.Glyph.Y, Input.GlyphHeight, Input.ClientHeight)};
    const int textLeft = Placed(origin.X + block.Caption.X, Input.CaptionWidth, Input.ClientWidth);
    const int textTop = Placed(origin.Y + block.Caption.Y, Input.CaptionHeight, Input.ClientHeight);
    result.TextRect = {textLeft, textTop, FarEdgeOf(textLeft, Input.CaptionWidth),
                       FarEdgeOf(textTop, Input.CaptionHeight)};
    return result;
}
