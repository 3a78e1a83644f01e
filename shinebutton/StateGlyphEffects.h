#pragma once
// The pictures a shine button derives from its glyph for the lit (active) and
// dimmed (disabled) looks, on plain 32-bit pixels.
//
// The glyph's key colour is the low 24 bits of its bottom-left pixel; a pixel
// with those low 24 bits is transparent, every other pixel opaque. The effects
// change opaque pixels only (the outline effects paint transparent ones around
// the shape), and every pixel they write has a top byte of 0. Pixels they leave
// alone keep their top byte.
#include "platform/graphics/TColor.h"
#include "platform/graphics/PixelBuffer.h"
#include "shinebutton/ShineButtonTypes.h"

#include <cstdint>

// 0 for a glyph without pixels, which has no bottom-left pixel.
std::uint32_t GlyphKeyColor(const TPixelBuffer& Glyph);

// A copy of Glyph lit with ShinePixel (0x00RRGGBB); aiNormal is a plain copy.
TPixelBuffer ApplyActiveImage(const TPixelBuffer& Glyph, TActiveImageType Mode, std::uint32_t ShinePixel);

// A copy of Glyph dimmed toward FacePixel (0x00RRGGBB, the face colour), grey
// or thinned out. diDefault gives the embossed edge mask instead (EmbossedEdgeMask).
TPixelBuffer ApplyDisabledImage(const TPixelBuffer& Glyph, TDisabledImageType Mode, std::uint32_t FacePixel);

// White (0x00FFFFFF) at (x, y) where either diagonal of the 2 x 2 block at
// (x, y) joins two different colours, black elsewhere; the last row and
// column are always black. Turned monochrome, white becomes 1.
TPixelBuffer EmbossedEdgeMask(const TPixelBuffer& Glyph);

enum class TStateGlyphKind {
    Picture, // drawn with its transparent colour left out
    EdgeMask, // to be made monochrome and stamped in the disabled colours
};

// What a state glyph becomes before it is turned into a bitmap.
struct TStateGlyph {
    TPixelBuffer Pixels;
    TStateGlyphKind Kind = TStateGlyphKind::Picture;

    // The colour drawing leaves unpainted: the bottom-left pixel of the
    // finished picture (an outline may have painted it), as a TColor; black
    // for the edge mask.
    TColor TransparentColor() const;
};

struct TStateGlyphSettings {
    TShineButtonState State = sbsUp;
    TActiveImageType ActiveImage = aiFrameLight;
    TDisabledImageType DisabledImage = diDefault;
    std::uint32_t ShinePixel = 0; // ColorToDibPixel(ShineColor)
    std::uint32_t FacePixel = 0; // ColorToDibPixel(Colors.Color)
};

// The picture of the state: a plain copy up and down, the active effect in
// both active states, the disabled effect when disabled.
TStateGlyph MakeStateGlyph(const TPixelBuffer& Glyph, const TStateGlyphSettings& Settings);
