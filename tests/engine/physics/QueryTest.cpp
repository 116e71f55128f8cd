#include <gmock/gmock.h>

#include "PhysicsTest.h"

using namespace engine;
using QueryTest = PhysicsTest;

TEST_F(QueryTest, ARaySeesThisFramesPosesAndNamesTheBody) {
    Object& athlete = scene.Create("athlete");
    athlete.SetLocalScale(Vec3{10});
    athlete.Add<RigidBody>();
    Object& head = athlete.AddChild("head", {0, 1, 0});
    Collider& skull = AsTrigger(head.Add<SphereCollider>(0.1f));
    const Ray down{{30, 100, 0}, -kUp};
    EXPECT_EQ(Raycast(down, 1000)->object->name, "floor");

    athlete.SetPosition({30, 10, 0});
    const std::optional<RayHit> hit = Raycast(down, 1000);
    EXPECT_EQ(hit->object, &athlete);
    EXPECT_EQ(hit->collider, &skull);
    EXPECT_NEAR(hit->point.y, 21, 1e-3);
    EXPECT_FALSE(Raycast(down, 78));
    EXPECT_EQ(OverlapSphere({30, 25, 0}, 4.1f), std::vector<Collider*>{&skull});

    head.layer = kIgnoreRaycastLayer;
    EXPECT_EQ(Raycast(down, 1000)->object->name, "floor");
    skull.SetEnabled(false);
    EXPECT_TRUE(OverlapSphere({30, 25, 0}, 4.1f).empty());
}

// The load frees the physics world that holds the collider's entry, which the collider would go on pointing
// into: enabled again, it would write through freed memory.
TEST_F(QueryTest, AColliderUnderAKeptObjectStopsTheNextLoad) {
    Object& kept = scene.Create("music", {0, 50, 0});
    kept.KeepAcrossLoads();
    Collider& speaker = kept.AddChild("speaker").Add<SphereCollider>(1.0f);
    RunFrames();
    EXPECT_EQ(OverlapSphere({0, 50, 0}, 2), std::vector<Collider*>{&speaker});

    scene.Reload();
    const auto nextLoad = [&] {
        RunFrames();
        speaker.SetEnabled(false);
        speaker.SetEnabled(true);
        RunFrames();
    };
    EXPECT_THAT(nextLoad, testing::ThrowsMessage<SceneError>(testing::HasSubstr(
                              "SphereCollider on \"speaker\" cannot be kept across loads")));
}

TEST(VolumeTest, RaysEnterAtTheSurfaceAndNeverFromInside) {
    const Volume box{.rotation = Euler(0, 45, 0), .extents = Vec3{1}};
    const Volume capsule{.extents = {0, 2, 0}, .radius = 1};
    const struct {
        Volume volume;
        Ray ray;
        float distance;
    } cases[] = {
        {box, {{-5, 0, 0}, kRight}, 5 - std::sqrt(2.0f)},
        {box, {{-5, 1.1f, 0}, kRight}, -1},
        {box, {{}, kRight}, -1},
        {capsule, {{-5, 1.5f, 0}, kRight}, 4},
        {capsule, {{-5, 2.6f, 0}, kRight}, 4.2f},
        {capsule, {{0, -9, 0}, kUp}, 6},
        {capsule, {{}, kUp}, -1},
        {capsule, {{5, 0, 0}, kRight}, -1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.volume.HitDistance(c.ray).value_or(-1), c.distance, 1e-4) << "case " << &c - cases;
}

TEST(VolumeTest, OverlapIsOfTheShapesNotOfTheirBounds) {
    const Volume box{.extents = Vec3{1}};
    const Volume upright{.extents = {0, 2, 0}, .radius = 0.5f};
    const struct {
        Volume fixed, moved;
        Vec3 touching, apart;
    } cases[] = {
        {box, {.radius = 1}, {1.7f, 1.7f, 0}, {1.72f, 1.72f, 0}},
        {box, {.rotation = Euler(0, 0, 45), .extents = Vec3{1}}, {1.7f, 1.7f, 0}, {1.72f, 1.72f, 0}},
        {box, {{}, Euler(0, 0, 45), {0, 5, 0}, 0.5f}, {2, 0.65f, 0}, {2, 0.75f, 0}},
        {upright, {{}, Euler(0, 0, 90), {0, 5, 0}, 0.5f}, {3, 1, 0.95f}, {3, 1, 1.05f}},
    };
    for (auto c : cases) {
        c.moved.center = c.touching;
        EXPECT_TRUE(c.moved.Overlaps(c.fixed));
        c.moved.center = c.apart;
        EXPECT_FALSE(c.moved.Overlaps(c.fixed));
    }
}
