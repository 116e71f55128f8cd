/*
 * Stands a round target on an easel and wires it to the score, the recorder and the crowd. The
 * easel mesh, the painted face and the colliders all hang on one child object, whose origin is the
 * middle of the face. Meshes and picture are static, so they are made once and shared by later
 * boards. Collision uses plain boxes, and the painted radii have to agree with those that
 * `DartBoardStick` uses.
 */
#include "content/scenes/Court.h"
#include "content/targets/Attractions.h"
#include "engine/paint/Canvas.h"
#include "engine/render/Renderer.h"
#include "game/impacts/DartBoardStick.h"

namespace content {
namespace {

using namespace palette;

constexpr float kRadius = 66, kThickness = 6;
constexpr float kCentreHeight = kRadius + 6;
constexpr Color kCream = Rgb(0xfff1d0);

struct PaintedRing {
    float radius;  ///< Where `DartBoardStick` ends it.
    Color even, odd;
    const char* points;
};

// Widest first: a ring is painted as wedges down to the centre, so the next one has to cover its
// inside. The last one is taken for the bull.
constexpr PaintedRing kRings[] = {{58, kCream, kInk, "250"},
                                  {44, Rgb(0x1fb866), kRed, "500"},
                                  {25, kCream, kInk, "1500"},
                                  {10, kRed, kRed, "2000"}};

TexturePtr Face() {
    constexpr int kPixels = 512, kSectors = 20;
    constexpr float kSector = 360.0f / kSectors;
    Canvas canvas(kPixels, kPixels);
    canvas.Fill(kViolet);
    canvas.Translate(Vec2{kPixels / 2.0f});
    canvas.Scale(kPixels / (2 * kRadius));
    for (int sector = 0; sector < kSectors; ++sector) {
        canvas.Placed({}, sector * kSector, 1, [&] {
            canvas.Fill(Path::Circle({0, -61.8f}, 2.5f), kGold);
            canvas.Fill(Path::Circle({0, -61.8f}, 1.5f), kWhite);
            for (const PaintedRing& ring : kRings) {
                // A wedge spans 18 degrees plus 0.4 that overlaps its neighbour, so that no violet
                // shows at the seam.
                canvas.Fill(Path::Arc({}, ring.radius, -kSector / 2, kSector / 2 + 0.4f).LineTo({}).Close(),
                            sector % 2 ? ring.odd : ring.even);
            }
        });
    }
    const TextStyle style{.font = Font::heavy, .size = 7, .outline = 0.9f, .outlineColor = kInk};
    for (const PaintedRing& ring : kRings) canvas.Stroke(Path::Circle({}, ring.radius), kGold, 1.1f);
    for (const PaintedRing& ring : kRings) {
        // A label sits 8 inside its ring's edge: for 58 that is 50, between the edges at 44 and
        // 58.
        const bool bull = &ring == std::end(kRings) - 1;
        canvas.Text(ring.points, {0, bull ? 0 : ring.radius - 8}, style, kWhite);
    }
    return canvas.ToTexture();
}

/// The rim, the back and the legs, about the middle of the face.
Shape Easel() {
    Shape easel =
        Lathe({{kRadius - 0.5f, 0}, {kRadius + 0.5f, -1.5f}, {kRadius + 2.5f, 0}, {kRadius + 2, kThickness}},
              40, 90)
            .Paint(kGold);
    easel.Add(Lathe({{kRadius + 2, kThickness}, {0, kThickness}}, 40).Paint(kViolet)).Turn(90, kRight);
    Shape leg = Beam({20, -30, kThickness + 1}, {46, -kCentreHeight, kThickness + 1}, Vec2{5}).Paint(kRed);
    leg.Add(Block({12, 3, 20}, {46, -kCentreHeight, kThickness}, kGold, 0.8f));
    return easel.Add(leg.MirrorX());
}

}  // namespace

void BuildDartboard(const Site& site) {
    static const MeshPtr easel = Easel().ToMesh(), disc = Disc(kRadius, 40).ToMesh();
    static const MaterialPtr face = MakeMaterial({.texture = Face(), .shading = Shading::unlit});
    Object& board = site.root.AddChild("Dartboard", kUp * kCentreHeight);
    AddShadowless(board, easel);
    board.Add<MeshRenderer>(disc, face).castsShadow = false;

    // Six planks across each other make a twelve-sided disc.
    CarrySolids(board);
    // The width, 132 * tan(15°) or about 35.4, is the side of a twelve-sided figure around the
    // disc, so neighbouring planks meet at their corners without a gap.
    for (float turn = 0; turn < 180; turn += 30) {
        AddSolid(board, kForward * (kThickness / 2),
                 {2 * kRadius, 2 * kRadius * std::tan(Radians(15)), kThickness}, AngleAxis(turn, kForward));
    }
    AddSounds(board, SoundSet::dartboard);
    auto& stick = board.Add<DartBoardStick>();
    stick.crowdSoundController = site.court.crowdSound;
    stick.recorder = site.court.recorder;
    stick.score = site.court.score;
}

}  // namespace content
