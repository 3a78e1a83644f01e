#pragma once
// Where a button's glyph and caption go: laid out as one block next to or
// above each other, the smaller centred across the block, and the block
// placed in the client area. Pure arithmetic on sizes; the caller measures
// the caption. All halvings truncate toward zero, (-3) / 2 == -1, so a glyph
// larger than the client hangs out one pixel less on the left and top.
// Any Margin and Spacing are taken: a glyph or caption they put further than
// 65,536 pixels outside the client is placed that far outside it instead.
#include "platform/graphics/TPoint.h"
#include "platform/graphics/TRect.h"
#include "shinebutton/ShineButtonTypes.h"

struct TGlyphCaptionLayoutInput {
    // A button without a glyph passes HasGlyph false and a size of 0 x 0.
    bool HasGlyph = false;
    int GlyphWidth = 0;
    int GlyphHeight = 0;
    // The caption is present when its text is not empty, even if it measures 0.
    bool HasCaption = false;
    int CaptionWidth = 0;
    int CaptionHeight = 0;
    TButtonLayout Layout = blGlyphLeft;
    int Margin = -1; // negative: centre the block, whatever the value
    int Spacing = 4; // may be negative: glyph and caption then overlap
    int ClientWidth = 0;
    int ClientHeight = 0;
};

struct TGlyphCaptionLayout {
    TPoint GlyphPos; // top-left corner of the glyph, client coordinates
    TRect TextRect; // the measured caption rectangle, moved into place
};

TGlyphCaptionLayout LayoutGlyphAndCaption(const TGlyphCaptionLayoutInput& Input);
