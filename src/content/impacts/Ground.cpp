/*
 * Lays the invisible solids of a court and decides which layers meet. BuildGround sets the layer
 * table, then makes the floor, a trigger of the same shape, and one stadium object that holds the
 * stands or the fence as well as the land outside. Each ring is made of four boxes around the
 * floor's edge, and the floor's surface is height 0 throughout.
 */
#include "content/arena/Layout.h"
#include "content/impacts/Impacts.h"
#include "content/scenes/Court.h"
#include "engine/physics/Physics.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"

namespace content {
namespace {

using namespace layout;

/// Solids reach this far below the floor and behind the stands, so that nothing is ever pushed through one.
constexpr float kThickness = 20;
/// The land around the stands, for what is thrown out of the arena.
constexpr float kLandReach = 3000;
constexpr float kFenceThickness = 4;

constexpr Vec3 kFloorMin{kFloorMinX, -kThickness, kFloorMinZ};
constexpr Vec3 kFloorMax{kFloorMaxX, 0, kFloorMaxZ};

void SetLayerTable() {
    using namespace layers;
    // Athletes and balls name each other, so a change to that pair belongs in both rows. Balls do
    // not name other balls, and ragdolls name neither athletes nor balls.
    constexpr LayerMask kProps = MaskOf(kDefault, kStack);
    constexpr LayerMask kMovers = kProps | MaskOf(kAthlete, kBall, kRagdoll);
    constexpr LayerMask kPlaces = MaskOf(kScenery, kGroundCheck, kZone);

    SetLayersMet(kAthlete, kProps | kPlaces | MaskOf(kAthlete, kBall));
    SetLayersMet(kBall, kProps | kPlaces | MaskOf(kAthlete));
    SetLayersMet(kRagdoll, kProps | kPlaces | MaskOf(kRagdoll));
    for (const int place : {kScenery, kGroundCheck, kZone}) SetLayersMet(place, kMovers);
    SetLayersMet(kDebris, MaskOf(kScenery));
    SetLayersMet(kTouch, 0);
}

Object& CreateGround(Scene& scene, const char* tag, int layer) {
    Object& object = scene.Create(tag);
    object.tag = tag;
    object.layer = layer;
    return object;
}

BoxCollider& AddBlock(Object& object, Vec3 min, Vec3 max) {
    // A collider takes a size and a centre. The floor, from -20 to 0 in height, becomes 20 tall
    // around -10. Each part of min must be below that of max.
    return object.Add<BoxCollider>(max - min, (min + max) / 2.0f);
}

/// Four blocks that enclose the floor, from `near` to `far` beyond its edge and up to `top`.
void AddRing(Object& object, float near, float far, float top) {
    const Vec3 innerMin = kFloorMin - Vec3{near, 0, near}, outerMin = kFloorMin - Vec3{far, 0, far};
    const Vec3 innerMax = kFloorMax + Vec3{near, top, near}, outerMax = kFloorMax + Vec3{far, top, far};
    // The first pair runs the full depth and the second the full width, so they overlap at the
    // corners and leave no gap there.
    AddBlock(object, outerMin, {innerMin.x, top, outerMax.z});
    AddBlock(object, {innerMax.x, outerMin.y, outerMin.z}, outerMax);
    AddBlock(object, outerMin, {outerMax.x, top, innerMin.z});
    AddBlock(object, {outerMin.x, outerMin.y, innerMax.z}, outerMax);
}

void AddStands(Object& stadium) {
    for (int row = 0; row < kRows; ++row) {
        const float front = static_cast<float>(row) * kRowDepth;
        // Row 2 starts at 2 * kRowDepth and goes back by kThickness, whatever the depth of a row.
        // Neighbours join only while kRowDepth is no more than kThickness.
        AddRing(stadium, front, front + kThickness, RowHeight(row));
    }
    AddRing(stadium, kStandsDepth, kStandsDepth + kThickness, kBackWallTop);
}

}  // namespace

void BuildGround(Court& court) {
    SetLayerTable();

    court.impacts.floor = &CreateGround(court.scene, tags::kFloor, layers::kScenery);
    AddBlock(*court.impacts.floor, kFloorMin, kFloorMax);
    court.impacts.groundCheck = &CreateGround(court.scene, tags::kGroundCheck, layers::kGroundCheck);
    // A trigger reports what enters it without pushing it, so it can share the floor's space.
    AsTrigger(AddBlock(*court.impacts.groundCheck, kFloorMin, kFloorMax));

    Object& stadium = CreateGround(court.scene, tags::kStadium, layers::kScenery);
    if (court.venue == world::Venue::arena) {
        AddStands(stadium);
    } else {
        AddRing(stadium, 0, kFenceThickness, kParkFenceHeight);
    }
    // Level with the floor and starting at its edge, so it also runs beneath the stands. It
    // carries the stadium's tag, which tells a landing out here from one on the floor.
    AddRing(stadium, 0, kLandReach, 0);
}

}  // namespace content
