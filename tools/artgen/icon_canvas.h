// Shapes and cel shading on a square icon of any size. Shapes are sampled at
// pixel centres of the icon's own grid, so each size is drawn for itself.
#pragma once

#include <cstdint>
#include <vector>

#include "palette.h"
#include "raster.h"

namespace artgen {

class IconMask {
public:
    explicit IconMask(int size) : size_(size), m_(size_t(size) * size, 0) {}
    int size() const { return size_; }
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_ && m_[index(x, y)]; }
    void set(int x, int y, bool v = true)
    {
        if (x >= 0 && y >= 0 && x < size_ && y < size_)
            m_[index(x, y)] = v;
    }
    IconMask& operator|=(const IconMask& o)
    {
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] |= o.m_[i];
        return *this;
    }
    IconMask& operator-=(const IconMask& o)
    {
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] &= uint8_t(!o.m_[i]);
        return *this;
    }
    friend IconMask operator|(IconMask a, const IconMask& b) { return a |= b; }
    friend IconMask operator-(IconMask a, const IconMask& b) { return a -= b; }
    IconMask& operator&=(const IconMask& o)
    {
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] &= o.m_[i];
        return *this;
    }
    friend IconMask operator&(IconMask a, const IconMask& b) { return a &= b; }

    // Pixels of the mask next to a pixel outside it (4-neighbourhood).
    IconMask edge() const
    {
        IconMask e(size_);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                if (at(x, y) && !(at(x + 1, y) && at(x - 1, y) && at(x, y + 1) && at(x, y - 1)))
                    e.set(x, y);
        return e;
    }
    // Without lone spurs: pixels with at most one neighbour in the mask go,
    // so a sampled curve's extreme points do not stick out of its outline.
    IconMask smoothed() const
    {
        IconMask m = *this;
        for (bool changed = true; changed;) {
            changed = false;
            for (int y = 0; y < size_; ++y)
                for (int x = 0; x < size_; ++x)
                    if (m.at(x, y) && int(m.at(x + 1, y)) + m.at(x - 1, y) + m.at(x, y + 1) + m.at(x, y - 1) <= 1)
                        m.set(x, y, false), changed = true;
        }
        return m;
    }
    // The mask moved by (dx, dy).
    IconMask shifted(int dx, int dy) const
    {
        IconMask s(size_);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                s.set(x, y, at(x - dx, y - dy));
        return s;
    }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(size_) + size_t(x); }
    int size_;
    std::vector<uint8_t> m_;
};

// Every pixel whose centre passes `inside`, in the icon's coordinates (0..size).
template <class F>
IconMask iconShape(int size, F inside)
{
    IconMask m(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (inside(Vec {x + 0.5, y + 0.5}))
                m.set(x, y);
    return m;
}

inline IconMask iconEllipse(int size, Vec c, double rx, double ry)
{
    return iconShape(size, [&](Vec p) {
        const double a = (p.x - c.x) / rx, b = (p.y - c.y) / ry;
        return a * a + b * b <= 1.0;
    });
}

inline IconMask iconPolygon(int size, const std::vector<Vec>& pts)
{
    return iconShape(size, [&](Vec p) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec &a = pts[i], &b = pts[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    });
}

// Palette indices, pal::Key where nothing is drawn.
class IconCanvas {
public:
    explicit IconCanvas(int size) : size_(size), px_(size_t(size) * size, pal::Key) {}
    int size() const { return size_; }
    void fill(const IconMask& m, uint8_t index)
    {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x)
                if (m.at(x, y))
                    px_[size_t(y) * size_ + x] = index;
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
inline void celShade(IconCanvas& canvas, const IconMask& shape, uint8_t ramp, uint8_t line, int depth,
                     const IconMask& shine, int width = 1)
{
    IconMask inner = shape;
    for (int k = 0; k < width; ++k)
        inner -= inner.edge();
    const IconMask lowerRight = inner - inner.shifted(-depth, -depth);
    const IconMask upperLeft = inner - inner.shifted(depth, depth);
    const IconMask rim = inner - inner.shifted(1, 1);
    canvas.fill(inner, uint8_t(ramp + Base));
    canvas.fill(upperLeft - lowerRight, uint8_t(ramp + Light));
    canvas.fill((rim & shine) - lowerRight, uint8_t(ramp + Shine));
    canvas.fill(lowerRight - upperLeft, uint8_t(ramp + Shadow));
    canvas.fill(shape - inner, line);
}

} // namespace artgen
