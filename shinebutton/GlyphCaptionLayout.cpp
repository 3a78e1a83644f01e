/*
 * Places glyph and caption in two steps. horizontalBlock or verticalBlock measures them as one
 * block and records where each sits inside it; blockOrigin then places the block in the client
 * area, and LayoutGlyphAndCaption adds the two offsets. While a block is being built, its running
 * width or height is also the position of the next item, so the order of the additions matters.
 */
#include "shinebutton/GlyphCaptionLayout.h"

#include <algorithm>

namespace {

// The block's size and the offsets of glyph and caption inside it.
struct TBlock {
    int Width = 0;
    int Height = 0;
    TPoint Glyph;
    TPoint Caption;
};

TBlock horizontalBlock(const TGlyphCaptionLayoutInput& in)
{
    TBlock b;
    const bool both = in.HasGlyph && in.HasCaption;
    if (in.Layout == blGlyphLeft) {
        b.Glyph.X = 0;
        // Added without testing HasGlyph, which relies on a missing glyph having size 0.
        b.Width += in.GlyphWidth;
        b.Height = std::max(b.Height, in.GlyphHeight);
        if (both)
            b.Width += in.Spacing;
        // A glyph 16 wide with spacing 4 puts the caption at x 20; a caption 30 wide then makes
        // the block 50 wide.
        b.Caption.X = b.Width;
        if (in.HasCaption) {
            b.Width += in.CaptionWidth;
            b.Height = std::max(b.Height, in.CaptionHeight);
        }
    } else {
        b.Caption.X = 0;
        if (in.HasCaption) {
            b.Width += in.CaptionWidth;
            b.Height = std::max(b.Height, in.CaptionHeight);
        }
        if (both)
            b.Width += in.Spacing;
        b.Glyph.X = b.Width;
        if (in.HasGlyph) {
            b.Width += in.GlyphWidth;
            b.Height = std::max(b.Height, in.GlyphHeight);
        }
    }
    // The taller item gets offset 0: beside a glyph 16 high, a caption 13 high gets (16 - 13) / 2
    // = 1.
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
            b.Width = std::max(b.Width, in.GlyphWidth);
        }
        // The one layout that keeps the spacing for a caption standing alone.
        if (in.HasCaption)
            b.Height += in.Spacing;
        // For a lone caption 13 high with spacing 4 this is 4 and the block becomes 17 high, so in
        // a client 30 high the caption starts at 6 + 4 = 10 instead of 8.
        b.Caption.Y = b.Height;
        if (in.HasCaption) {
            b.Height += in.CaptionHeight;
            b.Width = std::max(b.Width, in.CaptionWidth);
        }
    } else {
        b.Caption.Y = 0;
        if (in.HasCaption) {
            b.Height += in.CaptionHeight;
            b.Width = std::max(b.Width, in.CaptionWidth);
        }
        if (in.HasGlyph && in.HasCaption)
            b.Height += in.Spacing;
        b.Glyph.Y = b.Height;
        // As with blGlyphLeft, a missing glyph must come with size 0 here.
        b.Height += in.GlyphHeight;
        b.Width = std::max(b.Width, in.GlyphWidth);
    }
    if (in.HasGlyph)
        b.Glyph.X = (b.Width - in.GlyphWidth) / 2;
    if (in.HasCaption)
        b.Caption.X = (b.Width - in.CaptionWidth) / 2;
    return b;
}

TPoint blockOrigin(const TGlyphCaptionLayoutInput& in, const TBlock& b)
{
    const int centredX = (in.ClientWidth - b.Width) / 2;
    const int centredY = (in.ClientHeight - b.Height) / 2;
    if (in.Margin < 0)
        return {centredX, centredY};
    // The margin applies only along the layout's own direction; the other stays centred. For
    // blGlyphRight, client width 100, block 50 and margin 5 give x 45, leaving 5 free on the
    // right.
    switch (in.Layout) {
    case blGlyphLeft: return {in.Margin, centredY};
    case blGlyphRight: return {in.ClientWidth - b.Width - in.Margin, centredY};
    case blGlyphTop: return {centredX, in.Margin};
    case blGlyphBottom: return {centredX, in.ClientHeight - b.Height - in.Margin};
    }
    return {centredX, centredY};
}

} // namespace

TGlyphCaptionLayout LayoutGlyphAndCaption(const TGlyphCaptionLayoutInput& Input)
{
    const bool sideBySide = Input.Layout == blGlyphLeft || Input.Layout == blGlyphRight;
    const TBlock block = sideBySide ? horizontalBlock(Input) : verticalBlock(Input);
    const TPoint origin = blockOrigin(Input, block);
    TGlyphCaptionLayout result;
    result.GlyphPos = {origin.X + block.Glyph.X, origin.Y + block.Glyph.Y};
    // The rectangle keeps the measured size even when it is larger than the client area; nothing
    // is clipped here.
    result.TextRect = Rect(0, 0, Input.CaptionWidth, Input.CaptionHeight)
                          .Offset(origin.X + block.Caption.X, origin.Y + block.Caption.Y);
    return result;
}
