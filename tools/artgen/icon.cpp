#include "icon.h"

#include <algorithm>

#include "character.h"
#include "icon_canvas.h"
#include "palette.h"
#include "raster.h"

namespace artgen {
namespace {

// Below this size the player's icon is the character's head.
constexpr int kWholeFigureSize = 48;

// A few pixels drawn by hand, for features too small to be drawn from their
// shape: k ink, w eye white, i iris, p pupil, o glint, m mouth, . left as is.
struct Sprite {
    int width;
    std::vector<const char*> rows;
};

// The left eye (the iris looks inward); the right eye is its mirror image.
const Sprite kEye16 {2, {"op", "pp", "ii"}};
const Sprite kEye24 {5, {".kkk.", "kwwwk", "kwoik", "kwipk", "kwipk", "kwiik", ".kkk."}};
const Sprite kSmile16 {4, {"m..m", ".mm."}};

void drawSprite(IconCanvas& canvas, const Sprite& sprite, int left, int top, bool mirrored)
{
    for (int r = 0; r < int(sprite.rows.size()); ++r)
        for (int c = 0; c < sprite.width; ++c) {
            const char k = sprite.rows[size_t(r)][c];
            const uint8_t index = k == 'k'   ? pal::Ink
                                  : k == 'w' ? uint8_t(pal::EyeWhite + Base)
                                  : k == 'i' ? pal::Iris
                                  : k == 'p' ? pal::Pupil
                                  : k == 'o' ? pal::Glint
                                  : k == 'm' ? pal::MouthLine
                                             : pal::Key;
            if (index == pal::Key)
                continue;
            canvas.set(mirrored ? canvas.size() - 1 - (left + c) : left + c, top + r, index);
        }
}

// The head as the frames draw it, seen from the front: green and round, big
// eyes with blue irises, blushing cheeks, a smile, and the neckerchief's
// knot under the chin. Proportions follow the icon's side; every feature is
// at least a pixel wide, and the smallest sizes leave out what would only blur.
std::vector<uint8_t> drawHead(int size)
{
    const double n = size, mid = n / 2;
    IconCanvas canvas(size);
    const int depth = size >= 24 ? 2 : 1;
    // The shine sits on the upper left of the rim only, where the light falls.
    const Mask upperLeftQuarter = iconShape(size, [&](Vec p) { return p.x + p.y < 0.62 * n; });

    const Mask scarf = withoutSpurs(iconPolygon(size, {{0.20 * n, 0.70 * n}, {0.80 * n, 0.70 * n}, {mid, 1.0 * n}}));
    celShade(canvas, scarf, pal::Scarf, pal::Ink, 1, upperLeftQuarter);
    const Mask head = withoutSpurs(iconEllipse(size, {mid, 0.43 * n}, 0.46 * n, 0.39 * n));
    celShade(canvas, head, pal::Skin, pal::Ink, depth, upperLeftQuarter);
    const Mask face = head - edgeOf(head);

    const Sprite* eyeSprite = size == 16 ? &kEye16 : size == 24 ? &kEye24 : nullptr;
    for (double side : {-1.0, 1.0}) {
        const Vec eye {mid + side * 0.19 * n, 0.42 * n};
        canvas.fill(iconEllipse(size, {mid + side * 0.32 * n, 0.62 * n}, 0.075 * n, 0.04 * n) & face, pal::Blush);
        if (eyeSprite) {
            const int w = eyeSprite->width, h = int(eyeSprite->rows.size());
            const Vec left {mid - 0.19 * n, eye.y};
            drawSprite(canvas, *eyeSprite, int(left.x - w / 2.0 + 0.5), int(eye.y - h / 2.0 + 0.5), side > 0);
            continue;
        }
        const Mask white = withoutSpurs(iconEllipse(size, eye, 0.13 * n, 0.165 * n));
        const Mask inside = white - edgeOf(white);
        canvas.fill(white, pal::Ink);
        canvas.fill(inside, uint8_t(pal::EyeWhite + Base));
        // The irises look a little inward and down, at the one watching.
        const Vec iris {eye.x - side * 0.03 * n, eye.y + 0.035 * n};
        const Mask irisShape = iconEllipse(size, iris, 0.08 * n, 0.105 * n) & inside;
        canvas.fill(irisShape, pal::Iris);
        canvas.fill(iconEllipse(size, {iris.x, iris.y + 0.02 * n}, 0.04 * n, 0.06 * n) & irisShape, pal::Pupil);
        // A glint at the iris's upper left, a pixel or, from 32, two by two.
        Mask glint(size, size);
        const int gx = int(iris.x - 0.045 * n), gy = int(iris.y - 0.065 * n), g = size >= 32 ? 2 : 1;
        for (int y = gy; y < gy + g; ++y)
            for (int x = gx; x < gx + g; ++x)
                glint.set(x, y);
        canvas.fill(glint & inside, pal::Glint);
    }
    // The smile: the lower rim of a small circle below the eyes, with its corners up.
    const double r = 0.11 * n, cy = 0.56 * n;
    Mask smile = iconShape(size, [&](Vec p) {
        const double dx = p.x - mid, dy = p.y - cy;
        const double d2 = dx * dx + dy * dy;
        return dy > 0.04 * n && d2 <= r * r && d2 >= (r - 1.0) * (r - 1.0);
    });
    if (size == 16)
        drawSprite(canvas, kSmile16, size / 2 - 2, int(0.62 * n), false);
    else
        canvas.fill(smile, pal::MouthLine);
    return canvas.rgba();
}

// The whole figure, from the front frame.
std::vector<uint8_t> drawFigure(int size)
{
    const std::vector<uint8_t> frame = drawFrame(View::Front, 0);
    // The ground shadow is left out: at icon sizes its checkerboard is only noise.
    auto figure = [&](int x, int y) {
        const uint8_t v = frame[size_t(y) * kWidth + x];
        return v != pal::Key && v != pal::Black;
    };
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (figure(x, y))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    const int side = std::max(w, h);
    const int margin = size / 32;
    const int inner = size - 2 * margin;
    // Integer steps only, so every build draws the same bytes.
    const int drawnW = w * inner / side, drawnH = h * inner / side;
    const int ox = (size - drawnW) / 2, oy = (size - drawnH) / 2;
    const auto palette = buildPalette();
    std::vector<uint8_t> out(size_t(size) * size * 4, 0);
    for (int y = 0; y < drawnH; ++y)
        for (int x = 0; x < drawnW; ++x) {
            const int sx = x0 + x * side / inner, sy = y0 + y * side / inner;
            if (!figure(sx, sy))
                continue;
            const Rgb& c = palette[frame[size_t(sy) * kWidth + sx]];
            uint8_t* px = &out[(size_t(oy + y) * size + size_t(ox + x)) * 4];
            px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = 255;
        }
    return out;
}

} // namespace

std::vector<uint8_t> drawIcon(int size)
{
    return size < kWholeFigureSize ? drawHead(size) : drawFigure(size);
}

std::vector<uint8_t> drawGalleryIcon(int size)
{
    // The gallery's star button, five points up, in the red of the sneakers,
    // lit from the upper left like the button itself.
    const double n = size, mid = n / 2;
    std::vector<Vec> points;
    for (int k = 0; k < 10; ++k) {
        double s, c;
        sinCosDeg(-90.0 + 36.0 * k, s, c);
        const double r = k % 2 == 0 ? 0.5 * n : 0.21 * n;
        points.push_back({mid + r * c, 0.53 * n + r * s});
    }
    const Mask star = withoutSpurs(iconPolygon(size, points));
    const Mask upperLeftHalf = iconShape(size, [&](Vec p) { return p.x + p.y < n; });
    IconCanvas canvas(size);
    // The outline thickens with the size, so the large icons keep the small ones' weight.
    celShade(canvas, star, pal::Shoe, uint8_t(pal::Shoe + Line), std::max(1, size / 16), upperLeftHalf,
             std::max(1, size / 48));
    return canvas.rgba();
}

} // namespace artgen
