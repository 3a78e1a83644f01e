// Shapes and cel shading on a square icon of any size. Shapes are sampled at
// pixel centres of the icon's own grid, so each size is drawn for itself.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"
#include "raster.h"

namespace artgen {

// Every pixel whose centre passes `inside`, in the icon's coordinates (0..size).
template <class F>
Mask iconShape(int size, F inside)
{
    Mask m(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inside(Vec {x + 0.5, y + 0.5}))
                m.set(x, y);
    return m;
}

inline Mask iconEllipse(int size, Vec c, double rx, double ry)
{
    return iconShape(size, [&](Vec p) {
        const double a = (p.x - c.x) / rx, b = (p.y - c.y) / ry;
        return a * a + b * b <= 1.0;
    });
}

inline Mask iconPolygon(int size, const std::vector<Vec>& pts)
{
    return iconShape(size, [&](Vec p) { return insidePolygon(pts, p); });
}

// Palette indices, pal::Key where nothing is drawn.
class IconCanvas {
public:
    explicit IconCanvas(int size) : size_(size), px_(size_t(size) * size, pal::Key) {}
    int size() const { return size_; }
    void set(int x, int y, uint8_t index)
    {
        if (x >= 0 && y >= 0 && x < size_ && y < size_)
            px_[size_t(y) * size_ + x] = index;
    }
    void fill(const Mask& m, uint8_t index)
    {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                if (m.at(x, y))
                    set(x, y, index);
    }
    // RGBA rows from the top; the key is transparent.
    std::vector<uint8_t> rgba() const;

private:
    int size_;
    std::vector<uint8_t> px_;
};

inline std::vector<uint8_t> IconCanvas::rgba() const
{
    const auto palette = buildPalette();
    std::vector<uint8_t> out(px_.size() * 4, 0);
    for (size_t i = 0; i < px_.size(); ++i) {
        if (px_[i] == pal::Key)
            continue;
        const Rgb& c = palette[px_[i]];
        out[i * 4] = c.r, out[i * 4 + 1] = c.g, out[i * 4 + 2] = c.b, out[i * 4 + 3] = 255;
    }
    return out;
}

// Cel shading of one flat shape in a ramp: `line` round its edge, `width`
// pixels wide, shadow where the shape ends `depth` pixels to the lower right,
// light where it ends as far to the upper left, and a shine on that side's
// rim within `shine`.
inline void celShade(IconCanvas& canvas, const Mask& shape, uint8_t ramp, uint8_t line, int depth, const Mask& shine,
                     int width = 1)
{
    Mask inner = shape;
    for (int k = 0; k < width; ++k)
        inner -= edgeOf(inner);
    const Mask lowerRight = inner - shifted(inner, -depth, -depth);
    const Mask upperLeft = inner - shifted(inner, depth, depth);
    const Mask rim = inner - shifted(inner, 1, 1);
    canvas.fill(inner, uint8_t(ramp + Base));
    canvas.fill(upperLeft - lowerRight, uint8_t(ramp + Light));
    canvas.fill((rim & shine) - lowerRight, uint8_t(ramp + Shine));
    canvas.fill(lowerRight - upperLeft, uint8_t(ramp + Shadow));
    canvas.fill(shape - inner, line);
}

} // namespace artgen
