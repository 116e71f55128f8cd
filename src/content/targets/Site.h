#pragma once

#include <string_view>

#include "content/arena/Palette.h"
#include "content/props/PropFactory.h"
#include "content/sound/SoundBank.h"
#include "engine/physics/Collider.h"

namespace game {
class ExplodingTarget;
class FlopCollider;
}  // namespace game

namespace content {

/// The scoring ids that the court gives out; the rules' own are in game/impacts/ScoringIds.h.
namespace ids {
inline constexpr int kBoards = 46, kFloorBurn = 47, kBeanBagBoard = 52, kBeanBagHole = 54, kBumper = 55,
                     kCheapSeats = 56, kGutter = 57, kFan = 58, kSkeetball = 60, kSpringboard = 61,
                     kBigScreen = 63, kCannonLoaded = 69, kStar = 70, kCentreCircle = 73, kHoopBase = 74,
                     kBaseline = 75, kSideline = 76, kFirstCorner = 77, kFirstFarCorner = 79, kFirstSpot = 81;
}  // namespace ids

/// Where one attraction is being built. All places are in the space of `root`.
struct Site {
    Court& court;
    Object& root;
    /// The objects that appear together with it.
    std::vector<Object*>& group;

    /// A child whose motion the replay shows.
    Object& AddMovingPart(std::string name, Vec3 place, Quat rotation = {}) const;
    /// A child with a trigger box, its first collider, centred on it.
    Object& AddZone(Vec3 centre, Vec3 size, Quat rotation = {}) const;
    FlopCollider& AddFlopZone(int id, Vec3 centre, Vec3 size, Quat rotation = {}) const;
    /// Hits on targets are not recorded, so the replay listens for the posed ragdoll.
    void AddReplaySound(SoundSet sounds, Vec3 centre, Vec3 size, bool cheered = false,
                        Quat rotation = {}) const;
    /// A hidden pad that kicks the ragdoll toward `goal`.
    ExplodingTarget& AddKicker(int id, Vec3 centre, Vec3 size, Vec3 goal, float power) const;
    void AddProp(PropType type, Vec3 place, float heading = 0) const;
    float Heading() const { return EulerAngles(root.Rotation()).y; }
};

/// Gives `object` an unmoving solid box, in a child of its own.
BoxCollider& AddSolid(Object& object, Vec3 centre, Vec3 size, Quat rotation = {});
/// Lets the solids below `object` move with it and report their contacts to it.
void CarrySolids(Object& object);

/// For what is too large, too thin or too high up for a shadow to be worth drawing.
void AddShadowless(Object& object, const MeshPtr& mesh);
/// Shows a level mesh as paint on the floor. Its later triangles cover its earlier ones.
void AddFloorPaint(Object& object, const MeshPtr& mesh);
/// A lit-up board, four times as wide as high, that reads from the front and from behind.
void AddSign(Object& object, std::string_view text, Color color, Vec3 centre, float width);

/// A candy-striped pole with a golden knob, standing on y = 0.
Shape StripedPole(float height, float radius, Color stripe);
/// Level arrowheads in a row from the origin along +z.
Shape Chevrons(int count, float width, float pitch);
/// Colours a round shape in wedges about the y axis.
Shape& PaintWedges(Shape& shape, int wedges, Color even, Color odd);

}  // namespace content
