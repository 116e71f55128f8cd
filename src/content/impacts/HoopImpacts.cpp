#include "content/arena/Layout.h"
#include "content/impacts/Impacts.h"
#include "content/impacts/Shards.h"
#include "content/scenes/Court.h"
#include "content/sound/SoundBank.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/impacts/CheckIfBasketMade.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/Rim.h"
#include "game/impacts/TripZone.h"

namespace content {
namespace {

constexpr int kRingSegments = 10;
/// What a hand must meet to take the rim: the ring and a hand's breadth around it.
constexpr Vec3 kRimReach{2 * world::kRimRadius + 1, 1.6f, 2 * world::kRimRadius + 1};

// Inside the hoop, by depth below the ring. A ball held over the ring for the dunk reaches neither of the
// last two.
constexpr Vec3 kMouthSize{3, 0.5f, 3};
constexpr Vec3 kCheckSize{2.4f, 0.4f, 2.4f};
constexpr float kCheckDepth = 2.4f;
constexpr Vec3 kHollowSize{1.4f, 1, 1.4f};
constexpr float kHollowDepth = 4;

/// Added behind the glass, which is too thin to stop what a blast throws.
constexpr float kBoardBacking = 0.8f;
/// The board's trigger stands this far proud of it, or the solid would keep the ragdoll out of it.
constexpr float kBoardTriggerLead = 0.2f;

/// Under the board, behind the point under the rim where a run ends by itself, with a stride to spare: it
/// fells a runner who goes on past that point. Too low for an athlete who is already in the air.
constexpr Vec3 kTripZoneCentre{world::kRimCentre.x, 4, world::kRimCentre.z + 10.5f};
constexpr Vec3 kTripZoneSize{22, 8, 11};

/// Inside the wall of the stands, or the fence: a run that the rim line swings out as far as that trips on
/// it instead of running up the seats.
constexpr float kWallTripDepth = 8;

constexpr float kBallMass = 0.1f;
constexpr float kBallBounciness = 0.75f;
/// With this much, even a ball dropped from height 75 makes its third bounce before the safety timer ends.
constexpr float kBallDrag = 0.15f;
constexpr float kBallRollingDrag = 0.5f;

Object& AddPiece(Object& parent, const char* name, int layer, Vec3 position = {}, Quat rotation = {}) {
    Object& piece = parent.AddChild(name, position, rotation);
    piece.layer = layer;
    return piece;
}

BoxCollider& AddZone(Object& parent, const char* name, Vec3 size, Vec3 position = {}) {
    return AsTrigger(AddPiece(parent, name, layers::kZone, position).Add<BoxCollider>(size));
}

void BuildRim(const Hoop& hoop, Impacts& impacts) {
    Object& ring = AddPiece(*hoop.rim, "Ring", layers::kScenery);
    ring.tag = tags::kRim;
    const float length = 2 * kPi * world::kRimRadius / kRingSegments + 2 * Hoop::kRimTubeRadius;
    for (int i = 0; i < kRingSegments; ++i) {
        const Quat turn = AngleAxis(360.0f * static_cast<float>(i) / kRingSegments, kUp);
        ring.Add<CapsuleCollider>(Hoop::kRimTubeRadius, length, turn * kForward * world::kRimRadius,
                                  turn * kRight);
    }

    impacts.rimColl = &AddZone(*hoop.rim, "Rim reach", kRimReach);
    impacts.rimColl->Owner().tag = tags::kRim;
    impacts.rimSound = &hoop.rimPivot->Add<RimSoundCheck>();
    impacts.rimSound->pivot = hoop.rimPivot;
}

void BuildBasket(const Hoop& hoop, Impacts& impacts) {
    BoxCollider& mouth = AddZone(*hoop.rim, "Hoop mouth", kMouthSize);
    impacts.hoopCollider = &mouth.Owner().Add<HoopCollider>();
    impacts.hoopCollider->coll = &mouth;

    BoxCollider& check = AddZone(*hoop.rim, "Basket check", kCheckSize, -kUp * kCheckDepth);
    AddSounds(check.Owner(), SoundSet::net);
    impacts.basketCheck = &check.Owner().Add<CheckIfBasketMade>();
    impacts.scoreCheckCollider = impacts.basketCheck->coll = &check;

    AddZone(*hoop.rim, "Hoop hollow", kHollowSize, -kUp * kHollowDepth).Owner().Add<HoopHollowCol>();
}

void BuildBoard(const Hoop& hoop, Impacts& impacts) {
    AddPiece(*hoop.board, "Board solid", layers::kScenery, kForward * (kBoardBacking / 2))
        .Add<BoxCollider>(Hoop::kBoardSize + kForward * kBoardBacking);
    // A ridge along the top: a ball that came to rest there would never end the run.
    const float depth = Hoop::kBoardSize.z + kBoardBacking, side = depth / std::sqrt(2.0f);
    Object& ridge = AddPiece(*hoop.board, "Board ridge", layers::kScenery,
                             {0, Hoop::kBoardSize.y / 2, kBoardBacking / 2});
    ridge.SetLocalRotation(Euler(45, 0, 0));
    ridge.Add<BoxCollider>(Vec3{Hoop::kBoardSize.x, side, side});
    Object& trigger = AddZone(*hoop.board, "Board trigger", Hoop::kBoardSize + 2 * kBoardTriggerLead).Owner();
    AddSounds(trigger, SoundSet::backboard);
    trigger.Add<BackBoardColl>();
    impacts.boardTrigger = &trigger;
}

TripZone& AddTripZone(Scene& scene, const char* name, Vec3 centre, Vec3 size) {
    Object& zone = scene.Create(name, centre);
    zone.layer = layers::kZone;
    AsTrigger(zone.Add<BoxCollider>(size));
    return zone.Add<TripZone>();
}

void BuildTripZones(Scene& scene, Impacts& impacts) {
    impacts.tripZone = &AddTripZone(scene, "Trip zone", kTripZoneCentre, kTripZoneSize);
    impacts.tripZoneCollider = impacts.tripZone->Owner().Get<BoxCollider>();

    using namespace layout;
    const float height = kTripZoneSize.y, inset = kWallTripDepth / 2;
    const Vec3 across{kWallTripDepth, height, kFloorMaxZ - kFloorMinZ};
    const Vec3 along{kFloorMaxX - kFloorMinX, height, kWallTripDepth};
    const float y = height / 2;
    impacts.wallTrips = {
        &AddTripZone(scene, "Trip zone, left wall", {kFloorMinX + inset, y, kFloorCentre.z}, across),
        &AddTripZone(scene, "Trip zone, right wall", {kFloorMaxX - inset, y, kFloorCentre.z}, across),
        &AddTripZone(scene, "Trip zone, near wall", {kFloorCentre.x, y, kFloorMinZ + inset}, along),
        &AddTripZone(scene, "Trip zone, far wall", {kFloorCentre.x, y, kFloorMaxZ - inset}, along),
    };
}

}  // namespace

void BuildHoopImpacts(Court& court) {
    for (const HoopBlock& block : court.hoop.blocks) {
        AddPiece(*block.parent, "Hoop block", layers::kScenery, block.localCentre, block.localRotation)
            .Add<BoxCollider>(block.size);
    }
    BuildRim(court.hoop, court.impacts);
    BuildBasket(court.hoop, court.impacts);
    BuildBoard(court.hoop, court.impacts);
    court.recordedBoardParts.push_back(court.hoop.goalArm);
    BuildShards(court);
    BuildTripZones(court.scene, court.impacts);
}

Collider& AddBallSolid(RigidBody& body, float radius) {
    // On an object of its own, since the ball's has other sounds.
    Object& shell = AddPiece(body.Owner(), "Ball solid", layers::kBall);
    shell.tag = tags::kBall;
    AddSounds(shell, SoundSet::rim);
    shell.Add<RimSoundColl>();

    Collider& solid = shell.Add<SphereCollider>(radius);
    solid.bounciness = kBallBounciness;
    body.SetMass(kBallMass);
    body.drag = kBallDrag;
    body.angularDrag = kBallRollingDrag;
    return solid;
}

}  // namespace content
