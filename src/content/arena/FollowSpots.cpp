#include "content/arena/FollowSpots.h"

#include "content/arena/Scenery.h"
#include "content/scenes/Court.h"
#include "engine/modelling/Primitives.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/impacts/Followers.h"
#include "game/player/BBall.h"

namespace content {
namespace {

constexpr Color kSpotLight = Rgb(0xfff1d6);
/// Just above the floor's own paint.
constexpr float kPoolHeight = 0.05f;

/// Keeps its object on the floor, straight below wherever its parent has been put.
class OnTheFloor : public Component {
public:
    void OnAfterFrame() override { Owner().SetPosition(WithY(Owner().Parent()->Position(), kPoolHeight)); }
};

/// A soft round pool of light under `spot`, `radius` across and at most `strength` bright.
void AddPool(Object& spot, float radius, float strength) {
    static const TexturePtr glow = GenerateTexture(64, 64, [](Vec2 uv) {
        const float out = Clamp01(glm::length(uv * 2.0f - 1.0f));
        return kSpotLight.WithAlpha(1 - SmoothStep(0.35f, 1, out));
    });
    static const MeshPtr disc = Laid(Disc(1, 32)).ToMesh();
    Object& pool = spot.AddChild("Pool");
    pool.SetLocalScale(Vec3{radius});
    pool.Add<OnTheFloor>();
    const MaterialPtr light = MakeMaterial({.color = Color{1, 1, 1, strength},
                                            .texture = glow,
                                            .shading = Shading::unlit,
                                            .blend = Blend::additive,
                                            .decal = true});
    pool.Add<MeshRenderer>(disc, light).castsShadow = false;
}

}  // namespace

void BuildFollowSpots(Court& court) {
    Transform& athlete = *court.athlete.root;
    Transform& ragdoll = court.ragdollRig[Bone::hips];

    // The lead spot eases from the athlete to the ragdoll once that has taken over.
    Object& lead = court.scene.Create("Follow spot", WithY(athlete.Position(), 0));
    auto& follow = lead.Add<FollowRagdoll>();
    follow.player = &athlete;
    follow.target1 = &athlete;
    follow.target2 = &ragdoll;
    follow.me = &lead;
    follow.smooth = 160;
    AddPool(lead, 26, 0.16f);

    // A second operator is slower on the switch: its mark rides on the athlete and goes out with it.
    Object& second = court.scene.Create("Second spot");
    auto& trail = second.Add<FollowPos>();
    trail.targets = {&athlete.AddChild("Second spot's mark"), &ragdoll};
    trail.follower = &second;
    trail.damper = 70;
    AddPool(second, 38, 0.08f);

    // The ball has a small one of its own, in step with the physics.
    Object& ball = court.scene.Create("Ball spot");
    auto& keep = ball.Add<FollowObj>();
    keep.me = &ball;
    keep.target = court.bBall->ballVis;
    AddPool(ball, 9, 0.12f);
}

}  // namespace content
