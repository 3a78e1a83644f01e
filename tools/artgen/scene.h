// Composes one frame from painted parts: cel shading from each part's own
// silhouette, ink lines where a part overlaps another, then the outer ink
// line and the checkered ground shadow.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "palette.h"
#include "raster.h"

namespace artgen {

struct Part {
    Mask mask;
    uint8_t ramp = pal::Skin;
    int toneShift = 0; // -1 darkens a limb on the far side of the body
    int shadeDepth = 5; // width of the shadow crescent at the lower right
    int lightOffset = 0; // 0 = no light patch
    double lightErode = 0;
    int surface = -1; // parts of one surface get no ink line between them
    bool castsShadow = true;
    // Optional painter replacing the plain ramp, e.g. for shell plates.
    std::function<uint8_t(int x, int y, int tone)> paint;
};

struct Decal {
    Mask mask;
    uint8_t index;
    int clipPart = -1; // only paints over pixels owned by this part (-1: any figure pixel)
};

class Scene {
public:
    int add(Part p)
    {
        parts_.push_back(std::move(p));
        return int(parts_.size()) - 1;
    }
    void decal(Mask m, uint8_t index, int clipPart) { decals_.push_back({std::move(m), index, clipPart}); }
    void groundShadow(Mask m) { shadow_ = std::move(m); }
    const Part& part(int i) const { return parts_[size_t(i)]; }

    std::vector<uint8_t> render() const;

private:
    std::vector<Part> parts_;
    std::vector<Decal> decals_;
    Mask shadow_;
};

inline std::vector<uint8_t> Scene::render() const
{
    const int W = kWidth, H = kHeight;
    auto idx = [&](int x, int y) { return size_t(y) * W + x; };
    std::vector<int> owner(size_t(W) * H, -1);
    for (size_t i = 0; i < parts_.size(); ++i)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (parts_[i].mask.at(x, y))
                    owner[idx(x, y)] = int(i);
    auto own = [&](int x, int y) { return insideFrame(x, y) ? owner[idx(x, y)] : -1; };
    const int dx4[4] = {1, -1, 0, 0}, dy4[4] = {0, 0, 1, -1};

    // Smooth the silhouette: lone spurs and one-pixel notches only cost
    // window rectangles and read as noise.
    for (int pass = 0, changed = 1; changed && pass < 64; ++pass) {
        changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int n = 0, pick = -1;
                for (int k = 0; k < 4; ++k) {
                    int o = own(x + dx4[k], y + dy4[k]);
                    if (o >= 0)
                        ++n, pick = std::max(pick, o);
                }
                int& me = owner[idx(x, y)];
                if (me >= 0 && n <= 1)
                    me = -1, changed = 1;
                else if (me < 0 && n >= 3)
                    me = pick, changed = 1;
            }
    }

    std::vector<uint8_t> out(size_t(W) * H, pal::Key);
    // Cel shading per part.
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& p = parts_[i];
        std::vector<double> dist = insideDistance(p.mask);
        auto d = [&](int x, int y) { return insideFrame(x, y) ? dist[idx(x, y)] : 0.0; };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (owner[idx(x, y)] != int(i))
                    continue;
                int tone = Base;
                if (!p.mask.at(x + p.shadeDepth, y + p.shadeDepth))
                    tone = Shadow;
                else if (p.lightOffset > 0 && d(x, y) > 2.5 && d(x + p.lightOffset, y + p.lightOffset) > p.lightErode)
                    tone = Light;
                int caster = own(x - 3, y - 4);
                if (caster > int(i) && parts_[size_t(caster)].castsShadow
                    && (p.surface < 0 || parts_[size_t(caster)].surface != p.surface))
                    tone = std::min(tone, int(Base)) - 1;
                tone = std::clamp(tone + p.toneShift, int(Deep), int(Shine));
                out[idx(x, y)] = p.paint ? p.paint(x, y, tone) : uint8_t(p.ramp + tone);
            }
    }
    // Ink where a part passes in front of another: the line belongs to the
    // front part and sits on the pixels behind it.
    std::vector<uint8_t> inked = out;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int me = owner[idx(x, y)];
            if (me < 0)
                continue;
            int front = -1;
            for (int k = 0; k < 4; ++k) {
                int o = own(x + dx4[k], y + dy4[k]);
                if (o > me
                    && (parts_[size_t(me)].surface < 0 || parts_[size_t(o)].surface != parts_[size_t(me)].surface))
                    front = std::max(front, o);
            }
            if (front >= 0)
                inked[idx(x, y)] = uint8_t(parts_[size_t(front)].ramp + Line);
        }
    out = inked;
    for (const Decal& dc : decals_)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                int o = owner[idx(x, y)];
                if (dc.mask.at(x, y) && o >= 0 && (dc.clipPart < 0 || o == dc.clipPart))
                    out[idx(x, y)] = dc.index;
            }

    // Outer ink: the silhouette's edge pixels plus one pixel outside it.
    Mask figure;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (owner[idx(x, y)] >= 0)
                figure.set(x, y);
    Mask solid = figure;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool edge = false, near = false;
            for (int k = 0; k < 4; ++k) {
                bool f = figure.at(x + dx4[k], y + dy4[k]);
                edge |= !f;
                near |= f;
            }
            if (figure.at(x, y) ? edge : near) {
                out[idx(x, y)] = pal::Ink;
                solid.set(x, y);
            }
        }
    // Small enclosed gaps between limbs are closed with ink.
    Mask outside;
    std::vector<std::pair<int, int>> stack;
    for (int x = 0; x < W; ++x)
        stack.push_back({x, 0}), stack.push_back({x, H - 1});
    for (int y = 0; y < H; ++y)
        stack.push_back({0, y}), stack.push_back({W - 1, y});
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        if (!insideFrame(x, y) || solid.at(x, y) || outside.at(x, y))
            continue;
        outside.set(x, y);
        for (int k = 0; k < 4; ++k)
            stack.push_back({x + dx4[k], y + dy4[k]});
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!solid.at(x, y) && !outside.at(x, y))
                out[idx(x, y)] = pal::Ink, solid.set(x, y);

    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!solid.at(x, y) && shadow_.at(x, y) && (x + y) % 2 == 0)
                out[idx(x, y)] = pal::Black;
    return out;
}

} // namespace artgen
