/*
 * Assembles the outdoor court: nested ground surfaces, a fence on the four edges of the floor,
 * trees beyond it, and sky, towers and clouds behind. Pieces for an edge are modelled in that
 * side's own space, with z away from the court, and then carried to the world, where light is
 * baked. ParkScenery builds all of it once, after setting the lighting that the other steps read.
 * Fixed seeds keep the layout the same from run to run.
 */
#include "content/arena/Horizon.h"
#include "content/arena/Markings.h"
#include "content/arena/Signs.h"
#include "engine/math/Random.h"
#include "engine/paint/Canvas.h"

namespace content {
namespace {

using namespace layout;
using namespace palette;

constexpr Color kCourt = Rgb(0x3f8fdc);
constexpr Color kApron = Rgb(0xe8705a);
constexpr Color kPaving = Rgb(0xe6d8bc);
constexpr Color kLawn = Rgb(0x74c850);
constexpr Color kHaze = Rgb(0xd4eefa);
constexpr Color kIron = Rgb(0x24605e);
constexpr Color kBark = Rgb(0x8a5a3a);
constexpr Color kShade = Rgb(0x123c50, 0.26f);
// Trees pick an entry evenly, so the green listed twice comes up in two picks of six. The bushes
// use entries 1 and 2 by index, so the order counts.
constexpr Color kLeaves[] = {Rgb(0x4cb648), Rgb(0x2f9e55), Rgb(0x86cc3e),
                             Rgb(0x4cb648), Rgb(0xffa9c6), Rgb(0x3aa84c)};

constexpr float kPavingWidth = 20;
constexpr float kMowingStripe = 20;
constexpr float kLowWallHeight = 7;
constexpr float kPostSpacing = 43;

/// The sun is even; this only keeps the wide, flat court from looking printed.
Color Sunlight(Vec3 point) {
    // Falls from 1.04 under the hoop to 0.92 at 300 units away; at 150 it is 0.98.
    return kWhite.Shaded(Lerp(1.04f, 0.92f, Distance(point, world::kRimCentre) / 300));
}

TexturePtr Slabs() {
    const auto paint = [](Vec2 uv) {
        const Vec2 cell = uv * 2.0f, within = glm::fract(cell);
        // Two by two slabs make the smallest checker that still matches itself when the texture
        // repeats.
        const bool odd = (static_cast<int>(cell.x) + static_cast<int>(cell.y)) % 2;
        return kWhite.Shaded(std::min(within.x, within.y) < 0.03f ? 0.86f : odd ? 0.96f : 1);
    };
    return GenerateTexture(128, 128, paint, {.repeat = true});
}

void AddGround(Scenery& scenery) {
    constexpr float kCell = 60;
    // Each surface starts where the one inside it ends, so no two of them overlap at the same
    // height and flicker.
    const Vec2 apronMin = kCourtMin - kApronWidth, apronMax = kCourtMax + kApronWidth;
    const Vec2 pavingMin = apronMin - kPavingWidth, pavingMax = apronMax + kPavingWidth;
    const Vec2 floorMin{kFloorMinX, kFloorMinZ}, floorMax{kFloorMaxX, kFloorMaxZ},
        centre = (floorMin + floorMax) / 2.0f;

    Shape ground = GroundSheet(kCourtMin, kCourtMax, kCell).Paint(kCourt);
    ground.Add(GroundFrame(apronMin, apronMax, kCourtMin, kCourtMax, kCell).Paint(kApron));
    // Lit before the lawn is added, so only the court and the apron take this shading.
    ground = InLight(ground, Sunlight);
    const Shape lawn = GroundFrame(floorMin, floorMax, pavingMin, pavingMax, kMowingStripe);
    // Rebuilds each cell as a quad of its own, since vertices shared between cells could not carry
    // two shades of green. Six indices make a cell, and its four corners are taken from places 0,
    // 1, 2 and 5, so this depends on the order in which GroundFrame writes its triangles.
    for (std::size_t i = 0; i < lawn.indices.size(); i += 6) {
        const auto corner = [&](int n) { return lawn.vertices[lawn.indices[i + n]].position; };
        // The remainder may be -1 on the negative side, which still counts as odd: z = -300 gives
        // -15, then -1.
        const bool odd = std::lround(corner(0).z / kMowingStripe) % 2;
        ground.Add(Quad(corner(0), corner(1), corner(2), corner(5)).Paint(kLawn.Shaded(odd ? 0.95f : 1)));
    }
    ground.Add(
        GroundFrame(centre - kSkyRadius, centre + kSkyRadius, floorMin, floorMax, 400).Paint([](Vec3 point) {
            // Fades to the colour at the foot of the sky, which hides the edge where ground and
            // dome meet; halfway, at 1400 units, the two are mixed evenly.
            return Lerp(kLawn.Shaded(0.92f), kHaze, InverseLerp(500, 2300, Distance(point, kFloorCentre)));
        }));
    scenery.AddSolid(ground, {}, Scenery::ground);

    Shape paving = GroundFrame(pavingMin, pavingMax, apronMin, apronMax, kCell).Paint(kPaving);
    // One texture tile covers 20 units, so a slab is 10 wide. Measuring from one corner keeps the
    // slabs in line all around the frame.
    for (Vertex& vertex : paving.vertices)
        vertex.uv = (Vec2{vertex.position.x, vertex.position.z} - pavingMin) / kPavingWidth;
    scenery.AddSolid(paving, Slabs(), Scenery::ground);

    AddMarkings(scenery, {.lines = kWhite,
                          .key = Rgb(0x7a5ce6),
                          .apronEdge = kWhite,
                          .arc = Rgb(0x1cc8c0, 0.7f),
                          .light = Sunlight});
}

TexturePtr Bricks() {
    Canvas canvas(128, 64);
    canvas.Fill(Rgb(0xe9cdb4));
    Random random{2};
    for (int course = 0; course < 4; ++course) {
        const Color wrapped = Rgb(0xcf6a4e);
        for (float x = course % 2 ? -16 : 0; x < 128; x += 32) {
            // In odd courses the bricks at -16 and 112 are two halves of one brick across the
            // texture's seam, so both keep the same unvaried colour.
            const Color brick = x < 0 || x > 96 ? wrapped : wrapped.Shaded(random.Float(0.88f, 1.12f));
            canvas.Fill(Path::Box({x + 1, course * 16.0f + 1, 30, 14}, 2), brick);
        }
    }
    return canvas.ToTexture({.repeat = true});
}

/// One diamond of wire netting.
TexturePtr Wire() {
    const auto paint = [](Vec2 uv) {
        // Zero on a diamond whose tips touch the middles of the tile's edges, so neighbouring
        // tiles join into a continuous net.
        const float fromWire = std::abs(std::abs(uv.x - 0.5f) + std::abs(uv.y - 0.5f) - 0.5f);
        return kIron.WithAlpha(0.7f * (1 - SmoothStep(0.02f, 0.06f, fromWire)));
    };
    return GenerateTexture(32, 32, paint, {.repeat = true});
}

void AddFence(Scenery& scenery) {
    constexpr float kDiamond = 5, kSignHeight = 9, kBoardShare = 1.0f / signs::kBoardCount;
    const TexturePtr bricks = Bricks(), wire = Wire(), boards = signs::Boards();
    // Runs on from side to side, so the eight signs take successive parts of the shared texture, 0
    // to 7.
    int nextBoard = 0;
    for (const Side& side : Sides()) {
        const float half = side.halfLength;
        // Rounds to whole spans and stretches them to fit: 340 units give 8 spans of 42.5, and 520
        // give 12 of about 43.3.
        const int spans = static_cast<int>(std::lround(2 * half / kPostSpacing));
        Shape frame = Box({1.4f, kParkFenceHeight, 1.4f}).Move({-half, kParkFenceHeight / 2, 1});
        // One post per span, starting at the left end. The corner at the right end gets its post
        // from the next side, which starts there.
        frame.Repeat(spans, kRight * (2 * half / spans))
            .Add(Box({2 * half, 1.2f, 1.2f}).Move({0, kParkFenceHeight, 1}));
        // The posts and rail are painted first, so that the coping added afterwards keeps its own
        // colour.
        frame.Paint(kIron).Add(Box({2 * half, 1.2f, 4}).Move({0, kLowWallHeight + 0.6f, 1}).Paint(kPaving));
        scenery.AddSolid(frame.Apply(side.ToWorld()).BakeLight(scenery.lighting));

        Shape wall =
            Panel(-half, half, 0, kLowWallHeight, 0).MapUv({}, {half / kLowWallHeight, 1}).AddBackFaces();
        scenery.AddSolid(wall.ShadeByHeight(0, kLowWallHeight, 0.85f).Apply(side.ToWorld()), bricks);

        Shape signs;
        for (int i = 0; i < 2; ++i) {
            const float first = kBoardShare * nextBoard++;
            // The signs hang a quarter of the side's length either side of its middle; the
            // negative z puts them just on the court's side of the wall's plane.
            signs.Add(Quad({kSignHeight * signs::kBoardsAspect * kBoardShare, kSignHeight})
                          .MapUv({first, 0.02f}, {first + kBoardShare, 0.98f})
                          .Move({(i - 0.5f) * half, 17, -0.2f}));
        }
        scenery.AddSolid(signs.Apply(side.ToWorld()), boards);

        Shape netting = Panel(-half, half, kLowWallHeight, kParkFenceHeight, 1);
        // One tile is one diamond of 5 units: 68 across and 7 up on a side of 340.
        netting.MapUv({}, Vec2{2 * half, kParkFenceHeight - kLowWallHeight} / kDiamond);
        scenery.AddSeeThrough(netting.Apply(side.ToWorld()), wire);
    }
}

Shape Foliage(float radius, Vec3 centre, Color color) {
    // Shaded before the move, because the heights are measured from the ball's own centre.
    return Sphere(radius, 10).Paint(color).ShadeByHeight(-radius, radius * 0.6f, 0.72f).Move(centre);
}

Shape Tree(Random& random) {
    Shape tree = Lathe({{4.5f, 0}, {3, 6}, {2.4f, 40}}, 6).Paint(kBark);
    // One tree in four is a conifer of three cones that shrink by 6 and rise by 19 per tier. Both
    // kinds draw from the same generator, so a change here also alters the trees that follow.
    if (random.Float() < 0.25f) {
        for (int tier = 0; tier < 3; ++tier) {
            tree.Add(Cone(25 - 6 * tier, 36, 9)
                         .Paint(Rgb(0x22905e))
                         .ShadeByHeight(0, 25, 0.75f)
                         .Move(kUp * (16.0f + 19 * tier)));
        }
        return tree;
    }
    const Color leaves = kLeaves[random.Int(0, std::size(kLeaves))];
    tree.Add(Foliage(24, {0, 58, 0}, leaves)).Add(Foliage(17, {17, 44, 3}, leaves.Shaded(0.94f)));
    return tree.Add(Foliage(16, {-17, 46, -4}, leaves.Shaded(1.05f))).Turn(random.Float(-50, 50), kUp);
}

/// Two loose rows beyond the fence, far enough out for the cameras to pass in front.
void AddTrees(Scenery& scenery) {
    constexpr float kSpacing = 62;
    Random random{6};
    Shape shade;
    for (const Side& side : Sides()) {
        Shape trees;
        bool back = false;
        // Starts and stops a spacing beyond the floor's ends to fill the corners. On a side of 340
        // this gives eight trees, from x = -232 to 202, alternating between the front and back
        // rows.
        for (float x = -side.halfLength - kSpacing; x < side.halfLength + kSpacing;
             x += kSpacing, back = !back) {
            const float size = random.Float(0.85f, 1.15f) * (back ? 1.45f : 1);
            const Vec3 spot{x + random.Float(-10, 10), 0, random.Float(0, 25) + (back ? 170 : 85)};
            // Scaled while its foot is still at the origin, so it stays on the ground and the spot
            // itself is not scaled.
            trees.Add(Tree(random).Scale(size).Move(spot));
            shade.Add(Laid(Disc(29 * size, 16)).Move(spot).Apply(side.ToWorld()));
            // Bushes stand near the fence in front of the back trees, where the front row leaves a
            // gap.
            if (back)
                trees.Add(Foliage(11, {x, 4, 18}, kLeaves[1])).Add(Foliage(8, {x + 13, 3, 15}, kLeaves[2]));
        }
        // Light is baked after the side's rotation, when the normals point in their final
        // directions.
        scenery.AddSolid(trees.Apply(side.ToWorld()).BakeLight(scenery.lighting));
    }
    scenery.AddPaint(shade.Paint(kShade));
}

Shape Cloud(Random& random) {
    const int puffs = random.Int(3, 6);
    Shape cloud;
    for (int i = 0; i < puffs; ++i) {
        const float fromMiddle = i - (puffs - 1) / 2.0f;
        // Puffs shrink by 30 for each step from the middle: with three of them, the outer two have
        // radii of 75 to 105.
        const float radius = random.Float(105, 135) - 30 * std::abs(fromMiddle);
        // Upper half discs only, so that the cloud has a flat base at y = 0, where its colour is
        // darkest.
        cloud.Add(Polygon(Arc({fromMiddle * 105, 0}, radius, 0, 180, 12)));
    }
    return cloud.Paint([](Vec3 point) { return Lerp(Rgb(0xd8ecfc), kWhite, point.y / 70); });
}

void AddDay(Scenery& scenery) {
    constexpr int kClouds = 16;
    AddSky(scenery, {kHaze, Rgb(0xa6dcfa), Rgb(0x72c0f8), Rgb(0x4ea4f2), Rgb(0x3c8ee8)});
    // The window colour is halved because the towers double it: 0.53 becomes 1.06 before the
    // wall's tint.
    AddSkyline(scenery, {.walls = {Rgb(0x8fbcf0), Rgb(0xa8ccf6), Rgb(0x82b0e8), Rgb(0xc4c8f2)},
                         .window = kWhite.Shaded(0.53f),
                         .litShare = 0.5f,
                         .haze = kHaze});
    Random random{12};
    Shape clouds;
    for (int i = 0; i < kClouds; ++i)
        clouds.Add(InSky(Cloud(random), 360.0f * i / kClouds + random.Float(-5, 5),
                         random.Float(12, 18) + (i % 3) * 7));
    scenery.AddSolid(clouds, {}, Scenery::horizon);
}

}  // namespace

const Scenery& ParkScenery() {
    static const Scenery park = [] {
        Scenery scenery;
        // A reference, so these values land in the scenery itself. They must be set before the
        // steps below, which bake light into vertices and would not notice a later change.
        Lighting& light = scenery.lighting;
        light.background = kHaze;
        light.sky = {0.64f, 0.69f, 0.76f};
        light.ground = {0.56f, 0.58f, 0.54f};
        light.rim = {0.16f, 0.19f, 0.22f};
        light.shadowSlant = {-0.3f, 0.24f};
        light.shadow = Rgb(0x10285a, 0.36f);
        AddGround(scenery);
        AddFence(scenery);
        AddTrees(scenery);
        AddDay(scenery);
        return scenery;
    }();
    return park;
}

}  // namespace content
