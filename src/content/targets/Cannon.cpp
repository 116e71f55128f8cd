/*
 * Builds a cannon whose barrel is drawn as one mesh but collides as rings of flat planks closed by
 * a block at the breech. Mesh, solids, trigger and charge all hang on the barrel and share its
 * pitch, with z as the distance from the axle toward the mouth. CanonShoot sits on the trigger in
 * the bore, and MuzzleFlash follows it by asking each frame whether the shot is still heard.
 */
#include "content/scenes/Court.h"
#include "content/targets/Attractions.h"
#include "engine/render/Renderer.h"
#include "game/common/Layers.h"
#include "game/impacts/CanonShoot.h"

namespace content {
namespace {

using namespace palette;

constexpr float kAxleHeight = 17;
constexpr float kRestingPitch = -68;  ///< Its mouth meets a falling ragdoll head on.

// The barrel's inside, from its axle along its length. The mouth flares to make a funnel.
constexpr float kBreech = -9, kThroat = 14, kMouth = 30;
constexpr float kBore = 8.5f, kMouthRadius = 20;
constexpr float kWall = 2;
/// The blast is this far behind the axle, which leaves it the strength to cross the arena.
constexpr float kChargeDistance = 38;
constexpr float kFlashScale = 1.8f;

/// Shows fire and smoke at the mouth for as long as the shot is heard.
class MuzzleFlash : public Component {
public:
    const CanonShoot* cannon = nullptr;
    Object* effect = nullptr;
    REQUIRED_REFERENCES(cannon, effect)

    void OnFrame() override {
        constexpr int kShotSound = 1;
        // Source 1 of the cannon's set is the shot and 0 the fuse, so the order in the sound bank
        // matters here: swapped, the fire would show while the fuse burns.
        const bool firing = cannon->sounds.IsPlaying(kShotSound);
        if (firing) effect->SetPosition(cannon->canon->TransformPoint(kForward * kMouth));
        effect->SetActive(firing);
    }
};

Shape Barrel() {
    constexpr float kOuter = kBore + kWall;
    constexpr int kSides = 16;
    Shape barrel = Lathe({{0, kBreech - 6},
                          {7, kBreech - 4.5f},
                          {kOuter + 1, kBreech + 1},
                          {kOuter + 1, 2},
                          {kOuter, kThroat}},
                         kSides, 70)
                       .Paint(kRed);
    Shape flare =
        Lathe({{kOuter, kThroat}, {kOuter + 3.6f, kThroat + 8}, {kMouthRadius + kWall, kMouth}}, kSides);
    barrel.Add(PaintWedges(flare, kSides, kWhite, kRed));
    // The inside is listed from mouth to breech, opposite to the outside, so that its faces look
    // inward.
    barrel.Add(Lathe({{kMouthRadius, kMouth}, {kBore, kThroat}, {kBore, kBreech}, {0, kBreech}}, kSides)
                   .Paint(kBlue)
                   .ShadeByHeight(kThroat - 6, kMouth, 0.2f));
    for (const Vec2& band :
         {Vec2{kMouthRadius + 1, kMouth}, {kOuter + 0.2f, kThroat}, {kOuter + 0.8f, kBreech + 2}})
        barrel.Add(Torus(band.x, 1.4f, kSides, 4).Move(kUp * band.y).Paint(kGold));
    // Everything above is modelled upright, with y as the distance from the axle; this lays it
    // along z. The fuse is added afterwards because its points are already in the turned frame.
    barrel.Turn(90, kRight);
    return barrel.Add(Tube({{0, 9, -9}, {0, 14, -11}, {1.5f, 16, -15}, {0, 19, -17}}, 0.6f, 4).Paint(kWhite));
}

Shape Carriage() {
    constexpr float kWheel = 12.5f;
    Shape wheel = Cylinder(kWheel, 2.4f, 14).Paint(kGold);
    Shape face = Lathe({{kWheel - 2, 1.4f}, {0, 2.2f}}, 14);
    wheel.Add(PaintWedges(face, 14, kBlue, kWhite)).Add(Sphere(2.6f, 6).Move({0, 1.8f, 0}).Paint(kRed));
    // The turn points the painted face outward along +x, and lifting the wheel by its radius sets
    // the rim on the ground.
    Shape carriage = wheel.Turn(-90, kForward).Move({15.5f, kWheel, 0});
    carriage.Add(Extrude({{-20, 0}, {10, 0}, {5, kAxleHeight + 3}, {-5, kAxleHeight + 3}}, 2.4f)
                     .Turn(-90, kUp)
                     .Move({13, 0, 0})
                     .Paint(kNavy));
    return carriage.MirrorX();
}

/// A ring of planks along z, whose inner faces run from one (radius, z) to another.
void AddStaves(Object& barrel, Vec2 from, Vec2 to) {
    constexpr int kStaves = 8;
    constexpr float kThickness = 4, kSlipperiness = 0.05f;
    const Vec3 along{0, to.x - from.x, to.y - from.y};
    const Quat slope = LookRotation(along);
    // The plank's centre is half its thickness outside the line between the two ends, so that its
    // inner face lies on that line and the bore keeps its full width.
    const Vec3 middle = Vec3{0, from.x, from.y} + along / 2.0f + slope * kUp * (kThickness / 2);
    for (int i = 0; i < kStaves; ++i) {
        const Quat around = AngleAxis(360.0f * i / kStaves, kForward);
        // Eight planks around radius r close up at a width of 0.83 r, so 0.85 overlaps slightly
        // and leaves no gap for a limb. The wider end sets the width: 17 at the mouth.
        AddSolid(barrel, around * middle, {0.85f * to.x, kThickness, Length(along)}, around * slope)
            .friction = kSlipperiness;
    }
}

/// A cannon in the stands is given a level deck.
void AddDeck(const Site& site) {
    constexpr Vec3 kSize{40, 30, 40};
    static const MeshPtr deck = [&] {
        Shape drum = Cylinder(kSize.x * 0.6f, kSize.y, 16).Move(kUp * (-kSize.y / 2 - 0.5f));
        return PaintWedges(drum, 16, kWhite, kRed)
            .Add(Cylinder(kSize.x * 0.63f, 2, 16).Move(-kUp).Paint(kGold))
            .ToMesh();
    }();
    AddShadowless(site.root, deck);
    // Its top is at the site's height, level with the gold lid, so the wheels stand on it.
    AddSolid(site.root, kUp * (-kSize.y / 2), kSize);
}

}  // namespace

void BuildCannon(const Site& site) {
    static const MeshPtr barrelMesh = Barrel().ToMesh(), carriageMesh = Carriage().ToMesh();
    site.root.Add<MeshRenderer>(carriageMesh);
    if (site.root.Position().y > 0) AddDeck(site);

    Object& barrel = site.AddMovingPart("Barrel", kUp * kAxleHeight, Euler(kRestingPitch, 0, 0));
    AddShadowless(barrel, barrelMesh);
    CarrySolids(barrel);
    AddStaves(barrel, {kBore, kBreech}, {kBore, kThroat});
    AddStaves(barrel, {kBore, kThroat}, {kMouthRadius, kMouth});
    // Fills z -15 to -9, so its front face closes the bore at the breech.
    AddSolid(barrel, kForward * (kBreech - 3), {2 * kBore, 2 * kBore, 6});

    Object& chamber = barrel.AddChild("Chamber");
    chamber.layer = layers::kZone;
    // One unit narrower than the bore and about as long as its straight part, so a ragdoll that is
    // still in the funnel is not yet loaded.
    AsTrigger(chamber.Add<CapsuleCollider>(kBore - 1, kThroat - kBreech, kForward * 3.0f, kForward));
    AddSounds(chamber, SoundSet::cannon);
    auto& cannon = chamber.Add<CanonShoot>();
    cannon.id = ids::kCannonLoaded;
    cannon.recorder = site.court.recorder;
    cannon.canon = &barrel;
    cannon.explosionPosition = &barrel.AddChild("Charge", kForward * -kChargeDistance);

    auto& flash = chamber.Add<MuzzleFlash>();
    flash.cannon = &cannon;
    // Built in the scene and not under the barrel, which is why MuzzleFlash moves it to the mouth
    // itself.
    flash.effect = BuildExplosion(site.court.scene, kFlashScale).root;
}

}  // namespace content
