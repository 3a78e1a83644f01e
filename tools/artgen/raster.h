// Small raster toolkit for the frame generator: masks, shapes, transforms.
// Only +,-,*,/ and sqrt are used on doubles so that output does not depend
// on the C library's trigonometry.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen {

// Every Mask has this fixed size, 165 * 231 = 38115 pixels, and anything drawn beyond it is
// dropped.
inline constexpr int kWidth = 165;
inline constexpr int kHeight = 231;

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b)
{
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b)
{
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, double s)
{
    return {a.x * s, a.y * s};
}
inline double dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
inline double length(Vec a)
{
    return std::sqrt(dot(a, a));
}

// sin/cos of an angle in degrees by series; exact enough for drawing and
// identical on every platform.
inline void sinCosDeg(double deg, double& s, double& c)
{
    double r = deg * (3.14159265358979323846 / 180.0);
    double r2 = r * r;
    s = 0;
    c = 0;
    double ts = r, tc = 1;
    // Each term is made from the one before, so no powers or factorials are computed. The angle is
    // not reduced to one turn first, so the error grows with it: about 1e-12 at 180 degrees but
    // 2e-5 at 360.
    for (int k = 0; k < 12; ++k) {
        s += ts;
        c += tc;
        ts *= -r2 / double((2 * k + 2) * (2 * k + 3));
        tc *= -r2 / double((2 * k + 1) * (2 * k + 2));
    }
}

// Affine map local -> screen.
struct Xf {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec operator()(Vec p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    // For directions such as axes and normals, which must not pick up the translation.
    Vec dir(Vec v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // this applied first, then `outer`.
    Xf then(const Xf& o) const
    {
        // The values follow the field order a, b, c, d, tx, ty. The order of the maps matters:
        // turning and then moving differs from moving and then turning.
        return {o.a * a + o.b * c, o.a * b + o.b * d,          o.c * a + o.d * c,
                o.c * b + o.d * d, o.a * tx + o.b * ty + o.tx, o.c * tx + o.d * ty + o.ty};
    }
    static Xf translate(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    static Xf rotate(double deg, Vec about)
    {
        double s, c;
        sinCosDeg(deg, s, c);
        // The translation is chosen so that the point about maps to itself. With y pointing down,
        // a positive angle turns clockwise on screen.
        return {c, -s, s, c, about.x - c * about.x + s * about.y, about.y - s * about.x - c * about.y};
    }
    // x becomes 2 * axis - x: with the axis at 80, a point at 78 lands on 82.
    static Xf mirrorX(double axis) { return {-1, 0, 0, 1, 2 * axis, 0}; }
};

// Whether a pixel lies in a frame.
inline bool insideFrame(int x, int y)
{
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight;
}

// A set of pixels on a grid, a frame's by default.
class Mask {
public:
    Mask() : Mask(kWidth, kHeight) {}
    Mask(int width, int height) : width_(width), height_(height), m_(size_t(width) * size_t(height), 0) {}
    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    bool at(int x, int y) const { return inside(x, y) && m_[index(x, y)]; }
    void set(int x, int y, bool v = true)
    {
        if (inside(x, y))
            m_[index(x, y)] = v;
    }
    bool empty() const
    {
        return std::none_of(m_.begin(), m_.end(), [](uint8_t v) { return v; });
    }

    Mask& operator|=(const Mask& o)
    {
        // No size check is needed, as the constructor gives all masks the same size.
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] |= o.m_[i];
        return *this;
    }
    Mask& operator&=(const Mask& o)
    {
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] &= o.m_[i];
        return *this;
    }
    Mask& operator-=(const Mask& o)
    {
        for (size_t i = 0; i < m_.size(); ++i)
            m_[i] &= uint8_t(!o.m_[i]);
        return *this;
    }
    // The left operand is taken by value, so the caller's mask stays unchanged.
    friend Mask operator|(Mask a, const Mask& b) { return a |= b; }
    friend Mask operator&(Mask a, const Mask& b) { return a &= b; }
    friend Mask operator-(Mask a, const Mask& b) { return a -= b; }

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    int width_, height_;
    std::vector<uint8_t> m_;
};

// Even-odd test of a point against a closed polygon.
inline bool insidePolygon(const std::vector<Vec>& pts, Vec p)
{
    bool in = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec &a = pts[i], &b = pts[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Rasterises any inside-test over a bounding box, sampling pixel centres.
template <class F>
Mask fillWhere(double x0, double y0, double x1, double y1, F inside)
{
    Mask m;
    // Pixel centres lie at whole coordinates. The box gets a pixel of margin and is then clipped
    // to the canvas; a box wholly outside leaves the loops empty.
    int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    int ix1 = std::min(kWidth - 1, int(std::ceil(x1)) + 1), iy1 = std::min(kHeight - 1, int(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            if (inside(Vec {double(x), double(y)}))
                m.set(x, y);
    return m;
}

inline Mask ellipse(const Xf& xf, Vec c, double rx, double ry, double deg = 0)
{
    double s, co;
    sinCosDeg(deg, s, co);
    Vec centre = xf(c);
    // The map must keep lengths (moves, turns, mirrors). The radii are not scaled with it: a map
    // that doubles lengths would make u and v twice as long and the drawn ellipse half as big.
    Vec u = xf.dir({co, s});
    Vec v = {-u.y, u.x};
    double r = std::max(rx, ry);
    return fillWhere(centre.x - r, centre.y - r, centre.x + r, centre.y + r, [&](Vec p) {
        Vec q = p - centre;
        double a = dot(q, u) / rx, b = dot(q, v) / ry;
        return a * a + b * b <= 1.0;
    });
}

inline Mask circle(const Xf& xf, Vec c, double r)
{
    return ellipse(xf, c, r, r);
}

// Segment with radius interpolated from r0 to r1 (a tapered limb).
inline Mask capsule(const Xf& xf, Vec p0, double r0, Vec p1, double r1)
{
    Vec a = xf(p0), b = xf(p1);
    double r = std::max(r0, r1);
    Vec ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the shape is a
    // circle of radius r0.
    double len2 = std::max(dot(ab, ab), 1e-9);
    return fillWhere(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
                     [&](Vec p) {
                         // Clamping t to the segment is what rounds the ends. Halfway along, radii
                         // 4 and 2 give a limit of 3.
                         double t = std::clamp(dot(p - a, ab) / len2, 0.0, 1.0);
                         Vec q = p - (a + ab * t);
                         double rr = r0 + (r1 - r0) * t;
                         return dot(q, q) <= rr * rr;
                     });
}

inline Mask polygon(const Xf& xf, const std::vector<Vec>& local)
{
    std::vector<Vec> pts;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Vec p : local) {
        Vec q = xf(p);
        pts.push_back(q);
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return fillWhere(x0, y0, x1, y1, [&](Vec p) { return insidePolygon(pts, p); });
}

// Everything on the side of the line through p (local) that `normal` points to.
inline Mask halfPlane(const Xf& xf, Vec p, Vec normal)
{
    Vec o = xf(p), n = xf.dir(normal);
    return fillWhere(0, 0, kWidth, kHeight, [&](Vec q) { return dot(q - o, n) >= 0; });
}

// Quadratic Bezier stroke, `r` = half width (0.5 gives a 1 px line).
inline Mask stroke(const Xf& xf, Vec p0, Vec p1, Vec p2, double r)
{
    Mask m;
    Vec a = xf(p0), b = xf(p1), c = xf(p2);
    // The control polygon is at least as long as the curve, which keeps samples less than half a
    // pixel apart and the line unbroken. The added 2 gives at least 8 steps, so t is defined even
    // when all points coincide.
    int steps = 4 * int(length(b - a) + length(c - b) + 2);
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        Vec p = a * (u * u) + b * (2 * u * t) + c * (t * t);
        // A thin line takes the nearest pixel for each sample, because the disc test below could
        // miss: around (0.5, 0.5) no pixel centre is within 0.5.
        if (r <= 0.5) {
            m.set(int(std::floor(p.x + 0.5)), int(std::floor(p.y + 0.5)));
            continue;
        }
        for (int y = int(std::floor(p.y - r)); y <= int(std::ceil(p.y + r)); ++y)
            for (int x = int(std::floor(p.x - r)); x <= int(std::ceil(p.x + r)); ++x)
                if ((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) <= r * r)
                    m.set(x, y);
    }
    return m;
}

inline Mask shifted(const Mask& src, int dx, int dy)
{
    Mask m(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.at(x - dx, y - dy))
                m.set(x, y);
    return m;
}

// Pixels of `m` that touch a pixel outside it.
inline Mask edgeOf(const Mask& m)
{
    Mask e(m.width(), m.height());
    for (int y = 0; y < m.height(); ++y)
        for (int x = 0; x < m.width(); ++x)
            if (m.at(x, y) && !(m.at(x + 1, y) && m.at(x - 1, y) && m.at(x, y + 1) && m.at(x, y - 1)))
                e.set(x, y);
    return e;
}

// Without lone spurs: pixels with at most one neighbour in the mask go,
// so a sampled curve's extreme points do not stick out of its outline.
inline Mask withoutSpurs(Mask m)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (m.at(x, y) && int(m.at(x + 1, y)) + m.at(x - 1, y) + m.at(x, y + 1) + m.at(x, y - 1) <= 1)
                    m.set(x, y, false), changed = true;
    }
    return m;
}

// Chamfer distance from each inside pixel to the nearest outside pixel.
inline std::vector<double> insideDistance(const Mask& m)
{
    const double big = 1e9, d1 = 1.0, d2 = 1.41421356;
    std::vector<double> d(kWidth * kHeight);
    auto get = [&](int x, int y) { return insideFrame(x, y) ? d[y * kWidth + x] : 0.0; };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double v = m.at(x, y) ? big : 0.0;
            if (v > 0) {
                v = std::min(
                    {v, get(x - 1, y) + d1, get(x, y - 1) + d1, get(x - 1, y - 1) + d2, get(x + 1, y - 1) + d2});
            }
            d[y * kWidth + x] = v;
        }
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = kWidth - 1; x >= 0; --x) {
            double& v = d[y * kWidth + x];
            if (v > 0)
                v = std::min(
                    {v, get(x + 1, y) + d1, get(x, y + 1) + d1, get(x + 1, y + 1) + d2, get(x - 1, y + 1) + d2});
        }
    return d;
}

} // namespace artgen
