/*
 * Builds the open-air arena as one Scenery, made at the first request and shared from then on. The
 * steps run in turn on that object: floor, stands, lights with scoreboards, then the night around
 * them. Shapes are first gathered by material and layer, then handed over as solids, paint or
 * glow; a Rig does this for the trusses and floodlights. The random tones and stars come from
 * fixed seeds, so they do not change from launch to launch.
 */
#include "content/arena/Horizon.h"
#include "content/arena/Markings.h"
#include "content/arena/Signs.h"
#include "content/arena/Stands.h"
#include "engine/math/Random.h"

namespace content {
namespace {

using namespace layout;
using namespace palette;

constexpr Color kMaple = Rgb(0xf4c588);
constexpr Color kApron = Rgb(0x2f5ae0);
constexpr Color kSurround = Rgb(0x5a58d0);
constexpr Color kGirder = Rgb(0x4a5494);
constexpr Color kLamp = Rgb(0xfff6dc);
constexpr Color kNightHaze = Rgb(0x8a4c9c);
/// The piece of floor that the wood's picture covers.
constexpr Vec2 kWoodTile{37.5f, 96};

/// Planks along v, each of its own tone, with a faint grain.
TexturePtr Wood() {
    // The 512 pixels across hold 16 planks of 32 pixels, and each plank is cut into 3 boards along
    // v. One generator feeds all three tables in turn, so a new count or order of draws changes
    // the look of everything drawn after it.
    constexpr int kPlanks = 16, kLengths = 3, kWidth = 512, kHeight = 512;
    Random random{21};
    std::array<float, kPlanks> stagger;
    std::array<Color, kPlanks * kLengths> tones;
    std::array<float, kWidth> grain;
    for (float& offset : stagger) offset = random.Float();
    for (Color& tone : tones)
        tone = Lerp(kMaple.Shaded(1.02f), Rgb(0xe3a566), random.Float() * random.Float(0.4f, 1));
    for (float& streak : grain) streak = random.Float(-1, 1);

    const auto paint = [&](Vec2 uv) {
        const float across = uv.x * kPlanks;
        const int plank = static_cast<int>(across);
        // The stagger slides a plank's joints so that neighbours do not line up. With v 0.9 and
        // stagger 0.4, `along` is 3.9 and the board wraps from 3 to 0, which also makes the
        // picture meet itself at top and bottom. `uv.x` has to stay below 1, or `plank` would run
        // past the tables.
        const float along = (uv.y + stagger[plank]) * kLengths;
        const int board = static_cast<int>(along) % kLengths;
        // Either test is true for one pixel: 16/512 of a plank's width, or 3/512 of a board's
        // length.
        const bool joint =
            glm::fract(across) < 1.0f * kPlanks / kWidth || glm::fract(along) < 1.0f * kLengths / kHeight;
        // Boards of one plank read the grain 97 columns apart, so it breaks at a joint. Column 500
        // of board 2 wraps to (500 + 194) % 512 = 182.
        const float streak = grain[(static_cast<int>(uv.x * kWidth) + board * 97) % kWidth];
        return tones[plank * kLengths + board].Shaded(joint ? 0.88f : 1 + 0.018f * streak);
    };
    return GenerateTexture(kWidth, kHeight, paint, {.repeat = true});
}

/// A warm pool over the court, brightest before the hoop, that cools and fades toward the stands.
Color FloorLight(Vec3 point) {
    // `fromCourt` is 1 on an ellipse reaching 175 along x and 310 along z. The second, slightly
    // overbright pool is centred 20 units before the rim: full within 10 units, gone at 100.
    const Vec2 spot{point.x, point.z};
    const float fromCourt = glm::length((spot - kCourtCentre) / Vec2{175, 310});
    const float fromHoop = glm::distance(spot, {world::kRimCentre.x, world::kRimCentre.z - 20});
    const Color pool = Lerp(Color{1, 0.99f, 0.97f}, {0.6f, 0.57f, 0.68f}, SmoothStep(0.15f, 1.1f, fromCourt));
    return Lerp(pool, {1.06f, 1.04f, 1}, 1 - SmoothStep(10, 100, fromHoop));
}

/// A quiet pattern on the floor outside the apron.
Shape SurroundStars() {
    constexpr float kPitch = 26, kRadius = 5;
    // Half the court plus the apron and 7.5 units more, so a star of radius 5 cannot reach the
    // apron. Being outside on one axis is enough to be kept.
    const Vec2 clear = kCourtMax - kCourtCentre + kApronWidth + 1.5f * kRadius;
    const Shape big = Polygon(Star(5, kRadius, 0.44f * kRadius)), small = Disc(1.2f, 8);
    Shape stars;
    bool oddRow = false;
    for (float z = kFloorMinZ + kPitch / 2; z < kFloorMaxZ; z += kPitch, oddRow = !oddRow) {
        bool odd = oddRow;
        for (float x = kFloorMinX + kPitch / 2; x < kFloorMaxX; x += kPitch, odd = !odd) {
            const Vec2 out = glm::abs(Vec2{x, z} - kCourtCentre);
            if (out.x > clear.x || out.y > clear.y) stars.Add(Shape{odd ? small : big}.Move({x, z, 0}));
        }
    }
    // Until here the floor's z has been held in the shape's y; laying the shape down puts it back.
    return Laid(stars);
}

void AddFloor(Scenery& scenery) {
    constexpr float kCell = 22;
    Shape court = GroundSheet(kCourtMin, kCourtMax, kCell);
    // Texture coordinates follow position, so the planks keep their size whatever the cell size:
    // 75 units from the court's edge, u is 2, the start of the third picture.
    for (Vertex& vertex : court.vertices)
        vertex.uv = (Vec2{vertex.position.x, vertex.position.z} - kCourtMin) / kWoodTile;
    scenery.AddSolid(InLight(court, FloorLight), Wood(), Scenery::ground);

    // Each frame's hole is the outer edge of the piece within it, so wood, apron and surround meet
    // without overlapping. Move a shared edge in both calls.
    const Vec2 apronMin = kCourtMin - kApronWidth, apronMax = kCourtMax + kApronWidth;
    Shape around = GroundFrame(apronMin, apronMax, kCourtMin, kCourtMax, kCell).Paint(kApron);
    around.Add(GroundFrame({kFloorMinX, kFloorMinZ}, {kFloorMaxX, kFloorMaxZ}, apronMin, apronMax, kCell)
                   .Paint(kSurround));
    scenery.AddSolid(InLight(around, FloorLight), {}, Scenery::ground);

    scenery.AddPaint(InLight(SurroundStars().Paint(kWhite.WithAlpha(0.1f)), FloorLight));
    AddMarkings(scenery, {.lines = kWhite,
                          .key = Rgb(0x12b8c4, 0.92f),
                          .apronEdge = kGold,
                          .arc = Rgb(0xc8752e, 0.26f),
                          .light = FloorLight});
}

struct Rig {
    Shape girders, lamps, halos;
};

/// A lattice girder along x with lamps slung under it.
void AddTruss(Rig& rig, float z) {
    constexpr float kSize = 12;
    constexpr int kBays = 28;
    const float left = kFloorMinX - kStandsDepth, right = kFloorMaxX + kStandsDepth,
                bay = (right - left) / kBays;
    const Vec3 start{left, kTrussHeight, z}, ridge = kUp * kSize, side = kForward * (kSize / 2);
    // Three chords make a triangular section: a ridge 12 up and two feet 6 to either side.
    for (const Vec3& chord : {ridge, side, -side})
        rig.girders.Add(Beam(start + chord, start + chord + kRight * (right - left), Vec2{1.8f}));
    for (const Vec3& foot : {side, -side}) {
        const Shape strut =
            Quad(foot, ridge + kRight * (bay / 2), ridge + kRight * (bay / 2 + 1.6f), foot + kRight * 1.6f);
        // A strut and its mirror image meet in a V half a bay wide each way. Copies stand at bays
        // 1 to 27 of 28, so none sticks out beyond the chords.
        rig.girders.Add(
            Shape{strut}.MirrorX().AddBackFaces().Repeat(kBays - 1, kRight * bay).Move(start + kRight * bay));
    }
    // Seven lamps, two bays apart. `aim` looks up and away from the court, so the lamp's face, on
    // its local -z side, looks down at it; the disc and halo sit a little further out on that
    // side.
    for (int i = -3; i <= 3; ++i) {
        const Mat4 aim = Compose({kFloorCentre.x + i * 2 * bay, kTrussHeight - 4, z},
                                 LookRotation({i * 30.0f, kTrussHeight, z - kCourtCentre.y}));
        rig.girders.Add(Cylinder(4.2f, 8, 8).Turn(90, kRight).Apply(aim));
        rig.lamps.Add(Disc(3.6f, 12).Move({0, 0, -4.2f}).Apply(aim));
        rig.halos.Add(Quad(Vec2{30}).Move({0, 0, -5}).Apply(aim));
    }
}

/// A mast on the back wall with a bank of lamps turned to the court.
void AddFloodlight(Rig& rig, Vec3 foot) {
    const Vec3 head = foot + kUp * 62.0f;
    const Mat4 aim = Compose(head, LookRotation(head - kFloorCentre));
    rig.girders.Add(Beam(foot, head, Vec2{4})).Add(Box({52, 27, 4}).Move({0, 0, -3}).Apply(aim));
    // Two rows of four, at x -18, -6, 6 and 18, centred on the box. The box's front is at z -5, so
    // the lamps at -5.5 stand clear of it and the halo at -7 clear of them.
    rig.lamps.Add(
        Disc(4.8f, 10).Move({-18, -6, -5.5f}).Repeat(4, kRight * 12.0f).Repeat(2, kUp * 12.0f).Apply(aim));
    rig.halos.Add(Quad({130, 100}).Move({0, 0, -7}).Apply(aim));
}

void AddLightsAndScoreboards(Scenery& scenery) {
    Rig rig;
    Shape screens;
    for (const float z : kTrussZ) AddTruss(rig, z);
    for (const Side& side : Sides()) {
        for (const float along : {-0.62f, 0.62f}) {
            const Vec3 foot{along * (side.halfLength + kStandsDepth), kBackWallTop, kStandsDepth + 4};
            AddFloodlight(rig, side.middle + side.rotation * foot);
        }
        const Mat4 place =
            side.ToWorld() * Compose({0, kStandsHeight + kScoreboardSize.y / 2 + 4, kStandsDepth - 8});
        // The casing is 10 deep and moved back 5.5, which leaves its front half a unit behind the
        // screen.
        rig.girders.Add(BevelledBox({kScoreboardSize + 8.0f, 10}, 2).Move({0, 0, 5.5f}).Apply(place));
        screens.Add(Quad(kScoreboardSize).Apply(place));
    }

    const auto halo = [](Vec2 uv) {
        return kLamp.WithAlpha(0.7f * std::pow(1 - Clamp01(glm::length(uv * 2.0f - 1.0f)), 2.0f));
    };
    // The lamps join after the light is baked into the girders, so they keep their full colour.
    scenery.AddSolid(rig.girders.Paint(kGirder).BakeLight(scenery.lighting).Add(rig.lamps.Paint(kLamp)));
    scenery.AddSolid(screens, signs::Scoreboard());
    scenery.AddGlow(rig.halos, GenerateTexture(64, 64, halo));
}

/// The arena has no roof: above it is a city at dusk.
void AddNight(Scenery& scenery) {
    AddSky(scenery, {Rgb(0xf08a8a), Rgb(0xa8559e), Rgb(0x56399a), Rgb(0x282a78), Rgb(0x161c54)});
    AddSkyline(scenery, {.walls = {Rgb(0x2e2a70), Rgb(0x3a2f7e), Rgb(0x262868)},
                         .window = {1, 1, 0.6f},
                         .litShare = 0.35f,
                         .haze = kNightHaze});

    Random random{8};
    Shape lights = InSky(Disc(70, 32).Paint(kLamp), -52, 30);
    for (int i = 0; i < 220; ++i) {
        // Taking the arcsine of an even draw spreads the stars evenly over the sky's area instead
        // of crowding them overhead. The lowest are about 17 degrees up.
        const float elevation = Degrees(std::asin(random.Float(0.3f, 1)));
        lights.Add(InSky(Disc(random.Float(3, 6), 4).Paint(Lerp(kViolet, kWhite, random.Float(0.4f, 1))),
                         random.Float(0, 360), elevation));
    }
    scenery.AddSolid(lights, {}, Scenery::horizon);

    const Vec2 centre{kFloorCentre.x, kFloorCentre.z};
    // The ground begins where the stands end, and its colour is halfway to the haze 1300 units
    // from the floor's centre.
    const Shape outside =
        GroundFrame(centre - kSkyRadius, centre + kSkyRadius, Vec2{kFloorMinX, kFloorMinZ} - kStandsDepth,
                    Vec2{kFloorMaxX, kFloorMaxZ} + kStandsDepth, 600);
    scenery.AddSolid(Shape{outside}.Paint([](Vec3 point) {
        return Lerp(kNavy, kNightHaze, InverseLerp(600, 2000, Distance(point, kFloorCentre)));
    }),
                     {}, Scenery::sky);
}

}  // namespace

const Scenery& ArenaScenery() {
    static const Scenery arena = [] {
        Scenery scenery;
        // Set before the steps run, because baking the girders' light reads `scenery.lighting`.
        scenery.lighting.reflection = 0.3f;
        AddFloor(scenery);
        AddStands(scenery);
        AddLightsAndScoreboards(scenery);
        AddNight(scenery);
        return scenery;
    }();
    return arena;
}

}  // namespace content
