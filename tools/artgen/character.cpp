/*
 * Draws a turtle in a four-phase walk cycle from the side, front and back. drawFrame picks
 * sideView or faceView, which reads one row of a pose table, builds body and head transforms,
 * fills a Scene with parts and decals, and renders it to palette indices. Parts go in from back to
 * front, so the order of the add calls decides what covers what. Feet are placed from the ground
 * line and the legs drawn from hip to ankle, so body bob does not move a planted foot.
 */
#include "character.h"

#include <memory>

#include "scene.h"

namespace artgen {
namespace {

constexpr double kCx = 82; // vertical axis of every frame (mirror line)
constexpr double kGround = 219.5; // bottom edge of a planted sole

// The identity transform keeps the shadow still while the body bobs and sways; centring it on the
// mirror line makes it equal for both walking directions.
Mask groundShadowMask()
{
    return ellipse(Xf {}, {kCx, 218}, 38, 6.5);
}

// Screen y grows downward, so 0 degrees is the right end and 90 the bottom.
Vec onEllipse(Vec c, double rx, double ry, double deg)
{
    double s, co;
    sinCosDeg(deg, s, co);
    return {c.x + rx * co, c.y + ry * s};
}

// The end point is left out, as it would repeat the first: 16 seeds from 8 degrees sit at 8, 30.5,
// 53 and so on up to 345.5.
std::vector<Vec> ring(Vec c, double rx, double ry, int n, double startDeg)
{
    std::vector<Vec> out;
    for (int k = 0; k < n; ++k)
        out.push_back(onEllipse(c, rx, ry, startDeg + 360.0 * k / n));
    return out;
}

std::vector<Vec> mapped(const Xf& xf, std::vector<Vec> pts)
{
    for (Vec& p : pts)
        p = xf(p);
    return pts;
}

// One pass keeps the two smallest distances. An empty list leaves both at 1e9, a difference of 0,
// which platePainter takes for a seam everywhere; a single seed leaves d2 at 1e9, so no seam
// appears.
void nearestTwo(const std::vector<Vec>& seeds, Vec p, double& d1, double& d2)
{
    d1 = d2 = 1e9;
    for (Vec s : seeds) {
        double d = length(p - s);
        if (d < d1)
            d2 = d1, d1 = d;
        else if (d < d2)
            d2 = d;
    }
}

// Shell plates: a Voronoi pattern of plates (seeds in screen space), with an
// optional band of rim plates along the part's edge.
struct PlateLook {
    uint8_t plateRamp = pal::Shell;
    uint8_t rimRamp = pal::Rim;
    std::vector<Vec> plates;
    std::vector<Vec> rimSeams;
    double rimWidth = 0; // >= 1000: the whole part is rim
    double plateGlow = 0; // plate centres one tone lighter within this radius
};

// The mask must be that of the part being painted, since edge distances are measured from it.
// Seeds must be in screen space because they are compared with pixel positions.
std::function<uint8_t(int, int, int)> platePainter(const Mask& m, PlateLook look)
{
    // std::function copies its target, so the table is shared by pointer rather than duplicated
    // with each copy.
    auto dist = std::make_shared<std::vector<double>>(insideDistance(m));
    return [dist, look](int x, int y, int tone) -> uint8_t {
        double edge = (*dist)[size_t(y) * kWidth + x];
        Vec p {double(x), double(y)};
        double d1, d2;
        if (edge <= look.rimWidth) {
            // The inner 1.2 of the band is the groove between rim and plates: for a rimWidth of
            // 6.5, distances above 5.3. An all-rim part has no groove.
            if (look.rimWidth < 1000 && edge > look.rimWidth - 1.2)
                return uint8_t(look.plateRamp + Deep);
            nearestTwo(look.rimSeams, p, d1, d2);
            // Seams follow the shading two tones darker, but stop at Deep so the index stays
            // within its ramp.
            if (d2 - d1 < 1.6)
                return uint8_t(look.rimRamp + std::max(int(Deep), tone - 2));
            return uint8_t(look.rimRamp + tone);
        }
        // The two nearest distances are equal on the border between plates and differ more away
        // from it. Between seeds 26 apart, a pixel 1 off the border has distances 12 and 14; the
        // difference of 2 is below 2.2, so it is seam.
        nearestTwo(look.plates, p, d1, d2);
        if (d2 - d1 < 2.2)
            return uint8_t(look.plateRamp + std::max(int(Deep), tone - 2));
        if (d1 < look.plateGlow && tone < Light)
            ++tone;
        return uint8_t(look.plateRamp + tone);
    };
}

// Takes the mask by value, so a caller's named mask is still usable afterwards for platePainter or
// for clipping decals.
Part part(Mask m, uint8_t ramp, int shade, int lightOffset = 0, double lightErode = 0)
{
    Part p;
    p.mask = std::move(m);
    p.ramp = ramp;
    p.shadeDepth = shade;
    p.lightOffset = lightOffset;
    p.lightErode = lightErode;
    return p;
}

// A gloss spot `offset` from a part's centre in screen space, so it stays
// toward the light when the drawing is mirrored.
Mask shine(const Xf& f, Vec centre, Vec offset, double rx, double ry)
{
    return ellipse(Xf {}, f(centre) + offset, rx, ry, -28);
}

// Two-bone leg: knee bends toward local +x (forward) when `forward` is 1.
Vec knee(Vec hip, Vec ankle, double l1, double l2, double forward)
{
    // Hip and ankle must not coincide, because the direction is found by dividing by their
    // distance.
    Vec d = ankle - hip;
    double len = length(d);
    Vec u = d * (1.0 / len);
    // Out of reach, the knee lies on the straight line to the ankle; sideLeg still draws the shin
    // to the ankle, so it stretches instead of coming apart.
    if (len >= l1 + l2 - 0.01)
        return hip + u * l1;
    // Law of cosines: a is the knee's distance along the hip-ankle line, h its distance from that
    // line. With bones of 19.5 and a span of 30, a is 15 and h about 12.5. For a leg pointing
    // straight down, {u.y, -u.x} is {1, 0}, which is forward.
    double a = (l1 * l1 - l2 * l2 + len * len) / (2 * len);
    double h = std::sqrt(std::max(0.0, l1 * l1 - a * a));
    return hip + u * a + Vec {u.y, -u.x} * (h * forward);
}

// Places the ankle so that the lowest point of a sole (segment ends at
// `heel`/`toe`, radius `r`, rotated by `deg`) is `lift` above the ground.
double ankleY(Vec heel, Vec toe, double r, double deg, double lift)
{
    double s, c;
    sinCosDeg(deg, s, c);
    // The larger y is the lower end. A flat side shoe gives 9.5 + 2.6 = 12.1 and an ankle at
    // 207.4; with the toe lowered by 20 degrees the toe end decides and the ankle rises to about
    // 202.
    double low = std::max(s * heel.x + c * heel.y, s * toe.x + c * toe.y) + r;
    return kGround - lift - low;
}

// ---------------------------------------------------------------- shoes ---
// Shoe and sole parts in a shoe frame: origin at the ankle, +x toward the toe.
struct ShoeParts {
    int shoe, sole;
};

// Used both to draw the sole and, through ankleY, to set the ankle height, so the two stay in
// agreement.
const Vec kSideHeel {-9.5, 9.5}, kSideToe {17.5, 9.5};
const double kSoleR = 2.6;

ShoeParts sideShoe(Scene& sc, const Xf& f, int toneShift)
{
    Mask upper = ellipse(f, {2, 3}, 12, 8) | ellipse(f, {9, 5.5}, 10, 6.5);
    // Cuts the upper flat inside the sole, which spans 6.9 to 12.1, so no gap opens between them.
    upper &= halfPlane(f, {0, 8.6}, {0, -1});
    Part shoe = part(upper, pal::Shoe, 3, 3, 4);
    // Decals are given a palette index directly, so the shift is added to their colours by hand as
    // well.
    shoe.toneShift = toneShift;
    int s = sc.add(shoe);
    Part sole = part(capsule(f, kSideHeel, kSoleR, kSideToe, kSoleR), pal::Sole, 2);
    sole.toneShift = toneShift;
    int o = sc.add(sole);
    // Toe cap and laces.
    sc.decal(ellipse(f, {14, 5}, 5, 3.5, -10) & upper, uint8_t(pal::Sole + Base + toneShift), s);
    sc.decal(stroke(f, {-1, -3}, {1, -2}, {3, -1}, 0.5) | stroke(f, {3, -2}, {5, -1}, {7, 0}, 0.5),
             uint8_t(pal::Sole + Light + toneShift), s);
    return {s, o};
}

// Seen head-on, heel and toe are simply the left and right ends of the sole.
const Vec kFrontHeel {-12.5, 9.8}, kFrontToe {12.5, 9.8};

ShoeParts frontShoe(Scene& sc, const Xf& f, bool back)
{
    Mask upper = ellipse(f, {0, 3.5}, 13.5, 9) & halfPlane(f, {0, 9}, {0, -1});
    int s = sc.add(part(upper, pal::Shoe, 3, 3, 5));
    int o = sc.add(part(capsule(f, kFrontHeel, kSoleR, kFrontToe, kSoleR), pal::Sole, 2));
    if (back) {
        // Heel tab.
        sc.decal(ellipse(f, {0, 3}, 5, 4) & upper, pal::Sole + Base, s);
        sc.decal(stroke(f, {-4, 0}, {0, -1.5}, {4, 0}, 0.5), pal::Sole + Shadow, s);
    } else {
        sc.decal(ellipse(f, {0, 6}, 9, 4) & upper, pal::Sole + Base, s);
        sc.decal(stroke(f, {-3, -3}, {0, -4}, {3, -3}, 0.5) | stroke(f, {-3, 0}, {0, -1}, {3, 0}, 0.5),
                 pal::Sole + Light, s);
    }
    return {s, o};
}

// ---------------------------------------------------------------- eyes ---
// Eye white is a part (it gets an ink ring); the iris is painted inside it.
// `look` shifts the iris; the glints stay toward the light in screen space.
void eye(Scene& sc, const Xf& f, Vec c, double rx, double ry, Vec look)
{
    Part white = part(ellipse(f, c, rx, ry), pal::EyeWhite, 3);
    white.castsShadow = false;
    int e = sc.add(white);
    Vec ic = c + look;
    // Leaves room for the look offset: in the side view irx is 6.84, which shifted by 2.5 reaches
    // 9.34 of the white's 9.5.
    double irx = rx * 0.72, iry = ry * 0.74;
    Mask iris = ellipse(f, ic, irx, iry);
    sc.decal(iris, pal::Iris, e);
    sc.decal(iris & ellipse(f, ic + Vec {0, iry * 0.55}, irx * 0.8, iry * 0.55), pal::IrisLight, e);
    sc.decal(ellipse(f, ic + Vec {0, 0.5}, irx * 0.55, iry * 0.6), pal::Pupil, e);
    Vec sc0 = f(ic);
    Xf screen;
    sc.decal(circle(screen, sc0 + Vec {-irx * 0.38, -iry * 0.42}, std::max(1.6, rx * 0.24)), pal::Glint, e);
    sc.decal(circle(screen, sc0 + Vec {irx * 0.42, iry * 0.45}, std::max(0.8, rx * 0.1)), pal::Glint, e);
    // A heavier upper lid.
    sc.decal(stroke(f, c + Vec {-rx - 0.5, -ry * 0.2}, c + Vec {0, -ry * 1.8}, c + Vec {rx + 0.5, -ry * 0.2}, 0.9),
             pal::Ink, -1);
}

// ---------------------------------------------------------------- side ---
struct LegPose {
    double footX; // ankle relative to hip
    double lift; // sole above ground
    double deg; // shoe pitch, + lowers the toe
};
struct SidePose {
    // Added to y, so a positive value lowers the body; it also switches on the lean in sideView.
    double bob;
    LegPose nearLeg, farLeg;
    // In the stride poses each arm swings against the leg on its own side.
    double nearArm, farArm; // swing in degrees, + forward
    double scarf; // flutter of the scarf tail
};

// Strides at 0 and 2 (body lowest), passing poses at 1 and 3 (body highest).
const SidePose kSidePoses[4] = {
    {1.5, {19, 0, -10}, {-19, 0, 20}, -30, 30, 0},
    {-1.5, {0, 0, 0}, {-3, 11, 16}, -6, 6, 4},
    {1.5, {-19, 0, 20}, {19, 0, -10}, 30, -30, 0},
    {-1.5, {7, 9, 12}, {-3, 0, 0}, 6, -6, 4},
};

// Expects the unmirrored body transform, because view is applied once more when drawing. A
// mirrored one would flip the hip back to the wrong side.
void sideLeg(Scene& sc, const Xf& body, const Xf& view, Vec hipLocal, const LegPose& lp, int toneShift)
{
    Vec hip = body(hipLocal); // body space already includes the bob
    // Work in the unmirrored frame; `view` maps to the screen at the end.
    Vec ankle {hip.x + lp.footX, ankleY(kSideHeel, kSideToe, kSoleR, lp.deg, lp.lift)};
    Vec k = knee(hip, ankle, 19.5, 19.5, 1);
    Part leg = part(capsule(view, hip, 11.5, k, 10.5) | capsule(view, k, 10.5, ankle, 9.5), pal::Skin, 4);
    leg.toneShift = toneShift;
    sc.add(leg);
    // The pitch turns the shoe about its origin, the ankle, so it has to come before the
    // translation.
    Xf foot = Xf::rotate(lp.deg, {0, 0}).then(Xf::translate(ankle.x, ankle.y)).then(view);
    sideShoe(sc, foot, toneShift);
}

void sideArm(Scene& sc, const Xf& f, Vec shoulder, double swing, int toneShift)
{
    double s, c;
    sinCosDeg(swing, s, c);
    // Swing is measured from straight down: 30 degrees puts the hand 13.5 forward of the shoulder
    // and 23.4 below it.
    Vec hand = shoulder + Vec {s, c} * 27;
    Vec elbow = shoulder + Vec {s, c} * 14 + Vec {swing > 0 ? 1.5 : 0, 0};
    Mask m = capsule(f, shoulder, 8.5, elbow, 7.5) | capsule(f, elbow, 7.5, hand, 7) | circle(f, hand, 8.5);
    Part arm = part(m, pal::Skin, 4, 3, 5);
    arm.toneShift = toneShift;
    sc.add(arm);
}

Scene sideView(int phase, bool mirror)
{
    const SidePose& p = kSidePoses[phase];
    Xf view = mirror ? Xf::mirrorX(kCx) : Xf {};
    // The low poses lean the body 2 degrees forward about a point near the hips before lowering
    // it.
    Xf bodyLocal = Xf::rotate(p.bob > 0 ? 2 : 0, {80, 176}).then(Xf::translate(0, p.bob));
    Xf body = bodyLocal.then(view);
    // The head adds half the bob to the body's own, so a bob of 1.5 drops it by about 2.25.
    Xf head = Xf::translate(0, p.bob * 0.5).then(bodyLocal).then(view);
    Scene sc;

    // Far limbs go in first and a tone darker, so the body covers them and they read as further
    // away.
    sideArm(sc, body, {80, 110}, p.farArm, -1);
    sideLeg(sc, bodyLocal, view, {78, 170}, p.farLeg, -1);
    sideLeg(sc, bodyLocal, view, {83, 172}, p.nearLeg, 0);

    sc.add(part(capsule(body, {52, 168}, 6, {39, 178}, 2.5), pal::Skin, 3)); // tail

    Mask shell = ellipse(body, {71, 135}, 33, 46);
    PlateLook look;
    look.plates = mapped(body, {{72, 110}, {66, 134}, {72, 158}, {44, 116}, {39, 137}, {45, 158}});
    look.rimWidth = 6.5;
    look.rimSeams = mapped(body, ring({71, 135}, 30, 43, 16, 8));
    look.plateGlow = 8;
    Part carapace = part(shell, pal::Shell, 6, 9, 20);
    carapace.paint = platePainter(shell, look);
    sc.add(carapace);

    Mask belly = ellipse(body, {93, 140}, 16, 40);
    PlateLook bl;
    bl.plateRamp = pal::Belly;
    // Seeds stacked 20 apart give cross seams near 120, 140 and 160.
    bl.plates = mapped(body, {{98, 110}, {97, 130}, {97, 150}, {96, 170}});
    Part plastron = part(belly, pal::Belly, 5, 5, 8);
    plastron.paint = platePainter(belly, bl);
    sc.add(plastron);

    // Neckerchief: a band under the chin and a tail streaming behind.
    double fl = p.scarf;
    // The flutter moves the tail's free end while its root stays fixed under the band.
    Mask scarf = polygon(body, {{62, 86}, {104, 90}, {103, 101}, {84, 104}, {64, 99}})
                 | polygon(body, {{70, 91}, {50, 93 + fl}, {42, 101 + fl}, {54, 103 + fl * 0.5}, {72, 100}});
    Part sp = part(scarf, pal::Scarf, 3, 3, 4);
    sc.add(sp);

    // Added after shell, belly and scarf so that the near arm swings in front of them.
    sideArm(sc, body, {86, 112}, p.nearArm, 0);

    Mask skull = ellipse(head, {86, 55}, 40, 38) | ellipse(head, {113, 66}, 19, 15);
    int hd = sc.add(part(skull, pal::Skin, 7, 10, 24));
    sc.decal(ellipse(head, {101, 71}, 6.5, 3.5), pal::Blush, hd);
    sc.decal(circle(head, {99, 70}, 1.2), pal::BlushLight, hd);
    sc.decal(stroke(head, {107, 76}, {120, 83}, {130, 72}, 0.6), pal::MouthLine, hd);
    sc.decal(stroke(head, {105, 73}, {106, 76}, {108, 77}, 0.5), pal::MouthLine, hd);
    sc.decal(circle(head, {128.5, 60}, 1.1), pal::Skin + Line, hd);
    sc.decal(shine(head, {86, 55}, {-16, -25}, 8, 4), pal::Skin + Shine, hd);
    eye(sc, head, {111, 49}, 9.5, 13.5, {2.5, 1.5});

    sc.groundShadow(groundShadowMask());
    return sc;
}

// ------------------------------------------------------ front and back ---
struct FacePose {
    double bob, sway;
    double liftL, liftR; // screen-left / screen-right foot
    double armL, armR; // + swings the hand up and in (toward the viewer)
};

// Feet up at 0 and 2 (body highest, weight over the other foot), both
// feet down at 1 and 3.
const FacePose kFacePoses[4] = {
    {-2, 2, 10, 0, -1.5, 2},
    {1, 0, 0, 0, 0, 0},
    {-2, -2, 0, 10, 2, -1.5},
    {1, 0, 0, 0, 0, 0},
};

// The hip follows the body but ankleX is fixed, so the feet do not slide as the body sways. The
// hip is already in screen space, hence the identity transform for the leg.
void faceLeg(Scene& sc, const Xf& body, Vec hipLocal, double ankleX, double lift, bool back)
{
    Vec hip = body(hipLocal);
    // A lifted foot dips its inner edge: +5 lowers the right end of the left foot, -5 the left end
    // of the right one.
    double tilt = lift > 0 ? (ankleX < kCx ? 5 : -5) : 0;
    Vec ankle {ankleX, ankleY(kFrontHeel, kFrontToe, kSoleR, tilt, lift)};
    sc.add(part(capsule(Xf {}, hip, 12, ankle, 10.5), pal::Skin, 4));
    frontShoe(sc, Xf::rotate(tilt, {0, 0}).then(Xf::translate(ankle.x, ankle.y)), back);
}

void faceArm(Scene& sc, const Xf& body, double side, double swing)
{
    Vec shoulder {kCx + side * 40, 114};
    // A swing of 2 puts the hand 43 from the axis at y 137; -1.5 puts it 53.5 out at y 151.
    Vec hand {kCx + side * (49 - 3 * swing), 145 - 4 * swing};
    Vec elbow = (shoulder + hand) * 0.5 + Vec {side * 1.5, 0};
    Mask m = capsule(body, shoulder, 9, elbow, 8) | capsule(body, elbow, 8, hand, 7.5) | circle(body, hand, 9);
    sc.add(part(m, pal::Skin, 4, 3, 5));
}

Scene faceView(int phase, bool back)
{
    const FacePose& p = kFacePoses[phase];
    Xf body = Xf::translate(p.sway, p.bob);
    Xf head = Xf::translate(p.sway * 0.5, p.bob);
    Scene sc;

    // From behind, the arms must lie under the shell; the front view adds them after the belly
    // instead.
    if (back) {
        faceArm(sc, body, -1, p.armL);
        faceArm(sc, body, 1, p.armR);
    }
    faceLeg(sc, body, {kCx - 15, 176}, kCx - 17, p.liftL, back);
    faceLeg(sc, body, {kCx + 15, 176}, kCx + 17, p.liftR, back);

    if (back) {
        sc.add(part(capsule(body, {kCx, 178}, 6.5, {kCx - 2, 192}, 3), pal::Skin, 3)); // tail
        // Added before the shell and scarf, which overlap the bottom of the head; in the front
        // view the head comes after them.
        int hd = sc.add(part(ellipse(head, {kCx, 58}, 47, 41), pal::Skin, 7, 10, 26));
        sc.decal(shine(head, {kCx, 58}, {-20, -26}, 9, 4.5), pal::Skin + Shine, hd);

        Mask shell = ellipse(body, {kCx, 137}, 47, 50);
        PlateLook look;
        look.plates = mapped(body, {{kCx, 104},
                                    {kCx, 125},
                                    {kCx, 146},
                                    {kCx, 167},
                                    {kCx - 28, 114},
                                    {kCx - 30, 138},
                                    {kCx - 27, 162},
                                    {kCx + 28, 114},
                                    {kCx + 30, 138},
                                    {kCx + 27, 162}});
        look.rimWidth = 7;
        // Seeds 18 degrees apart starting at 9 leave a seam, not a seed, on the axis at top and
        // bottom.
        look.rimSeams = mapped(body, ring({kCx, 137}, 44, 47, 20, 9));
        look.plateGlow = 8;
        Part carapace = part(shell, pal::Shell, 7, 11, 24);
        carapace.paint = platePainter(shell, look);
        sc.add(carapace);

        // Knot at the nape with two short tails over the shell.
        Mask tails = polygon(body, {{kCx - 3, 96}, {kCx - 16, 118}, {kCx - 9, 121}, {kCx + 1, 100}})
                     | polygon(body, {{kCx + 2, 96}, {kCx + 12, 119}, {kCx + 18, 115}, {kCx + 5, 97}});
        sc.add(part(tails | ellipse(body, {kCx, 91}, 25, 7), pal::Scarf, 3, 3, 4));
        sc.add(part(ellipse(body, {kCx, 95}, 6.5, 5.5), pal::Scarf, 2, 2, 2));
    } else {
        Mask rim = ellipse(body, {kCx, 138}, 45, 47);
        PlateLook rl;
        // The whole ellipse counts as rim, so the plate seeds are not consulted and stay empty.
        // The belly added next hides the middle.
        rl.rimWidth = 1e9;
        rl.rimSeams = mapped(body, ring({kCx, 138}, 45, 47, 16, 0));
        Part rp = part(rim, pal::Rim, 5, 8, 18);
        rp.paint = platePainter(rim, rl);
        sc.add(rp);

        Mask belly = ellipse(body, {kCx, 141}, 35, 42);
        PlateLook bl;
        bl.plateRamp = pal::Belly;
        bl.plates = mapped(body, {{kCx - 13, 110},
                                  {kCx + 13, 110},
                                  {kCx - 13, 131},
                                  {kCx + 13, 131},
                                  {kCx - 13, 152},
                                  {kCx + 13, 152},
                                  {kCx - 12, 173},
                                  {kCx + 12, 173}});
        Part plastron = part(belly, pal::Belly, 6, 9, 20);
        plastron.paint = platePainter(belly, bl);
        sc.add(plastron);

        faceArm(sc, body, -1, p.armL);
        faceArm(sc, body, 1, p.armR);

        Mask scarf = polygon(body, {{kCx - 26, 92}, {kCx + 26, 92}, {kCx + 4, 119}, {kCx - 4, 119}})
                     | circle(body, {kCx, 115}, 5);
        sc.add(part(scarf, pal::Scarf, 3, 4, 6));

        int hd = sc.add(part(ellipse(head, {kCx, 58}, 47, 41), pal::Skin, 7, 10, 26));
        sc.decal(shine(head, {kCx, 58}, {-28, -24}, 7, 3.5), pal::Skin + Shine, hd);
        for (double side : {-1.0, 1.0}) {
            sc.decal(ellipse(head, {kCx + side * 33, 76}, 6.5, 3.5), pal::Blush, hd);
            sc.decal(circle(head, {kCx + side * 33 - 2, 75}, 1.2), pal::BlushLight, hd);
            sc.decal(circle(head, {kCx + side * 3.5, 71}, 0.8), pal::Skin + Line, hd);
        }
        // Keeps the lower half of the ellipse, giving a straight upper lip. The outline is painted
        // last so the tongue cannot cover it.
        Mask mouth = ellipse(head, {kCx, 81}, 9, 7) & halfPlane(head, {0, 81}, {0, 1});
        sc.decal(mouth, pal::MouthInside, hd);
        sc.decal(mouth & ellipse(head, {kCx + 1, 88}, 6, 3.5), pal::Tongue, hd);
        sc.decal(edgeOf(mouth), pal::MouthLine, hd);
        for (double side : {-1.0, 1.0})
            eye(sc, head, {kCx + side * 19, 57}, 12, 15, {-side * 1.5, 1.5});
    }
    sc.groundShadow(groundShadowMask());
    return sc;
}

} // namespace

// phase indexes the four-entry pose tables unchecked, so it must be 0 to 3. Front leaves the
// switch for the final return.
std::vector<uint8_t> drawFrame(View view, int phase)
{
    switch (view) {
    case View::Right: return sideView(phase, false).render();
    case View::Left: return sideView(phase, true).render();
    case View::Back: return faceView(phase, true).render();
    case View::Front: break;
    }
    return faceView(phase, false).render();
}

} // namespace artgen
