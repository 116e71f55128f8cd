/*
 * Gives an object the look of a basketball, with seams worked out by distance on a unit ball and
 * painted into one shared picture. Meshes are kept by scale and by level of detail, so balls alike
 * in both share one.
 */
#include "content/arena/Ball.h"

#include "engine/modelling/Primitives.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

constexpr Color kLeather = Rgb(0xf9761c);
constexpr Color kSeam = Rgb(0x35170f);
constexpr float kSeamHalfWidth = 0.032f;  ///< On a ball of radius 1.
constexpr int kSides = 20, kSpareSides = 14;

/// From a point of the unit ball to the nearest seam: two great circles and a bent ring at each end.
float DistanceToSeam(Vec3 point) {
    // The ring bends between |x| 0.51 above and below and 0.85 at the sides. The 1.001 keeps the
    // division finite at the ends, where x is 1 or -1.
    const float ring = 0.68f + 0.17f * (point.z * point.z - point.y * point.y) / (1.001f - point.x * point.x);
    const float toRing = std::asin(Clamp01(std::abs(point.x))) - std::asin(ring);
    return std::min({std::abs(point.y), std::abs(point.x), std::abs(toRing)});
}

Color LeatherAt(Vec2 uv) {
    const float around = uv.x * 2 * kPi, up = (uv.y - 0.5f) * kPi;
    const float distance =
        DistanceToSeam({std::cos(around) * std::cos(up), std::sin(up), std::sin(around) * std::cos(up)});
    const Color panel = kLeather.Shaded(Lerp(0.86f, 1, SmoothStep(0, 5 * kSeamHalfWidth, distance)));
    return Lerp(kSeam, panel, SmoothStep(0.6f * kSeamHalfWidth, 1.4f * kSeamHalfWidth, distance));
}

}  // namespace

MeshRenderer& AddBallModel(Object& object, bool spare) {
    static const MaterialPtr leather =
        MakeMaterial({.texture = GenerateTexture(256, 128, LeatherAt), .gloss = 0.45f});
    static std::map<std::pair<float, bool>, MeshPtr> meshes;

    MeshPtr& mesh = meshes[{object.Scale().x, spare}];
    // Dividing by the scale cancels it: at scale 2 the mesh has radius 0.65 and is drawn at 1.3.
    if (!mesh) mesh = Sphere(world::kBallRadius / object.Scale().x, spare ? kSpareSides : kSides).ToMesh();
    return object.Add<MeshRenderer>(mesh, leather);
}

}  // namespace content
