/*
 * Builds two lanes that start with a kicker pad and send the ragdoll along +z, one into a set of
 * pins and the other at a croquet goal. Each has a flat floor painting and a standing frame, made
 * once as static meshes, while colliders, zones and props are added anew for each site. Picture
 * and collision are separate but share the constants below, so a change to a length or width has
 * to suit both.
 */
#include "content/arena/Scenery.h"
#include "content/targets/Attractions.h"
#include "engine/render/Renderer.h"
#include "game/impacts/CroquetGoal.h"
#include "game/impacts/ExplodingTargets.h"

namespace content {
namespace {

using namespace palette;

// Both begin with a pad, from z 0 to its length.
constexpr float kPadLength = 30;
constexpr float kPadPower = 100000;
/// It aims this far under the floor, or a ragdoll that lands on its feet would be lifted over the pins.
constexpr float kPadDip = 18;

constexpr float kLaneWidth = 28, kGutterWidth = 4, kLaneLength = 88;
// The pin set, the pocket, its blast and the pad's aim are all placed from this z.
constexpr float kHeadPin = 54;
constexpr float kPocketWidth = 12;
constexpr float kPocketPower = 26000, kPocketRadius = 36;
constexpr float kHoodHeight = 22, kHoodDepth = 14;

constexpr float kLawnWidth = 40, kLawnLength = 112;
constexpr float kGoalLine = 88, kGoalHeight = 26;

/// A strip of floor paint along z.
Shape Strip(float x, float width, float from, float to, Color color) {
    return Laid(Quad({width, to - from})).Move({x, 0, (from + to) / 2}).Paint(color);
}

// The red inset leaves a gold border 1.5 wide. Three chevrons of pitch 8 from z 3 end at 27,
// inside the pad's 30.
Shape PadPaint(float width) {
    Shape pad = Strip(0, width, 0, kPadLength, kGold).Add(Strip(0, width - 3, 1.5f, kPadLength - 1.5f, kRed));
    return pad.Add(Chevrons(3, width * 0.6f, 8).Move({0, 0, 3}));
}

// The trigger covers the whole pad and reaches 6 above the floor; `length` is the z of the kick's
// goal, not the size of the pad.
void AddPad(const Site& site, float width, float length) {
    site.AddKicker(0, {0, 3, kPadLength / 2}, {width, 6, kPadLength}, {0, -kPadDip, length}, kPadPower);
}

/// A ragdoll is too narrow to fell ten pins, so one that meets the head pin squarely sets off a blast.
void AddPocket(const Site& site) {
    // Only 12 of the lane's 28 count as a square hit. The blast sits 8 behind the head pin, at z
    // 62, among the pins.
    auto& pocket = site.AddZone({0, 6, kHeadPin}, {kPocketWidth, 12, 4}).Add<ExplosionOnCollision>();
    pocket.explosionPosition = &site.root.AddChild("Blast", {0, 0, kHeadPin + 8});
    pocket.power = kPocketPower;
    pocket.radius = kPocketRadius;
}

Shape LanePaint() {
    constexpr int kBoards = 9;
    constexpr float kBoard = kLaneWidth / kBoards, kAcross = kLaneWidth + 2 * kGutterWidth;
    Shape lane = Strip(0, kAcross, 0, kLaneLength, kInk);
    for (int i = 0; i < kBoards; ++i) {
        // Centres the boards on x 0: with nine of them, board 4 lies in the middle and board 0 at
        // about -12.4.
        const float x = (i - (kBoards - 1) / 2.0f) * kBoard;
        lane.Add(Strip(x, kBoard, kPadLength, kLaneLength, i % 2 ? Rgb(0xf0bf7a) : Rgb(0xffdca4)));
        // Arrows go on the five even boards and fall back toward the sides, from z 43 in the
        // middle to about 34 at the edge, which makes a V.
        if (i % 2 == 0)
            lane.Add(Laid(Polygon({{-1.1f, 0}, {1.1f, 0}, {0, 4}}))
                         .Move({x, 0, 43 - std::abs(x) * 0.7f})
                         .Paint(kRed));
    }
    return lane.Add(PadPaint(kAcross));
}

/// The rails beside the pins and the hood behind them.
Shape LaneFrame() {
    // Comes to 19, so a rail 2 wide runs from 18 to 20, just outside the gutter. The solids in
    // `BuildBowlingLane` use the same place.
    constexpr float kSide = kLaneWidth / 2 + kGutterWidth + 1;
    Shape frame =
        Block({2, 3, kLaneLength - kPadLength}, {kSide, 0, (kLaneLength + kPadLength) / 2}, kTeal, 0.6f);
    // Mirrored before the back wall is added, so that only the rail and the post are doubled.
    frame.Add(Block({2.2f, kHoodHeight, 2.2f}, {kSide, 0, kLaneLength - kHoodDepth}, kRed, 0.6f)).MirrorX();
    frame.Add(Block({2 * kSide, kHoodHeight, 2}, {0, 0, kLaneLength}, kNavy, 0));
    // The awning rises from 20 at its front edge to 26 at the back; the square root makes it climb
    // steeply first and then level off.
    Shape awning = Surface(10, 2, [](Vec2 uv) {
        return Vec3{(2 * uv.x - 1) * (kSide + 2), kHoodHeight - 2 + 6 * std::sqrt(uv.y),
                    kLaneLength + 1 - (1 - uv.y) * (kHoodDepth + 4)};
    });
    // The expression runs from 0 to 10 across the width, which gives one stripe to each of the ten
    // columns of the surface.
    awning.PaintFaces(
        [](Vec3 p) { return static_cast<int>((p.x / (kSide + 2) + 1) * 5) % 2 ? kWhite : kRed; });
    return frame.Add(awning.AddBackFaces());
}

Shape LawnPaint() {
    constexpr int kStripes = 8;
    // The 1.5 held back leaves the white base showing as a border at the far end, as wide as those
    // at the sides.
    constexpr float kStripe = (kLawnLength - kPadLength - 1.5f) / kStripes;
    Shape lawn = Strip(0, kLawnWidth, 0, kLawnLength, kWhite);
    for (int i = 0; i < kStripes; ++i) {
        const float from = kPadLength + i * kStripe;
        lawn.Add(Strip(0, kLawnWidth - 3, from, from + kStripe, i % 2 ? Rgb(0x3fbf58) : Rgb(0x5ad468)));
    }
    return lawn.Add(Strip(0, kLawnWidth, kGoalLine - 0.8f, kGoalLine + 0.8f, kWhite))
        .Add(PadPaint(kLawnWidth));
}

/// The goal's posts, and a giant mallet stood on its head beside one.
Shape LawnFrame() {
    // The poles stand 8 taller than the goal zone, with the sign between them.
    Shape frame =
        StripedPole(kGoalHeight + 8, 1, paint::kGreen).Move({kLawnWidth / 2 - 1, 0, kGoalLine}).MirrorX();
    Shape mallet = Rod({0, 3, -6}, {0, 3, 6}, 3, 10).Paint(paint::kWood);
    mallet.Add(Rod({0, 3, 3}, {0, 3, 4.6f}, 3.15f, 10).Paint(kBlue).MirrorZ());
    mallet.Add(Rod({0, 3, 0}, {0, 26, 0}, 0.7f, 6).Paint(paint::kWood))
        .Add(Rod({0, 20, 0}, {0, 27, 0}, 0.95f, 6).Paint(kBlue));
    return frame.Add(mallet.Move({4 - kLawnWidth / 2, 0, kLawnLength - 9}));
}

}  // namespace

void BuildBowlingLane(const Site& site) {
    static const MeshPtr paint = LanePaint().ToMesh(), frame = LaneFrame().ToMesh();
    constexpr float kAcross = kLaneWidth + 2 * kGutterWidth, kRun = kLaneLength - kPadLength;
    AddFloorPaint(site.root, paint);
    site.root.Add<MeshRenderer>(frame);
    AddSign(site.root, "BOWLING", kBlue, {0, kHoodHeight + 8, kLaneLength - 4}, kAcross + 4);

    AddSolid(site.root, {0, kHoodHeight / 2, kLaneLength + 1}, {kAcross + 4, kHoodHeight, 4});
    // Each side gets a low rail, a tall wall beside the pins and a gutter zone. The zone covers
    // only the outer half of the painted gutter, x 16 to 18, and reaches just 1 above the floor.
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(site.root, {side * (kAcross / 2 + 1), 1.5f, kPadLength + kRun / 2}, {2, 3, kRun});
        AddSolid(site.root, {side * (kAcross / 2 + 1), kHoodHeight / 2, kLaneLength - kHoodDepth / 2},
                 {2, kHoodHeight, kHoodDepth});
        site.AddFlopZone(ids::kGutter, {side * (kAcross / 2 - 1), 0, kPadLength + kRun / 2}, {2, 2, kRun});
    }
    AddPad(site, kAcross, kHeadPin + 12);
    AddPocket(site);
    // Pins are built in world space, not as children of the root, so place and heading are
    // converted first.
    site.group.push_back(
        &BuildPinSet(site.court, site.root.TransformPoint(kForward * kHeadPin), site.Heading()));
    site.AddReplaySound(SoundSet::pinProp, {0, 6, kHeadPin + 10}, {kLaneWidth - 6, 12, 18});
}

void BuildCroquetLawn(const Site& site) {
    static const MeshPtr paint = LawnPaint().ToMesh(), frame = LawnFrame().ToMesh();
    AddFloorPaint(site.root, paint);
    site.root.Add<MeshRenderer>(frame);
    AddSign(site.root, "CROQUET", paint::kGreen, {0, kGoalHeight + 3, kGoalLine}, kLawnWidth - 4);

    AddPad(site, kLawnWidth, kGoalLine);
    // A thin sheet across the goal line, as wide as the lawn and up to the goal's height.
    site.AddZone({0, kGoalHeight / 2, kGoalLine}, {kLawnWidth, kGoalHeight, 2}).Add<CroquetGoal>();
    site.AddProp(PropType::croquetBall, {0, 0, kPadLength + 10});
    site.AddProp(PropType::croquetHoop, {-9.5f, 0, kPadLength + 26});
    site.AddProp(PropType::croquetHoop, {9.5f, 0, kPadLength + 42});
    site.AddProp(PropType::croquetGoal, {0, 0, kLawnLength - 10});
}

}  // namespace content
