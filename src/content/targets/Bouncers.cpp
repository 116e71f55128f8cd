/*
 * Builds the things that throw the ragdoll on, in two ways. The bumper, the balloon and the fan
 * are exploding targets, which Arm gives their sounds, strength and centre; the springboards and
 * the big screen are kickers, which the site makes from a zone, a goal and a power. Recoil and
 * Rebound then read the state of the target they were given, so a builder has to make the target
 * first. Meshes are built at first use and shared by later copies.
 */
#include "content/arena/Scenery.h"
#include "content/targets/Attractions.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/common/Layers.h"
#include "game/impacts/CeilingFan.h"
#include "game/impacts/ExplodingTargets.h"
#include "game/impacts/RagdollHit.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"

namespace content {
namespace {

using namespace palette;

struct Blast {
    float power, radius;
};

constexpr Blast kBumperBlast{105000, 42};
constexpr Blast kBalloonBlast{95000, 50};
constexpr Blast kFanBlast{70000, 80};

struct Kick {
    float power;
    Vec3 goal;
};

constexpr Kick kSpringboardKick{150000, {0, 300, 440}};
constexpr Kick kSkyKick{250000, {0, 600, 600}};
constexpr Kick kBigScreenKick{105000, {0, 330, -560}};

constexpr float kBumperRadius = 10, kBumperHeight = 9;
constexpr float kBalloonRadius = 13;
constexpr float kFanRadius = 38;
constexpr Vec3 kSpringboardSize{28, 5, 36};

/// Makes its object jump and quiver when a target goes off.
class Recoil : public Component {
public:
    Recoil(const ExplodingTarget& target, Vec3 jump) : target_(target), jump_(jump) {}

    // The jump is measured from here, so the object has to be in its place before this component
    // is created.
    void OnCreate() override { rest_ = Owner().LocalPosition(); }
    void OnFrame() override {
        constexpr float kSeconds = 1.2f, kRadiansPerSecond = 20;
        // The target's `once` stays 0 until it goes off. The age is not set back, so there is one
        // recoil in the component's life, and none of it advances while a replay is watched.
        if (target_.once == 0 || age_ >= kSeconds || Recorder::Watching()) return;
        age_ += FrameTime();
        const float left = 1 - Clamp01(age_ / kSeconds);
        // Hops of about 0.31 seconds that die away with the square of the time left. The deck's
        // jump of 5 peaks near 3.8 in the first hop. The absolute value keeps the motion on one
        // side of rest, so a negative jump only sinks. In the last step `left` is 0, which puts
        // the object exactly back.
        Owner().SetLocalPosition(rest_ +
                                 jump_ * (left * left * std::abs(std::sin(age_ * kRadiansPerSecond / 2))));
    }

private:
    // Kept by reference, so the target has to live as long as this component. The builders put
    // both in one site.
    const ExplodingTarget& target_;
    Vec3 jump_, rest_;
    float age_ = 0;
};

/// A bumper goes off only once, but pays a little for each later knock.
class Rebound : public Component {
public:
    explicit Rebound(const ExplodingTarget& target) : target_(target) {}

    void OnCollisionEnter(Collider& other) override {
        constexpr float kKnockSeconds = 1;  // Limbs that land within this are one knock.
        if (!IsLiveRagdoll(other) || GameTime() < quietUntil_) return;
        // Zero means not yet knocked: the first knock is the one that sets the bumper off, and
        // only starts the quiet time. With knocks at 5.0, 5.4 and 6.2 seconds, the second is
        // ignored and the third pays, then silences the bumper until 7.2.
        if (quietUntil_ > 0) target_.score->Bouncer();
        quietUntil_ = GameTime() + kKnockSeconds;
    }

private:
    const ExplodingTarget& target_;
    float quietUntil_ = 0;
};

template <class Target>
Target& Arm(Object& object, int id, Blast blast, Object& centre, SoundSet sounds) {
    AddSounds(object, sounds);
    auto& target = object.Add<Target>();
    target.id = id;
    target.power = blast.power;
    target.radius = blast.radius;
    target.explosionPosition = &centre;
    return target;
}

/// Neighbours differ, and each keeps its colour from run to run.
const MaterialPtr& PartyColour(const Site& site) {
    static const std::array materials{MakeMaterial({.color = kRed, .gloss = 0.7f}),
                                      MakeMaterial({.color = kTeal, .gloss = 0.7f}),
                                      MakeMaterial({.color = Rgb(0xff5fc8), .gloss = 0.7f}),
                                      MakeMaterial({.color = kOrange, .gloss = 0.7f})};
    // The size of the site's group picks the colour, with no chance involved: 0 gives red, 1 teal,
    // and 4 red again. Building things in another order therefore recolours them.
    return materials[site.group.size() % materials.size()];
}

Shape BumperBody() {
    Shape body = Lathe({{kBumperRadius, 0}, {kBumperRadius - 0.6f, 1.6f}, {6.5f, 2.2f}}, 16).Paint(kGold);
    Shape drum = Lathe({{6.5f, 2}, {6.5f, kBumperHeight + 0.5f}, {0, kBumperHeight + 0.5f}}, 16);
    body.Add(PaintWedges(drum, 16, kWhite, kNavy));
    return body.Add(Torus(8, 1.3f, 16, 5).Move({0, 4.4f, 0}).Paint(kWhite));
}

Shape BumperCap() {
    Shape cap = Lathe({{0, 0}, {9.4f, 0}, {10.2f, 1.1f}, {9.2f, 2.6f}, {6.4f, 3.8f}}, 16, 70);
    Shape top = Laid(Disc(6.5f, 16)).Move({0, 3.8f, 0});
    top.Add(Laid(Polygon(Star(5, 5.6f, 2.5f))).Move({0, 4, 0}).Paint(kBlue));
    return cap.Add(top.Tint(0));
}

Shape BalloonSkin() {
    constexpr float r = kBalloonRadius;
    std::vector<Vec2> profile{
        {0, -1.42f * r}, {0.14f * r, -1.42f * r}, {0.06f * r, -1.26f * r}, {0.5f * r, -0.95f * r}};
    // Carries the profile on from the neck, bottom to top: from 30 degrees below the balloon's
    // middle up to its crown.
    for (const Vec2& point : Arc({}, r, -30, 90, 6)) profile.push_back(point);
    return Lathe(profile, 14, 80);
}

Shape SpringboardFrame() {
    const Vec3 half = kSpringboardSize / 2.0f;
    Shape frame = Block({kSpringboardSize.x, 1.4f, kSpringboardSize.z}, {}, kNavy, 0.4f);
    std::vector<Vec3> coil;
    // Twelve steps of 72 degrees make 2.4 turns, rising from 1.2 to 4.32, which meets the deck at
    // its resting height of 4.
    for (int i = 0; i <= 12; ++i) coil.push_back(AngleAxis(i * 72.0f, kUp) * Vec3{2.2f, 1.2f + i * 0.26f, 0});
    return frame.Add(
        Tube(coil, 0.45f, 3).Paint(kSteel).Move({half.x - 3, 0, half.z - 3}).MirrorX().MirrorZ());
}

Shape SpringboardDeck() {
    Shape deck = Block({kSpringboardSize.x, 1.6f, kSpringboardSize.z}, {}, kGold, 0.6f);
    deck.Add(Block({kSpringboardSize.x - 4, 1.7f, kSpringboardSize.z - 4}, {}, kRed, 0));
    return deck.Add(Chevrons(3, 16, 9).Move({0, 1.8f, -13.5f}));
}

Shape FanRotor() {
    Shape blade =
        Extrude(
            {{5, -2}, {14, -5}, {33, -6.5f}, {kFanRadius, -3}, {kFanRadius, 3}, {33, 6.5f}, {14, 5}, {5, 2}},
            0.8f)
            .Paint(kWhite);
    blade.Add(Box({5, 13, 1.1f}).Move({29, 0, 0}).Paint(kRed));
    // A turn of 90 would lay the blade flat; 78 leaves it pitched by 12 degrees. It has to come
    // before the copies are made, so that each is pitched about its own length.
    Shape rotor = blade.Turn(78, kRight).RepeatAround(5);
    rotor.Add(Lathe({{0, -2.5f}, {6, -2.5f}, {7.5f, 0}, {6, 3.5f}, {1.5f, 6}}, 12).Paint(kGold));
    return rotor.Add(Sphere(4.4f, 10).Move({0, -3.4f, 0}).Paint(Rgb(0xfff6dc)));
}

/// Stretches a thin rod from a point of the site to another.
void AddRod(const Site& site, Vec3 from, Vec3 to, float radius) {
    // One rod of unit length and radius serves for all: the scale below gives each its thickness
    // and length. The two ends must differ, since the direction comes from their difference.
    static const MeshPtr rod = Rod({}, kForward, 1, 4).Paint(kSteel).ToMesh();
    Object& object = site.root.AddChild("Rod", from, FromToRotation(kForward, to - from));
    object.SetLocalScale({radius, radius, Distance(from, to)});
    AddShadowless(object, rod);
}

void AddSpringboard(const Site& site, const Kick& kick) {
    static const MeshPtr frame = SpringboardFrame().ToMesh(), deck = SpringboardDeck().ToMesh();
    const Vec3 size = kSpringboardSize;
    site.root.Add<MeshRenderer>(frame);
    AddSolid(site.root, kUp * (size.y / 2), size);
    // The zone lies on top of the solid, from height 5 to 9, so a falling ragdoll enters it before
    // it lands. It is 1 narrower on each side, which keeps the edges out of it.
    const auto& kicker = site.AddKicker(ids::kSpringboard, kUp * (size.y + 2), {size.x - 2, 4, size.z - 2},
                                        kick.goal, kick.power);

    Object& top = site.AddMovingPart("Deck", kUp * (size.y - 1));
    AddShadowless(top, deck);
    top.Add<Recoil>(kicker, kUp * 5.0f);
}

}  // namespace

void BuildBumper(const Site& site) {
    static const MeshPtr body = BumperBody().ToMesh(), cap = BumperCap().ToMesh();
    Object& bumper = site.root;
    bumper.layer = layers::kScenery;
    bumper.Add<MeshRenderer>(body);
    bumper.Add<SphereCollider>(kBumperRadius + 1, kUp * 2.0f);
    // A blast from low down lifts the ragdoll; one from its own height would only skid it along the floor.
    const auto& target = Arm<ExplosionCollision>(bumper, ids::kBumper, kBumperBlast,
                                                 bumper.AddChild("Blast", kUp * -2.0f), SoundSet::bumper);
    bumper.Add<Rebound>(target);

    Object& top = site.AddMovingPart("Cap", kUp * (kBumperHeight - 1.5f));
    top.Add<MeshRenderer>(cap, PartyColour(site)).castsShadow = false;
    top.Add<Recoil>(target, kUp * -3.0f);
    site.AddReplaySound(SoundSet::bumper, kUp * 7.0f, {2 * kBumperRadius + 2, 15, 2 * kBumperRadius + 2});
}

void BuildBalloon(const Site& site) {
    static const MeshPtr skin = BalloonSkin().ToMesh();
    Object& balloon = site.root;
    balloon.layer = layers::kScenery;
    AsTrigger(balloon.Add<SphereCollider>(kBalloonRadius));
    const auto& target = Arm<ExplosionOnCollision>(balloon, scoring::kSoundingTrigger, kBalloonBlast, balloon,
                                                   SoundSet::bumper);

    Object& shown = site.AddMovingPart("Skin", {});
    shown.Add<MeshRenderer>(skin, PartyColour(site)).castsShadow = false;
    shown.Add<Recoil>(target, kUp * -9.0f);
    // Reaches down by the balloon's own height, so it ends at y 0. It hangs on the site and not on
    // the skin, and stays put when the skin recoils.
    AddRod(site, {}, kUp * -balloon.Position().y, 0.22f);
    site.AddReplaySound(SoundSet::bumper, {}, Vec3{1.8f * kBalloonRadius});
}

void BuildSpringboard(const Site& site) {
    AddSpringboard(site, kSpringboardKick);
}

void BuildSkySpringboard(const Site& site) {
    AddSpringboard(site, kSkyKick);
}

void BuildCeilingFan(const Site& site) {
    static const MeshPtr blades = FanRotor().ToMesh();
    Object& rotor = site.root.AddChild("Rotor");
    AddShadowless(rotor, blades);
    rotor.Add<CeilingFan>().fan = &rotor;

    // The solid stands still, since the blades only turn while they are seen.
    Object& hub = site.root.AddChild("Hub");
    CarrySolids(hub);
    // Three crossed boxes of 66.5 by 38 make nearly a regular hexagon, whose corners are about
    // 38.3 from the axle, just at the blades' tips.
    for (const float turn : {0.0f, 60.0f, 120.0f})
        AddSolid(hub, {}, {1.75f * kFanRadius, 3, kFanRadius}, AngleAxis(turn, kUp));
    Arm<ExplosionCollision>(hub, ids::kFan, kFanBlast, hub, SoundSet::blast);
    site.AddReplaySound(SoundSet::blast, {}, {1.8f * kFanRadius, 6, 1.8f * kFanRadius}, true);

    // The trusses are placed in the arena's coordinates and rods in the site's, so the hub's own
    // height, and below its z, are subtracted.
    const Vec3 hook = kUp * (layout::kTrussHeight - hub.Position().y);
    AddRod(site, {}, hook, 0.9f);
    for (const float z : layout::kTrussZ) AddRod(site, hook, hook + kForward * (z - hub.Position().z), 0.6f);
}

void BuildBigScreen(const Site& site) {
    // The zone spans z -3 to 3 and the solid 1 to 11, so a ragdoll that arrives along +z is in the
    // zone 4 units before it strikes the screen.
    site.AddKicker(ids::kBigScreen, {}, {layout::kScoreboardSize, 6}, kBigScreenKick.goal,
                   kBigScreenKick.power);
    AddSolid(site.root, kForward * 6.0f, {layout::kScoreboardSize, 10});
}

}  // namespace content
