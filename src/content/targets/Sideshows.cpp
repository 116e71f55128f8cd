/*
 * Builds a bean bag board, a strength tester, a skeetball alley and a ring of stars. The two
 * sloping ones are modelled flat and tilted by a `Slope`, which also places their solids and
 * zones, so that what is seen and what is hit stay together. Meshes are static and shared between
 * sites, while colliders, zones and props belong to one site.
 */
#include "content/arena/Scenery.h"
#include "content/targets/Attractions.h"
#include "engine/render/Renderer.h"

namespace content {
namespace {

using namespace palette;

/// A board that slopes up from the site toward +z. Its own y is out of its face, whose middle is its origin.
struct Slope {
    Vec2 size;
    float degrees;

    Quat Rotation() const { return Euler(-degrees, 0, 0); }
    // Turns a point on the face into site space, with the lower edge always at height 1. For a
    // length of 46 at 22 degrees the middle lies at 1 + 23 * sin(22°), about 9.6.
    Vec3 At(Vec3 onFace) const {
        return kUp * (1 + size.y / 2 * std::sin(Radians(degrees))) + Rotation() * onFace;
    }
    // The same mapping as `At`, as a matrix for whole meshes.
    Mat4 ToSite() const { return Compose(At({}), Rotation()); }
};

constexpr Slope kBeanBagBoard{{30, 46}, 22};
constexpr float kHoleRadius = 8.5f, kHoleUp = 9;  ///< From the board's middle.
constexpr Slope kSkeetballFace{{36, 44}, 42};
constexpr float kSkeetballRamp = 70;
constexpr float kStarRingRadius = 34;

// Runs straight down from under the upper edge to the floor. The result is in site space already,
// so it has to be added after the slope is applied.
Shape Legs(const Slope& slope, Color color) {
    const Vec3 top = slope.At({slope.size.x / 2 - 2, -1.5f, slope.size.y / 2 - 3});
    return Beam(top, WithY(top, 0), Vec2{2.6f}).Paint(color).MirrorX();
}

Shape BeanBag(Color color, Vec3 place, float turn) {
    return Sphere(1, 8)
        .Warp([](Vec3 p) {
            // The power rounds the sphere out toward a square, as 0.5 becomes about 0.73. It is
            // taken of the absolute value, since a negative base has no such power, and the sign
            // is put back.
            return glm::sign(p) * glm::pow(glm::abs(p), Vec3{0.45f, 1, 0.45f}) * Vec3{3.2f, 1.2f, 3.2f};
        })
        .Turn(turn, kUp)
        .Move(place + kUp)
        .Paint(color);
}

Shape BeanBagBoard() {
    const Vec2 half = kBeanBagBoard.size / 2.0f;
    // One half of the face, with half of the hole bitten out of its inner edge.
    std::vector<Vec2> outline{{0, -half.y}, {half.x, -half.y}, {half.x, half.y}, {0, half.y}};
    // Runs from the top of the hole, y 17.5, round to its bottom at 0.5; the mirrored half
    // completes the circle.
    for (const Vec2& point : Arc({0, kHoleUp}, kHoleRadius, 90, -90, 8)) outline.push_back(point);
    Shape board = Laid(Extrude(outline, 2)).Move(-kUp).Paint(Rgb(0xffdca4));
    board.Add(Block({1.6f, 3, 2 * half.y}, {half.x, -2.4f, 0}, kBlue, 0.4f));
    // Lifted slightly so that it does not lie in the plane of the face and flicker.
    board.Add(Laid(Polygon({{0, -half.y}, {half.x - 3, -half.y}, {0, kHoleUp - kHoleRadius}}))
                  .Move(kUp * 0.15f)
                  .Paint(kRed));
    // The rim and the bags are whole already, so they follow the mirroring.
    board.MirrorX().Add(Torus(kHoleRadius + 0.5f, 0.9f, 16, 4).Move({0, 0, kHoleUp}).Paint(kRed));
    board.Add(BeanBag(kTeal, {-9, 0, -6}, 20)).Add(BeanBag(kGold, {8, 0, -12}, -15));
    board.Apply(kBeanBagBoard.ToSite()).Add(Legs(kBeanBagBoard, kBlue));
    // This bag lies on the floor before the board, so it is added after the tilt.
    return board.Add(BeanBag(kTeal, {7, 0, -half.y - 4}, 40));
}

Shape SkeetballAlley() {
    const Vec2 size = kSkeetballFace.size;
    Shape alley = Block({size.x, 2, size.y}, kUp * -2.0f, kNavy, 0);
    for (const auto& [radius, color] : {std::pair{16.0f, kWhite}, {11.0f, kTeal}, {6.0f, kGold}})
        alley.Add(Lathe({{radius, 0}, {radius, 4}, {radius - 1, 4}, {radius - 1, 0}}, 16).Paint(color));
    alley.Apply(kSkeetballFace.ToSite()).Add(Legs(kSkeetballFace, kRed));
    // The ramp ends at z -14.7, a little past the lower edge of the face at -16.3, so no gap shows
    // between them.
    const float middle = -size.y / 3 - kSkeetballRamp / 2;
    alley.Add(Block({size.x, 0.6f, kSkeetballRamp}, {0, 0, middle}, paint::kWood, 0));
    return alley.Add(Block({2, 4, kSkeetballRamp}, {size.x / 2, 0, middle}, kRed, 0.5f).MirrorX());
}

// Three flat layers in one plane, added from the bottom up.
Shape Podium() {
    Shape rays = Laid(Disc(14, 16));
    return Laid(Disc(15.5f, 16))
        .Paint(kGold)
        .Add(rays.Paint(kWhite))
        .Add(Laid(Polygon(Star(8, 14, 8))).Paint(kRed));
}

}  // namespace

void BuildBeanBagBoard(const Site& site) {
    static const MeshPtr mesh = BeanBagBoard().ToMesh();
    const Slope& slope = kBeanBagBoard;
    const Vec2 half = slope.size / 2.0f;
    site.root.Add<MeshRenderer>(mesh);

    // Four planks frame the hole.
    const auto plank = [&](float left, float right, float low, float high) {
        AddSolid(site.root, slope.At({(left + right) / 2, -1, (low + high) / 2}),
                 {right - left, 2, high - low}, slope.Rotation());
    };
    // Two long planks flank the hole and two short ones close it below and above, leaving a square
    // opening 17 wide.
    plank(-half.x, -kHoleRadius, -half.y, half.y);
    plank(kHoleRadius, half.x, -half.y, half.y);
    plank(-kHoleRadius, kHoleRadius, -half.y, kHoleUp - kHoleRadius);
    plank(-kHoleRadius, kHoleRadius, kHoleUp + kHoleRadius, half.y);

    site.AddFlopZone(ids::kBeanBagBoard, slope.At(kUp), {slope.size.x, 2, slope.size.y}, slope.Rotation());
    // Lies 6 under the face, where only something that has dropped through the opening reaches it.
    site.AddFlopZone(ids::kBeanBagHole, slope.At({0, -6, kHoleUp}),
                     {1.5f * kHoleRadius, 3, 1.5f * kHoleRadius}, slope.Rotation());
    site.AddReplaySound(SoundSet::woodProp, slope.At({}), {slope.size.x, 10, slope.size.y - 8});
}

void BuildStrengthTester(const Site& site) {
    static const MeshPtr podium = Podium().ToMesh();
    AddFloorPaint(site.root, podium);
    site.AddProp(PropType::bellGame, {});
}

void BuildSkeetball(const Site& site) {
    static const MeshPtr mesh = SkeetballAlley().ToMesh();
    const Slope& slope = kSkeetballFace;
    site.root.Add<MeshRenderer>(mesh);
    AddSign(site.root, "SKEETBALL", kViolet, slope.At({0, 0, slope.size.y / 2}) + kUp * 4.0f, slope.size.x);
    AddSolid(site.root, slope.At(-kUp), {slope.size.x, 2, slope.size.y}, slope.Rotation());
    // The pad is the near end of the ramp, and the kick aims 14 out from the middle of the face.
    site.AddKicker(0, {0, 3, -kSkeetballRamp}, {slope.size.x, 6, 30}, slope.At(kUp * 14.0f), 70000);
    // About as wide as the innermost ring, so a landing further out does not count.
    site.AddFlopZone(ids::kSkeetball, slope.At(kUp * 2.0f), {9, 4, 9}, slope.Rotation());
}

void BuildStarRing(const Site& site) {
    // The star's centre is raised by its own outer radius, 7, so that its lowest reach is the
    // middle of the tube; ten copies then go round.
    static const MeshPtr mesh = Extrude(Star(5, 7, 3.2f), 2)
                                    .Move(kUp * (kStarRingRadius + 7))
                                    .RepeatAround(10, kForward)
                                    .Add(Torus(kStarRingRadius, 2, 24, 5).Turn(90, kRight))
                                    .Paint(kGold)
                                    .ToMesh();
    AddShadowless(site.root, mesh);
    // A square sheet for a round opening: it reaches 27.2 from the centre to each side, short of
    // the ring at 34.
    const Vec3 opening{1.6f * kStarRingRadius, 1.6f * kStarRingRadius, 6};
    site.AddFlopZone(ids::kStar, {}, opening);
    site.AddReplaySound(SoundSet::bumper, {}, opening, true);
}

}  // namespace content
