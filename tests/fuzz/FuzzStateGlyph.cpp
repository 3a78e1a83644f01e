// Any bytes as a glyph (up to 64 x 64, pixels from a small palette so that
// key-coloured areas and edges appear), a state, both effects and the shine
// and face pixels: the state glyph keeps the glyph's size and keeps what each
// effect promises to leave alone.
#include "shinebutton/StateGlyphEffects.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Hands out the input from front to back and gives zeros once it is used up, so a short input
// still yields complete settings and a full glyph. The data is not copied and must outlive the
// reader.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
    std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
    // The first byte read ends up highest: 1, 2, 3, 4 give 0x01020304.
    std::uint32_t Word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | Byte();
        return value;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FAt = 0;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool Transparent(const TPixelBuffer& glyph, int x, int y, std::uint32_t key)
{
    return Rgb24(glyph.At(x, y)) == key;
}

// Only the four direct neighbours count, not the diagonal ones, and a place outside the glyph is
// not opaque.
bool NextToOpaque(const TPixelBuffer& glyph, int x, int y, std::uint32_t key)
{
    const int around[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : around)
        if (glyph.Contains(x + d[0], y + d[1]) && !Transparent(glyph, x + d[0], y + d[1], key))
            return true;
    return false;
}

// Each mask pixel is either 0 or RgbMask, and the last column and the last row hold only 0.
void CheckEdgeMask(const TPixelBuffer& mask)
{
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const std::uint32_t p = mask.At(x, y);
            Require(p == 0 || p == RgbMask);
            if (x == mask.Width() - 1 || y == mask.Height() - 1)
                Require(p == 0);
        }
}

// The two outline effects may change only key-coloured pixels, and only to the shine pixel; the
// other effects may change only pixels that are not key-coloured. Unchanged pixels are skipped
// first, so the check finds wrong changes but not missing ones.
void CheckPicture(const TPixelBuffer& glyph, const TPixelBuffer& out, const TStateGlyphSettings& s)
{
    // The key comes from the glyph as it was before the effect, since the effect may have changed
    // the pixels it is read from.
    const std::uint32_t key = GlyphKeyColor(glyph);
    const bool active = s.State == sbsActive || s.State == sbsActiveDown;
    const bool outline = active && (s.ActiveImage == aiFrameLight || s.ActiveImage == aiFrameLight2);
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) {
            const std::uint32_t before = glyph.At(x, y), after = out.At(x, y);
            if (after == before)
                continue;
            Require(after >> 24 == 0); // written pixels have a top byte of 0
            if (outline) {
                Require(Transparent(glyph, x, y, key));
                Require(after == Rgb24(s.ShinePixel));
                // Only aiFrameLight is held to touching an opaque pixel; aiFrameLight2 may also
                // light key-coloured pixels further out.
                if (s.ActiveImage == aiFrameLight)
                    Require(NextToOpaque(glyph, x, y, key));
            } else {
                Require(!Transparent(glyph, x, y, key));
            }
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    // Each side is 0 to 64, so empty glyphs are tried as well: byte 64 gives 64, byte 65 gives 0.
    const int width = in.Byte() % 65, height = in.Byte() % 65;
    TStateGlyphSettings settings;
    settings.State = static_cast<TShineButtonState>(in.Byte() % 5);
    settings.ActiveImage = static_cast<TActiveImageType>(in.Byte() % 8);
    settings.DisabledImage = static_cast<TDisabledImageType>(in.Byte() % 5);
    settings.ShinePixel = in.Word();
    settings.FacePixel = in.Word();
    std::uint32_t palette[4];
    for (std::uint32_t& colour : palette)
        colour = in.Word();
    TPixelBuffer glyph(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Low bits pick the colour; the top byte varies on its own, as it
            // is kept but never compared.
            const std::uint8_t b = in.Byte();
            // Byte 0xC7 takes palette[3] and the top byte 0x31. As written pixels must have a top
            // byte of 0, rewriting such a pixel in its own colour still counts as a change.
            glyph.At(x, y) = Rgb24(palette[b & 3]) | std::uint32_t(b >> 2) << 24;
        }

    const TStateGlyph result = MakeStateGlyph(glyph, settings);
    Require(result.Pixels.Width() == width && result.Pixels.Height() == height);
    const bool mask = settings.State == sbsDisabled && settings.DisabledImage == diDefault;
    Require((result.Kind == TStateGlyphKind::EdgeMask) == mask);
    // An edge mask is not a picture of the glyph, so comparing it pixel by pixel would mean
    // nothing. In the up and down states the glyph must come back identical, top bytes included.
    if (mask)
        CheckEdgeMask(result.Pixels);
    else if (settings.State == sbsUp || settings.State == sbsDown)
        Require(result.Pixels == glyph);
    else
        CheckPicture(glyph, result.Pixels, settings);
    // The colour itself is not checked, only that asking for it works; a glyph without pixels is
    // not asked.
    if (result.Pixels.HasPixels())
        (void)result.TransparentColor();
    return 0;
}
