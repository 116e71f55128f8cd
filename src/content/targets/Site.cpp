/*
 * Supplies the parts that attractions are put together from: trigger zones, kickers, replay
 * sounds, props, solids, signs and painted shapes. Zones are children of the site's root and take
 * places in its space, while props are built in world space and listed in the site's group.
 * `AddZone` is the base of the flop, sound and kicker zones, which add their own components to its
 * box. Materials for signs and floor paint are kept in statics and shared.
 */
#include "content/targets/Site.h"

#include "content/arena/Scenery.h"
#include "content/scenes/Court.h"
#include "engine/paint/Canvas.h"
#include "engine/render/Renderer.h"
#include "game/common/Bodies.h"
#include "game/common/Layers.h"
#include "game/impacts/ExplodingTargets.h"
#include "game/impacts/FlopCollider.h"
#include "game/impacts/RagdollHit.h"
#include "game/impacts/RagdollScript.h"
#include "game/replay/ReplayTriggers.h"

namespace content {
namespace {

using namespace palette;

/// A kicker's blast is a small one close behind the ragdoll, which spares the neighbouring attractions.
constexpr int kKickDistance = 24;
constexpr float kKickRadius = 60;

/// Stops the ragdoll dead just before a kicker goes off, so that the kick alone decides where it flies.
class Brake : public Component {
public:
    const ExplodingTarget* kicker = nullptr;
    const RagdollScript* ragdoll = nullptr;
    REQUIRED_REFERENCES(kicker, ragdoll)

    void OnTriggerEnter(Collider& other) override {
        // Only the live ragdoll counts, and only while the kicker's `once` is still 0; otherwise
        // limbs that enter later would stop a flight already begun.
        if (kicker->once != 0 || !IsLiveRagdoll(other)) return;
        // All the bodies are stopped, not just the one that touched, or the rest would drag it
        // along.
        for (RigidBody* body : ragdoll->rbs) body->SetVelocity({});
    }
};

MaterialPtr SignMaterial(std::string_view text, Color color) {
    // Four to one, like the board in `AddSign`, so the text is not stretched.
    constexpr Rect kFace{0, 0, 384, 96};
    Canvas canvas(kFace.width, kFace.height);
    canvas.Fill(kGold);
    canvas.Fill(Path::Box(kFace.Inset(14), 8), Brush::Down(kFace, color.Shaded(1.1f), color.Shaded(0.75f)));
    for (float x = 12; x < kFace.width; x += 24) {
        for (const float y : {7.0f, kFace.height - 7}) canvas.Fill(Path::Circle({x, y}, 4.5f), kWhite);
    }
    TextStyle style{.font = Font::heavy, .size = 56, .tracking = 0.05f, .outline = 3, .outlineColor = kInk};
    // Shrinks long text to 84% of the width and never enlarges short text: at a width of 400 the
    // size drops from 56 to about 45.
    style.size *= std::min(1.0f, 0.84f * kFace.width / TextWidth(text, style));
    canvas.Text(text, kFace.Centre(), style, kWhite);
    return MakeMaterial({.texture = canvas.ToTexture(), .shading = Shading::unlit});
}

}  // namespace

// The court keeps a pointer to the part, so the part has to live as long as that list is used.
Object& Site::AddMovingPart(std::string name, Vec3 place, Quat rotation) const {
    Object& part = root.AddChild(std::move(name), place, rotation);
    court.recordedProps.push_back(&part);
    return part;
}

Object& Site::AddZone(Vec3 centre, Vec3 size, Quat rotation) const {
    Object& zone = root.AddChild("Zone", centre, rotation);
    zone.layer = layers::kScenery;  // Touches pass through it.
    AsTrigger(zone.Add<BoxCollider>(size));
    return zone;
}

FlopCollider& Site::AddFlopZone(int id, Vec3 centre, Vec3 size, Quat rotation) const {
    Object& zone = AddZone(centre, size, rotation);
    auto& flop = zone.Add<FlopCollider>();
    flop.myCollider = zone.Get<BoxCollider>();
    flop.flopID = id;
    return flop;
}

// Makes a zone of its own, apart from the one that scores or kicks. Without `cheered` the sound
// keeps its default id.
void Site::AddReplaySound(SoundSet sounds, Vec3 centre, Vec3 size, bool cheered, Quat rotation) const {
    Object& zone = AddZone(centre, size, rotation);
    AddSounds(zone, sounds);
    auto& sound = zone.Add<ImpactSoundsReplay>();
    sound.recorder = court.recorder;
    if (cheered) sound.id = ImpactSoundsReplay::kCheeringId;
}

ExplodingTarget& Site::AddKicker(int id, Vec3 centre, Vec3 size, Vec3 goal, float power) const {
    Object& zone = AddZone(centre, size);
    AddSounds(zone, SoundSet::bumper);
    // The brake has to act before the kicker and so is added first; after it, it would wipe out
    // the kick.
    auto& brake = zone.Add<Brake>();
    auto& kicker = zone.Add<ExplosionCollisionTowardsTarget>();
    brake.kicker = &kicker;
    brake.ragdoll = court.ragdoll;
    kicker.id = id;
    kicker.col = zone.Get<BoxCollider>();
    // A child of the root, not of the zone, so `goal` is in site space.
    kicker.goal = &root.AddChild("Goal", goal);
    kicker.explosionPosition = &root.AddChild("Blast");
    kicker.extra = kKickDistance;
    kicker.radius = kKickRadius;
    kicker.power = power;
    AddReplaySound(SoundSet::bumper, centre, size);
    return kicker;
}

// `place` and `heading` are relative to the site and are converted to the world here.
void Site::AddProp(PropType type, Vec3 place, float heading) const {
    group.push_back(&BuildProp(court, type, root.TransformPoint(place), Heading() + heading));
}

BoxCollider& AddSolid(Object& object, Vec3 centre, Vec3 size, Quat rotation) {
    Object& solid = object.AddChild("Solid", centre, rotation);
    solid.layer = layers::kScenery;
    return solid.Add<BoxCollider>(size);
}

// The frozen body lets the object's solids act as one that does not move.
void CarrySolids(Object& object) {
    Freeze(object.Add<RigidBody>());
}

void AddShadowless(Object& object, const MeshPtr& mesh) {
    object.Add<MeshRenderer>(mesh).castsShadow = false;
}

void AddFloorPaint(Object& object, const MeshPtr& mesh) {
    static const MaterialPtr paint = MakeMaterial({.shading = Shading::unlit, .decal = true});
    object.Add<MeshRenderer>(mesh, paint).castsShadow = false;
}

void AddSign(Object& object, std::string_view text, Color color, Vec3 centre, float width) {
    // Two faces back to back, each set slightly off the middle so that they do not coincide. The
    // board is 1 wide and is scaled to the sign's width.
    static const MeshPtr board = Quad({1, 0.25f}).Move({0, 0, -0.004f}).RepeatAround(2).ToMesh();
    // Kept by text alone, so a text keeps the colour of its first sign. `std::less<>` allows a
    // lookup by `string_view` without building a string.
    static std::map<std::string, MaterialPtr, std::less<>> faces;
    auto face = faces.find(text);
    if (face == faces.end()) face = faces.emplace(text, SignMaterial(text, color)).first;

    Object& sign = object.AddChild("Sign", centre);
    sign.SetLocalScale(Vec3{width});
    sign.Add<MeshRenderer>(board, face->second).castsShadow = false;
}

Shape StripedPole(float height, float radius, Color stripe) {
    constexpr int kStripes = 7;
    std::vector<Vec2> profile;
    // Puts an edge at each change of stripe, so that a face lies within a single colour.
    for (int i = 0; i <= kStripes; ++i) profile.emplace_back(radius, height * i / kStripes);
    Shape pole = Lathe(profile, 5, 90).PaintFaces([&](Vec3 p) {
        return static_cast<int>(p.y / height * kStripes) % 2 ? kWhite : stripe;
    });
    return pole.Add(Sphere(1.8f * radius, 6).Move(kUp * (height + radius)).Paint(kGold));
}

Shape Chevrons(int count, float width, float pitch) {
    const float side = width / 2, depth = pitch / 2;
    // Each arrow is half a pitch thick, which leaves gaps as wide as the arrows.
    return Laid(Polygon({{-side, 0}, {0, depth}, {side, 0}, {side, depth}, {0, pitch}, {-side, depth}}))
        .Repeat(count, kForward * pitch);
}

Shape& PaintWedges(Shape& shape, int wedges, Color even, Color odd) {
    return shape.PaintFaces([&](Vec3 p) {
        // Adding 1 keeps the value positive, so the cast rounds the same way all round. `wedges`
        // should be even, or the colours do not alternate across the seam: 8 gives numbers 4 to
        // 11.
        return static_cast<int>((std::atan2(p.z, p.x) / (2 * kPi) + 1) * wedges) % 2 ? odd : even;
    });
}

}  // namespace content
