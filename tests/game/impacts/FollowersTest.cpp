#include "game/impacts/Followers.h"

#include "engine/modelling/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/impacts/CeilingFan.h"
#include "support/GameTest.h"

namespace game {
namespace {

class FollowersTest : public GameTest {
protected:
    float X() const { return me.Position().x; }

    Object& me = scene.Create("Follower");
    Object& athlete = scene.Create("Athlete");
    Object& onAthlete = athlete.AddChild("On the athlete", {10, 0, 0});
    Object& onRagdoll = scene.Create("On the ragdoll", {-10, 0, 0});
};

TEST_F(FollowersTest, FollowObjMovesOnlyWithThePhysics) {
    auto& follow = me.Add<FollowObj>();
    follow.me = &me;
    follow.target = &onAthlete;
    SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(X(), 0);
    SetTimeScale(1);
    RunFrames(3);
    EXPECT_EQ(X(), 10);
}

TEST_F(FollowersTest, FollowPosStartsOnTheAthleteAndTrailsOverToTheRagdoll) {
    auto& follow = me.Add<FollowPos>();
    follow.follower = &me;
    follow.targets = {&onAthlete, &onRagdoll};
    RunFrames();
    EXPECT_EQ(X(), 10);
    athlete.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 0.01);
}

TEST_F(FollowersTest, FollowRagdollTrailsWhicheverIsShownAndCanSnap) {
    auto& follow = me.Add<FollowRagdoll>();
    follow.me = &me;
    follow.player = &athlete;
    follow.target1 = &onAthlete;
    follow.target2 = &onRagdoll;
    follow.smooth = 4;
    RunSeconds(1);
    EXPECT_NEAR(X(), 4, 0.01);
    athlete.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 2, 0.01);
    follow.SnapPosition();
    EXPECT_EQ(X(), -10);
}

TEST_F(FollowersTest, TheCeilingFanTurnsOnlyOnScreenAndNoFasterAfterABlink) {
    scene.Create("Camera", {0, 0, -50}).Add<Camera>();
    Renderer& blades = me.Add<MeshRenderer>(Box(Vec3{1}).ToMesh());
    me.Add<CeilingFan>().fan = &me;
    const auto degreesPerFrame = [&] {
        RunFrames(2);
        const Vec3 before = me.Forward();
        RunFrames(10);
        return Angle(before, me.Forward()) / 10;
    };
    EXPECT_NEAR(degreesPerFrame(), 5, 0.01);
    blades.SetEnabled(false);
    RunFrames();
    blades.SetEnabled(true);
    EXPECT_NEAR(degreesPerFrame(), 5, 0.01);
    me.SetPosition({0, 0, -100});
    EXPECT_NEAR(degreesPerFrame(), 0, 0.01);
}

}  // namespace
}  // namespace game
