/*
 * Models the hoop from simple solids and assembles it as a chain of objects: base, goal arm at the
 * elbow, rim pivot, rim and net. Each part is modelled about its own object's origin, so turning
 * the arm or the pivot carries along what hangs on it. Meshes are shared between hoops. The
 * returned Hoop holds pointers into the scene, plus blocks that give rough boxes for the base,
 * post and arm.
 */
#include "content/arena/Hoop.h"

#include "content/arena/Backboard.h"
#include "content/arena/Effects.h"
#include "content/arena/Net.h"
#include "content/arena/Palette.h"
#include "engine/modelling/Primitives.h"

namespace content {
namespace {

using namespace palette;

constexpr Color kPadding = Rgb(0xffc62e);
constexpr Color kRimColor = Rgb(0xff5a1a);

// From the base's spot on the floor.
constexpr Vec3 kBaseSpot{world::kRimCentre.x, 0, world::kCourtMaxZ + 14};
constexpr Vec3 kBaseSize{12, 8.5f, 18};
constexpr Vec3 kPostFoot{0, 6, -3};
constexpr Vec3 kElbow{0, 27, -7};
constexpr Vec2 kPostSection{4.4f, 4.2f};

// From the elbow.
constexpr Vec3 kBoard = Hoop::kBoardCentre - kBaseSpot - kElbow;
// Measured from the elbow, because that is the goal arm's origin. Moving the base or the elbow
// changes these offsets and leaves the board and rim where they are in the world.
constexpr Vec3 kArmEnd = kBoard + Vec3{0, -3.9f, 1};
constexpr Vec2 kArmSection{2.2f, 2.4f};
// At the rim's height but on the board's face, so the rim tips about the joint where it is
// fastened.
constexpr Vec3 kPivot =
    Vec3{world::kRimCentre.x, world::kRimCentre.y, world::kBackboardZ} - kBaseSpot - kElbow;

Shape Stand() {
    Shape stand = RoundedBox(kBaseSize, 1.3f).Move(kUp * (kBaseSize.y / 2)).Paint(kPadding);
    stand.Add(
        BevelledBox({kBaseSize.x + 0.3f, 1.4f, kBaseSize.z + 0.3f}, 0.6f).Move(kUp * 0.7f).Paint(kNavy));

    const Shape badge =
        Disc(2.7f).Paint(kNavy).Add(Polygon(Star(5, 2.3f, 1)).Move({0, 0, -0.06f}).Paint(kWhite));
    stand.Add(Shape{badge}.Move({0, 4.8f, -kBaseSize.z / 2 - 0.06f}));
    // Half the base's width, not its depth: the quarter turn swings this badge from the front to a
    // side, and the mirror adds the other side.
    stand.Add(Shape{badge}.Move({0, 4.8f, -kBaseSize.x / 2 - 0.06f}).Turn(90, kUp).MirrorX());

    const auto up = [](float share) { return Lerp(kPostFoot, kElbow, share); };
    stand.Add(Beam(kPostFoot, up(0.8f), kPostSection, 0.6f).Paint(kPadding));
    for (const float share : {0.56f, 0.66f})
        stand.Add(Beam(up(share), up(share + 0.055f), kPostSection + 0.3f, 0.3f).Paint(kNavy));
    // The bare steel starts at 0.75 of the way up, inside the padding that ends at 0.8, so no gap
    // shows between them.
    stand.Add(Beam(up(0.75f), kElbow, {2.6f, 2.6f}, 0.4f).Paint(kSteel));
    stand.Add(Rod({1.6f, 8, 6.5f}, kElbow + Vec3{1.1f, -1, 1}, 0.45f).Paint(kSteel).MirrorX());
    return stand.ShadeByHeight(0, 7, 0.72f);
}

Shape BoardFrame() {
    const Vec2 half = Vec2{Hoop::kBoardSize} / 2.0f;
    Shape frame = Beam({-half.x, half.y, 0}, {half.x, half.y, 0}, {0.7f, 0.5f}, 0.15f).Paint(kSteel);
    frame.Add(
        BevelledBox({0.5f, 2 * half.y + 0.5f, 0.7f}, 0.15f).Move({half.x, 0, 0}).Paint(kSteel).MirrorX());

    // The pad runs 4 units up each side and along the bottom, open at the top.
    const float low = -half.y - 0.1f, high = low + 4;
    const std::vector<Vec3> pad{{-half.x, high, 0}, {-half.x, low, 0}, {half.x, low, 0}, {half.x, high, 0}};
    return frame.Add(Tube(RoundCorners(pad, 0.7f), 0.58f).Paint(kGold));
}

Shape Arm() {
    Shape arm = Beam({}, kArmEnd, kArmSection, 0.4f).Paint(kSteel);
    arm.Add(Beam(kArmEnd * 0.35f, kArmEnd * 0.85f, kArmSection + 0.7f, 0.7f).Paint(kPadding));
    arm.Add(Cylinder(2.2f, 3.4f, 16, 0.4f).Turn(90, kForward).Paint(kNavy));
    arm.Add(Cylinder(1.1f, 3.9f, 12, 0.2f).Turn(90, kForward).Paint(kOrange));
    arm.Add(BevelledBox({3.2f, 2.6f, 0.9f}, 0.25f).Move(kArmEnd - kForward * 0.3f).Paint(kNavy));

    // Lower corner of the board, 0.4 of its width from the middle and one thickness behind its
    // centre, where the brace ends.
    const Vec3 corner = kBoard + Hoop::kBoardSize * Vec3{0.4f, -0.5f, 1};
    arm.Add(Rod(kArmEnd * 0.6f, corner, 0.3f, 6).Paint(kSteel).MirrorX());
    return arm.Add(BoardFrame().Move(kBoard));
}

/// About the ring's centre.
Shape Rim() {
    // The board is 4 units from the ring's centre and the neck fills what the radius leaves, 1.4,
    // reaching from 2.6 to 4.
    const float board = world::kBackboardZ - world::kRimCentre.z;
    const float neck = board - world::kRimRadius;
    Shape rim = Torus(world::kRimRadius, Hoop::kRimTubeRadius, 32, 8);
    rim.Add(BevelledBox({1.7f, 0.4f, neck}, 0.12f).Move({0, 0, board - neck / 2}));
    rim.Add(BevelledBox({1.9f, 1.6f, 0.5f}, 0.15f).Move({0, -0.5f, board - 0.25f}));
    rim.Add(
        Rod({0.6f, -1.1f, board - 0.3f}, {world::kRimRadius * 0.8f, -0.1f, world::kRimRadius * 0.6f}, 0.1f, 5)
            .MirrorX());
    return rim.Paint(kRimColor);
}

HoopBlock BlockAlong(Object* parent, Vec3 from, Vec3 to, Vec2 section) {
    // The length goes into z, which the rotation turns along the line. The post, from (0, 6, -3)
    // to (0, 27, -7), becomes a box about 21.4 long centred at (0, 16.5, -5). The two ends must
    // differ, or there is no direction to look in.
    return {parent, (from + to) / 2.0f, {section, Distance(from, to)}, LookRotation(to - from)};
}

}  // namespace

Hoop BuildHoop(Scene& scene) {
    static const MeshPtr stand = Stand().ToMesh(), arm = Arm().ToMesh(), rim = Rim().ToMesh();
    static const MaterialPtr enamel = MakeMaterial({.gloss = 0.8f});

    Hoop hoop;
    hoop.root = &scene.Create("Hoop", kBaseSpot);
    hoop.root->Add<MeshRenderer>(stand);
    hoop.goalArm = &hoop.root->AddChild("Goal arm", kElbow);
    hoop.goalArm->Add<MeshRenderer>(arm);
    hoop.rimPivot = &hoop.goalArm->AddChild("Rim pivot", kPivot);
    // Comes to (0, 0, -4), which undoes the pivot's offset and puts the ring's centre at
    // `kRimCentre`. This relies on nothing above it being turned yet.
    hoop.rim = &hoop.rimPivot->AddChild("Rim", world::kRimCentre - hoop.rimPivot->Position());
    hoop.rim->Add<MeshRenderer>(rim, enamel);
    hoop.net = &hoop.rim->AddChild("Net");
    hoop.net->Add<Net>();
    // Has to follow the goal arm's creation, since it hangs both boards there and fills in the
    // board and shard fields.
    BuildBackboards(hoop);

    // Each block is in its parent's space: the first two stay with the base, while the third moves
    // with the arm.
    hoop.blocks = {{hoop.root, kUp * (kBaseSize.y / 2), kBaseSize},
                   BlockAlong(hoop.root, kPostFoot, kElbow, kPostSection),
                   BlockAlong(hoop.goalArm, {}, kArmEnd, kArmSection)};

    const Effect glass = BuildGlassBreak(scene);
    hoop.glassBreak = glass.root;
    hoop.glassBreakSystems = glass.systems;
    return hoop;
}

void LetNetFeel(const Hoop& hoop, Transform& ball) {
    // Works only on a hoop that already has its Net. The net keeps the address, so the ball has to
    // outlive the net's use of it.
    hoop.net->Get<Net>()->ball = &ball;
}

}  // namespace content
