/*
 * Computes the state pictures of a glyph in memory, without a canvas. MakeStateGlyph chooses by
 * state between ApplyActiveImage, ApplyDisabledImage and a plain copy, and those two hand each
 * mode to a worker that mixes channels, greys, outlines, thins out or finds edges. The workers
 * read a const glyph and write to a buffer of their own. Where transparency matters they take the
 * key colour from the untouched glyph, so painting the bottom-left pixel cannot change what counts
 * as transparent.
 */
#include "shinebutton/StateGlyphEffects.h"

#include "platform/graphics/DibPixel.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t White = 0x00FFFFFFu;

// Replaces every opaque pixel p by Recolour(p); the key colour stays.
template <class Recolour>
TPixelBuffer recolourOpaquePixels(const TPixelBuffer& glyph, Recolour recolour)
{
    TPixelBuffer result = glyph;
    const std::uint32_t key = GlyphKeyColor(glyph);
    for (int y = 0; y < glyph.Height(); ++y) {
        std::uint32_t* row = result.Row(y);
        for (int x = 0; x < glyph.Width(); ++x)
            if (Rgb24(row[x]) != key)
                row[x] = recolour(row[x]);
    }
    return result;
}

// Applies Channel(old, other) to red, green and blue of every opaque pixel.
template <class Channel>
TPixelBuffer mixOpaquePixels(const TPixelBuffer& glyph, std::uint32_t other, Channel channel)
{
    // The channel functions take int, so an intermediate such as 3 * 255 + 255 = 1020 fits. Each
    // must bring its result back to 0..255, or the cast would drop the high bits.
    return recolourOpaquePixels(glyph, [other, channel](std::uint32_t p) {
        return DibPixel(static_cast<std::uint8_t>(channel(DibRed(p), DibRed(other))),
                        static_cast<std::uint8_t>(channel(DibGreen(p), DibGreen(other))),
                        static_cast<std::uint8_t>(channel(DibBlue(p), DibBlue(other))));
    });
}

TPixelBuffer grayscale(const TPixelBuffer& glyph)
{
    return recolourOpaquePixels(glyph, [](std::uint32_t p) {
        // The plain mean, rounded down, without weighting the channels for brightness: 200, 100
        // and 30 give 330 / 3 = 110.
        const auto g = static_cast<std::uint8_t>((DibRed(p) + DibGreen(p) + DibBlue(p)) / 3);
        return DibPixel(g, g, g);
    });
}

// One byte per pixel, row by row, with a border of zeros one pixel wide all
// round, so a neighbour test needs no bounds check and nothing wraps.
class TBorderedMap {
public:
    // The border adds two columns and two rows: a 16 x 16 glyph takes 18 x 18 = 324 cells.
    TBorderedMap(int Width, int Height)
        : FStride(Width + 2), FCells(static_cast<std::size_t>(Width + 2) * (Height + 2), 0)
    {}

    std::uint8_t& At(int X, int Y) { return FCells[index(X, Y)]; }
    std::uint8_t At(int X, int Y) const { return FCells[index(X, Y)]; }
    // Looks left, right, up and down but not diagonally, which is what makes the distance
    // city-block. X and Y must lie inside the glyph: from a border cell these indices would leave
    // the map or land in another row.
    bool AnyNeighbour(int X, int Y) const
    {
        const std::size_t i = index(X, Y);
        return (FCells[i - 1] | FCells[i + 1] | FCells[i - FStride] | FCells[i + FStride]) != 0;
    }

private:
    std::size_t index(int X, int Y) const
    {
        // The shift by one puts the border at -1. For width 4 the stride is 6, so (0, 0) is cell 7
        // and the cell above it is 1.
        return static_cast<std::size_t>(Y + 1) * FStride + static_cast<std::size_t>(X + 1);
    }

    std::size_t FStride;
    std::vector<std::uint8_t> FCells;
};

// The transparent pixels within city-block distance Reach (1 or 2) of an
// opaque pixel: the first ring, then, for 2, the transparent neighbours of it.
// Both are judged on the glyph, never on pixels already painted.
TPixelBuffer outline(const TPixelBuffer& glyph, std::uint32_t shine, int reach)
{
    const int w = glyph.Width(), h = glyph.Height();
    const std::uint32_t key = GlyphKeyColor(glyph);
    TBorderedMap opaque(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = glyph.Row(y);
        for (int x = 0; x < w; ++x)
            opaque.At(x, y) = Rgb24(row[x]) != key;
    }
    TBorderedMap ring(w, h);
    // A separate pass, because each test also looks at the row below, which must already be filled
    // in.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ring.At(x, y) = !opaque.At(x, y) && opaque.AnyNeighbour(x, y);

    TPixelBuffer result = glyph;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = result.Row(y);
        for (int x = 0; x < w; ++x) {
            // A ring pixel also has opaque neighbours, so the second step tests opaque again to
            // keep the shape itself unpainted. Around a single opaque pixel at x = 5, the ring
            // takes 4 and 6 in that row, and reach 2 adds 3 and 7.
            const bool painted = ring.At(x, y) || (reach == 2 && !opaque.At(x, y) && ring.AnyNeighbour(x, y));
            if (painted)
                row[x] = Rgb24(shine);
        }
    }
    return result;
}

// Every other pixel in visiting order, counting transparent ones too; an even
// height adds one step per row, which turns columns into a checkerboard.
TPixelBuffer thinOut(const TPixelBuffer& glyph, std::uint32_t replacement)
{
    TPixelBuffer result = glyph;
    const std::uint32_t key = GlyphKeyColor(glyph);
    const bool evenHeight = glyph.Height() % 2 == 0;
    // Never reset between rows, so the parity at which a row starts decides the pattern. A 4 x 4
    // glyph starts its rows at 0, 5, 10 and 15, which alternates the columns; at 4 x 3 they start
    // at 0, 4 and 8, which gives vertical stripes. With width 5 it is the other way round: an odd
    // height alternates and an even one gives stripes.
    unsigned n = 0;
    for (int y = 0; y < glyph.Height(); ++y) {
        std::uint32_t* row = result.Row(y);
        for (int x = 0; x < glyph.Width(); ++x, ++n)
            if (Rgb24(row[x]) != key && n % 2 == 1)
                row[x] = Rgb24(replacement);
        if (evenHeight)
            ++n;
    }
    return result;
}

} // namespace

std::uint32_t GlyphKeyColor(const TPixelBuffer& Glyph)
{
    // Without this test a height of 0 would ask for row -1.
    if (!Glyph.HasPixels())
        return 0;
    return Rgb24(Glyph.At(0, Glyph.Height() - 1));
}

TPixelBuffer ApplyActiveImage(const TPixelBuffer& Glyph, TActiveImageType Mode, std::uint32_t ShinePixel)
{
    // In the mixing modes c is the glyph's channel and s the shine's. For c = 100 and s = 200, xor
    // gives 172, half light 150, quarter light 175 as the shine counts three parts in four, and
    // add light stops at 255.
    switch (Mode) {
    case aiNormal: return Glyph;
    case aiXorLight: return mixOpaquePixels(Glyph, ShinePixel, [](int c, int s) { return c ^ s; });
    case aiHalfLight: return mixOpaquePixels(Glyph, ShinePixel, [](int c, int s) { return (s + c) / 2; });
    case aiQuaterLight: return mixOpaquePixels(Glyph, ShinePixel, [](int c, int s) { return (3 * s + c) / 4; });
    case aiAddLight: return mixOpaquePixels(Glyph, ShinePixel, [](int c, int s) { return std::min(c + s, 255); });
    case aiFrameLight: return outline(Glyph, ShinePixel, 1);
    case aiFrameLight2: return outline(Glyph, ShinePixel, 2);
    case aiMaskLight: return thinOut(Glyph, ShinePixel);
    }
    // Reached only by a value outside the enumeration, which leaves the glyph as it is.
    return Glyph;
}

TPixelBuffer ApplyDisabledImage(const TPixelBuffer& Glyph, TDisabledImageType Mode, std::uint32_t FacePixel)
{
    // FacePixel matters to the two alpha modes only; the others work from the glyph alone.
    switch (Mode) {
    case diDefault: return EmbossedEdgeMask(Glyph);
    case diGrayscale: return grayscale(Glyph);
    case diAlphaHalfTrans: return mixOpaquePixels(Glyph, FacePixel, [](int c, int f) { return (f + c) / 2; });
    case diAlphaQuaterTrans: return mixOpaquePixels(Glyph, FacePixel, [](int c, int f) { return (3 * f + c) / 4; });
    // Writing the key colour makes the thinned pixels transparent, so the face shows between those
    // that remain.
    case diMaskTrans: return thinOut(Glyph, GlyphKeyColor(Glyph));
    }
    return Glyph;
}

TPixelBuffer EmbossedEdgeMask(const TPixelBuffer& Glyph)
{
    TPixelBuffer mask(Glyph.Width(), Glyph.Height(), 0);
    // The block needs a right and a lower neighbour, so both loops stop one short; a glyph one
    // pixel wide or high gives an all-black mask.
    for (int y = 0; y + 1 < Glyph.Height(); ++y)
        for (int x = 0; x + 1 < Glyph.Width(); ++x) {
            // The key colour plays no part: any two different colours make an edge, inside the
            // shape too. A block that is one colour except for its lower right pixel is caught by
            // this diagonal alone.
            const bool falling = Rgb24(Glyph.At(x, y)) != Rgb24(Glyph.At(x + 1, y + 1));
            const bool rising = Rgb24(Glyph.At(x + 1, y)) != Rgb24(Glyph.At(x, y + 1));
            if (falling || rising)
                mask.At(x, y) = White;
        }
    return mask;
}

TColor TStateGlyph::TransparentColor() const
{
    // The same choice MakeStateGlyphBitmap makes, but read from the buffer instead of the finished
    // bitmap.
    if (Kind == TStateGlyphKind::EdgeMask || !Pixels.HasPixels())
        return clBlack;
    return DibPixelToColor(Rgb24(Pixels.At(0, Pixels.Height() - 1)));
}

TStateGlyph MakeStateGlyph(const TPixelBuffer& Glyph, const TStateGlyphSettings& Settings)
{
    switch (Settings.State) {
    case sbsActiveDown:
    case sbsActive:
        return {ApplyActiveImage(Glyph, Settings.ActiveImage, Settings.ShinePixel), TStateGlyphKind::Picture};
    case sbsDisabled: {
        // Must use the same diDefault test as ApplyDisabledImage, since the bitmap step looks at
        // the kind alone to decide whether to go monochrome.
        const TStateGlyphKind kind =
            Settings.DisabledImage == diDefault ? TStateGlyphKind::EdgeMask : TStateGlyphKind::Picture;
        return {ApplyDisabledImage(Glyph, Settings.DisabledImage, Settings.FacePixel), kind};
    }
    case sbsDown:
    case sbsUp: break;
    }
    return {Glyph, TStateGlyphKind::Picture};
}
