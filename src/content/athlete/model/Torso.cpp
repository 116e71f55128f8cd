/*
 * Builds the bare neck and shoulders and the jersey from one trunk form. The same neckline and
 * armhole functions decide where skin shows and where cloth is cut away, so the two always fit
 * together. Cloth is the trunk pushed outward, then trimmed, cut open and given its numbers. Rig
 * comes last for both and weights them by the same heights, which keeps the skin from breaking
 * through when the body bends.
 */
#include "content/athlete/model/Figure.h"
#include "engine/modelling/Primitives.h"

namespace content::figure {

using namespace sculpt;

namespace {

constexpr float kCloth = 0.006f;
// Width of the white edging, and also how far the skin continues beneath it.
constexpr float kEdging = 0.017f;
constexpr int kSides = 32;

const Form& Trunk() {
    static const Form form{{{0.060f, 0.138f, 0.094f, 0, 2.4f},
                            {0.110f, 0.148f, 0.102f, 0.003f, 2.4f},
                            {0.190f, 0.163f, 0.115f, 0.006f, 2.4f},
                            {0.300f, 0.178f, 0.122f, 0.008f, 2.5f},
                            {0.385f, 0.194f, 0.131f, 0.008f, 2.6f},
                            {0.450f, 0.208f, 0.119f, 0.002f, 2.5f},
                            {0.508f, 0.222f, 0.093f, -0.006f, 2.3f},
                            {0.548f, 0.172f, 0.070f, -0.012f},
                            {0.577f, 0.090f, 0.061f, -0.012f},
                            {0.608f, 0.061f, 0.058f, -0.006f},
                            {0.690f, 0.056f, 0.058f, 0.004f}},
                           2};
    return form;
}

/// Roughly the distance from an upright ellipse.
float FromEllipse(Vec2 offset, Vec2 radii) {
    return (glm::length(offset / radii) - 1) * std::min(radii.x, radii.y);
}

float Neckline(Vec3 p) {
    // The opening reaches 0.155 below y = 0.61 in front, to 0.455, but only 0.095 at the back.
    // Height above 0.61 is ignored, so it continues straight up.
    const float scoop = Lerp(0.095f, 0.155f, SmoothStep(-0.04f, 0.04f, p.z));
    return FromEllipse({p.x, std::min(p.y - 0.61f, 0.0f)}, {0.088f, scoop});
}

float Armholes(Vec3 p) {
    return FromEllipse({std::abs(p.x) - 0.262f, std::min(p.y - 0.50f, 0.0f)}, {0.095f, 0.195f});
}

// Runs from the hips upward, as each joint takes over everything above its zone. The shoulders
// come before the neck, which reclaims whatever they hold above 0.61.
Shape Rig(const Shape& shape) {
    Shape rigged = Attach(shape, Bone::hips);
    Joint(rigged, Bone::spine, 0.06f, 0.20f);
    Joint(rigged, Bone::chest, 0.20f, 0.38f);
    for (const auto& [shoulder, side] : {std::pair{Bone::leftShoulder, -1.0f}, {Bone::rightShoulder, 1.0f}}) {
        Share(rigged, shoulder, [side = side](Vec3 p) {
            return SmoothStep(0.06f, 0.2f, side * p.x) * SmoothStep(0.34f, 0.48f, p.y);
        });
    }
    Joint(rigged, Bone::neck, 0.55f, 0.61f);
    Joint(rigged, Bone::head, 0.61f, 0.68f);
    return rigged;
}

/// A 10, `height` tall, centred on the origin.
Shape Number(float height) {
    std::vector<Vec2> zero = RoundedRectangle({0.42f, 0.82f}, 0.18f, 3);
    // Repeats the first point so that the stroke closes into a ring.
    zero.push_back(zero.front());
    Shape number = Stroke(zero, 0.18f).Move({0.2f, 0, 0});
    // The points in between give the straight stroke vertices along its length, which Wrap needs
    // to bend it to the body.
    number.Add(Stroke({{-0.38f, -0.5f}, {-0.38f, -0.17f}, {-0.38f, 0.17f}, {-0.38f, 0.5f}}, 0.2f));
    number.Add(Polygon({{-0.48f, 0.5f}, {-0.48f, 0.22f}, {-0.62f, 0.18f}, {-0.62f, 0.36f}}));
    return number.Scale(height).Paint(kWhiteTrim).Tint(0);
}

}  // namespace

Shape BareTorso() {
    Shape skin;
    for (const auto opening : {Neckline, Armholes}) {
        // Above 0.61 the neck piece ends at |x| = 0.105 and the arm pieces start at 0.150, so
        // these cuts do not overlap there.
        skin.Add(Cut(Trunk().Skin(kSides), [&](Vec3 p) { return opening(p) - kEdging; }));
    }
    return Rig(
        skin.Paint([](Vec3 p) { return Color{}.Shaded(Lerp(1, 0.75f, InverseLerp(0.58f, 0.66f, p.y))); }));
}

Shape Jersey() {
    Shape jersey =
        Inflate(Trunk().Skin(kSides), [](Vec3) { return kCloth; }).ShadeByHeight(0.07f, 0.2f, 0.84f);
    jersey = Trim(
        jersey, [](Vec3 p) { return std::max(std::abs(p.z) - 0.03f, p.y - 0.4f); }, kDarkTrim);
    for (const auto opening : {Neckline, Armholes}) {
        // The stripe is already in place, so the opening cuts through it and the white edging
        // covers its end.
        jersey = Cut(jersey, [&](Vec3 p) { return -opening(p); });
        jersey = Trim(
            jersey, [&](Vec3 p) { return opening(p) - kEdging; }, kWhiteTrim);
    }
    // The lift counts from the bare trunk: 2 * kCloth is one thickness above the cloth. Adding the
    // numbers before Rig makes them bend with it.
    jersey.Add(Trunk().Wrap(Number(0.15f).Move({0, 0.315f, 0}), 1, 2 * kCloth));
    jersey.Add(Trunk().Wrap(Number(0.19f).Move({0, 0.345f, 0}), -1, 2.2f * kCloth));
    return Rig(jersey);
}

}  // namespace content::figure
