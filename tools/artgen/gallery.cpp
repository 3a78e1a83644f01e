#include "gallery.h"

#include <algorithm>

#include "palette.h"
#include "raster.h"

namespace artgen {
namespace {

enum class Look { Normal, Pressed, Disabled };

// The shine buttons' glyphs are toolbar-sized.
constexpr int kGlyphSize = 16;

// Cel shading of one flat shape: the outline in the ramp's line tone, light
// towards the upper left, shadow towards the lower right. Pressed turns the
// light round and darkens by a tone, so the button looks pushed in; disabled
// is the same shape in greys. The outline is the same in all three looks,
// so the first picture's outline is every picture's.
Picture shade(const std::string& name, int width, int height, const Mask& shape, uint8_t ramp, Look look)
{
    Picture out {name, width, height, std::vector<uint8_t>(size_t(width) * height, pal::Key)};
    const Mask edge = edgeOf(shape);
    const std::vector<double> depth = insideDistance(shape);
    const uint8_t base = look == Look::Disabled ? pal::Sole : ramp;
    const int darken = look == Look::Pressed ? 1 : 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!shape.at(x, y))
                continue;
            uint8_t& px = out.pixels[size_t(y) * width + x];
            if (edge.at(x, y)) {
                px = uint8_t(base + Line);
                continue;
            }
            // Which side of the shape the pixel is near: compare with the
            // pixels a few steps up-left and down-right of it.
            const bool nearUpperLeft = !shape.at(x - 4, y - 4);
            const bool nearLowerRight = !shape.at(x + 4, y + 4);
            bool lit = nearUpperLeft && !nearLowerRight;
            bool dark = nearLowerRight && !nearUpperLeft;
            if (look == Look::Pressed)
                std::swap(lit, dark);
            int tone = dark ? Shadow : lit ? Light : Base;
            if (look == Look::Normal && lit && depth[size_t(y) * kWidth + x] <= 2.5)
                tone = Shine;
            px = uint8_t(base + std::max(int(Deep), tone - darken));
        }
    return out;
}

Mask starShape(double cx, double cy, double outer, double inner)
{
    std::vector<Vec> pts;
    for (int k = 0; k < 10; ++k) {
        double s, c;
        sinCosDeg(-90.0 + 36.0 * k, s, c);
        const double r = k % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * c, cy + r * s});
    }
    return polygon(Xf {}, pts);
}

Mask diamondShape(double cx, double cy, double rx, double ry)
{
    return polygon(Xf {}, {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}});
}

// Two round lobes and a point below.
Mask heartShape(double cx, double top, double lobe)
{
    Mask m = circle(Xf {}, {cx - lobe * 0.95, top + lobe}, lobe) | circle(Xf {}, {cx + lobe * 0.95, top + lobe}, lobe);
    m |= polygon(Xf {},
                 {{cx - lobe * 1.9, top + lobe * 1.25}, {cx + lobe * 1.9, top + lobe * 1.25}, {cx, top + lobe * 3.3}});
    return m;
}

void addButton(std::vector<Picture>& out, const std::string& name, int width, int height, const Mask& shape,
               uint8_t ramp)
{
    out.push_back(shade(name + "Normal", width, height, shape, ramp, Look::Normal));
    out.push_back(shade(name + "Pressed", width, height, shape, ramp, Look::Pressed));
    out.push_back(shade(name + "Disabled", width, height, shape, ramp, Look::Disabled));
}

// A shine button's glyph: one small shape, shaded as a normal picture; the
// button derives its hover and disabled pictures from it.
void addGlyph(std::vector<Picture>& out, const std::string& name, const Mask& shape, uint8_t ramp)
{
    out.push_back(shade("Glyph" + name, kGlyphSize, kGlyphSize, shape, ramp, Look::Normal));
}

} // namespace

std::vector<Picture> drawGalleryPictures()
{
    std::vector<Picture> out;
    addButton(out, "Round", 56, 56, circle(Xf {}, {27.5, 27.5}, 26), pal::Skin);
    addButton(out, "Star", 64, 62, starShape(31.5, 33, 31, 13), pal::Shoe);
    addButton(out, "Diamond", 72, 48, diamondShape(35.5, 23.5, 34, 22), pal::Scarf);
    // The small window's two frames share one size, so switching only reshapes it.
    out.push_back(shade("FrameRound", 120, 96, ellipse(Xf {}, {59.5, 47.5}, 58, 45), pal::Belly, Look::Normal));
    out.push_back(shade("FrameHeart", 120, 96, heartShape(59.5, 2, 26), pal::Shoe, Look::Normal));
    // Each glyph keeps its bottom-left pixel clear: it is the key colour.
    addGlyph(out, "Star", starShape(7.5, 8.2, 7.6, 3.2), pal::Shoe);
    addGlyph(out, "Heart", heartShape(7.5, 1.5, 3.6), pal::Shoe);
    addGlyph(out, "Ball", circle(Xf {}, {7.5, 7.5}, 6.8), pal::Skin);
    addGlyph(out, "Diamond", diamondShape(7.5, 7.5, 5.8, 7.2), pal::Scarf);
    return out;
}

} // namespace artgen
