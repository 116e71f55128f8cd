#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/modelling/Primitives.h"
#include "engine/render/DebugRays.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

#define EXPECT_CLOSE(a, b) EXPECT_LT(Distance(a, b), 0.02f) << ToString(a)

class Render : public EngineTest {
protected:
    std::vector<Vec3> DrawnPoints() {
        DrawList list;
        list.Gather(camera, scene);
        std::vector<Vec3> points;
        for (const Vertex& vertex : list.Vertices()) points.push_back(vertex.position);
        return points;
    }

    Camera& camera = scene.Create("camera", {0, 0, -50}).Add<Camera>();
};

TEST_F(Render, CameraConversionsAgreeWithEachOtherAndWithThePicture) {
    EXPECT_CLOSE(camera.WorldToScreenPoint({0, 50 * std::tan(Radians(30)), 0}), Vec3(640, 720, 50));
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, 640);
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -60}).z, 0);

    camera.fieldOfView = 35;
    camera.Owner().SetPose({30, 20, -40}, Euler(15, -30, 10));
    const Vec3 point{4, 7, 2};
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_CLOSE(camera.ScreenToWorldPoint(onScreen), point);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_CLOSE(ray.PointAt(Distance(ray.origin, point)), point);
    const Vec4 clip = camera.ViewProjection() * Vec4{point, 1};
    EXPECT_CLOSE(Vec3((Vec2{clip} / clip.w + 1.0f) * ScreenSize() / 2.0f, clip.w), onScreen);
}

TEST_F(Render, VisibilityFollowsTheActiveCameraWithoutDrawing) {
    struct Watcher : Component {
        void OnBecameVisible() override { heard += '+'; }
        void OnBecameInvisible() override { heard += '-'; }
        std::string heard;
    };
    Object& box = scene.Create("box");
    const Watcher& watcher = box.Add<Watcher>();
    Renderer& renderer = box.Add<MeshRenderer>(Box(Vec3{1}).ToMesh());
    RunFrames(2);
    EXPECT_EQ(watcher.heard, "+");

    Camera& lookingAway = scene.Create("other", {0, 0, 50}).Add<Camera>();
    RunFrames(2);
    lookingAway.SetEnabled(false);
    RunFrames(2);
    renderer.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(watcher.heard, "+-+-");
}

TEST_F(Render, BoundsFollowParentsAndBones) {
    Object& rig = scene.Create("rig", {5, 0, 0});
    rig.SetLocalScale(Vec3{2});
    const MeshPtr bar = Box({4, 1, 1}).Move({2, 0, 0}).ToMesh();
    Object& bone = rig.AddChild("bone");
    const Renderer& rigid = bone.Add<MeshRenderer>(bar);
    auto& skin = rig.Add<SkinnedMeshRenderer>(bar);
    skin.Bind({&bone});
    EXPECT_CLOSE(rigid.WorldBounds().center, Vec3(9, 0, 0));

    bone.Rotate(kForward, 90);
    rig.Translate({0, 0, 3});
    for (const Bounds& bounds : {rigid.WorldBounds(), skin.WorldBounds()}) {
        EXPECT_CLOSE(bounds.center, Vec3(5, 4, 3));
        EXPECT_CLOSE(bounds.Size(), Vec3(2, 8, 2));
    }
    EXPECT_CLOSE(DrawnPoints().at(0), bone.TransformPoint(bar->Vertices()[0].position));
}

TEST(Mesh, ACoarseCopyMergesNearbyVerticesAndKeepsTheirShapeAndBones) {
    Shape ball = Sphere(1, 128);
    for (Vertex& vertex : ball.vertices) vertex.bones = {3, 0, 0, 0};
    const MeshPtr fine = ball.ToMesh();
    const MeshPtr coarse = fine->Coarse();
    ASSERT_TRUE(coarse);
    EXPECT_EQ(fine->Coarse(), coarse) << "made once";
    EXPECT_LT(coarse->Indices().size(), fine->Indices().size() / 2);
    for (std::size_t i = 0; i < coarse->Indices().size(); i += 3) {
        const std::uint32_t* corner = &coarse->Indices()[i];
        EXPECT_TRUE(corner[0] != corner[1] && corner[1] != corner[2] && corner[2] != corner[0]);
    }
    for (const Vertex& vertex : coarse->Vertices()) {
        EXPECT_NEAR(Length(vertex.position), 1, 0.05f);
        EXPECT_GT(Dot(vertex.normal, Normalized(vertex.position)), 0.9f);
        EXPECT_EQ(vertex.bones[0], 3);
    }

    EXPECT_FALSE(Box(Vec3{1}).ToMesh()->Coarse()) << "too few vertices to merge";
    EXPECT_FALSE(Sphere(1, 8).Scale({1, 0, 1}).ToMesh()->Coarse()) << "a flat disc merges into nothing";
}

TEST_F(Render, TheShadowOfWhatCastsOneIsDrawnFromItsCoarseCopy) {
    camera.Owner().SetPose({0, 20, -40}, Euler(20, 0, 0));
    const MeshPtr ball = Sphere(1, 128).ToMesh();
    scene.Create("shadowed", {-3, 3, 0}).Add<MeshRenderer>(ball);
    MeshRenderer& plain = scene.Create("plain", {3, 3, 0}).Add<MeshRenderer>(ball);
    plain.castsShadow = false;
    DrawList list;
    list.Gather(camera, scene);

    std::vector<std::string> drawn;
    for (const DrawList::Item& item : list.Items()) {
        const std::string mesh = item.mesh == ball             ? "fine"
                                 : item.mesh == ball->Coarse() ? "coarse"
                                                               : "other";
        drawn.push_back(mesh + (item.appearance.itself ? " itself" : "") +
                        (item.appearance.shadow ? " shadow" : ""));
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAre("fine itself", "coarse shadow", "fine itself"));
}

TEST_F(Render, ALineWhosePointsCoincideShowsNothing) {
    auto& line = scene.Create("line").Add<LineRenderer>();
    line.SetVertexCount(20);
    EXPECT_TRUE(DrawnPoints().empty());

    line.SetPosition(19, {10, 0, 0});
    line.SetPosition(20, {99, 0, 0});
    const std::vector<Vec3> points = DrawnPoints();
    EXPECT_EQ(points.size(), 6U);
    for (const Vec3& point : points) EXPECT_NEAR(std::abs(point.y), line.width / 2, 1e-4f);
}

TEST_F(Render, ADebugRayShowsForItsTimeAndRedrawingItAddsNoCopies) {
    struct Drawer : Component {
        void OnFrame() override { DrawDebugRay({0, 0, 0}, {10, 0, 0}, {0, 0, 1}, 1); }
    };
    SetTimeScale(1);
    Drawer& drawer = scene.Create("drawer").Add<Drawer>();
    RunSeconds(2);
    const std::vector<Vec3> points = DrawnPoints();
    ASSERT_EQ(points.size(), 6U) << "one line";
    for (const Vec3& point : points) EXPECT_LT(std::abs(point.y), 0.2f) << "thin";
    EXPECT_NEAR(points[1].x, 10, 1e-4f);

    drawer.SetEnabled(false);
    RunSeconds(0.9f);
    EXPECT_FALSE(DrawnPoints().empty());
    RunSeconds(0.2f);
    EXPECT_TRUE(DrawnPoints().empty());
}

TEST_F(Render, SimulatingParticlesShowsTheMomentThatPlayingDid) {
    Object& effect = scene.Create("effect");
    auto& sparks = effect.Add<ParticleSystem>(
        Emission{.delay = {0, 0.2f}, .speed = {5, 20}, .drag = 2, .gravity = 9}, DefaultMaterial());
    RunSeconds(0.5f);
    const float age = sparks.Age();
    const std::vector<Vec3> played = DrawnPoints();
    EXPECT_EQ(sparks.ParticleCount(), 20);
    for (const Vec3& point : played) EXPECT_TRUE(sparks.WorldBounds().Contains(point));

    sparks.Clear();
    EXPECT_TRUE(DrawnPoints().empty());
    sparks.Simulate(age);
    RunSeconds(2);
    EXPECT_EQ(DrawnPoints(), played);

    effect.SetActive(false);
    effect.SetActive(true);
    EXPECT_EQ(sparks.Age(), 0);
    RunSeconds(1.3f);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST(Texture, ResizingKeepsThePictureAndClearPixelsDoNotDarkenIt) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clear;
    Texture texture{2, 2, {red, clear, blue, blue}};
    EXPECT_EQ(ToColor32(texture.Pixel(-5, 9)), blue);
    texture.Resize(1, 4);
    EXPECT_EQ(ToColor32(texture.Pixel(0, 1)), (Color32{255, 0, 0, 127}));
    EXPECT_EQ(ToColor32(texture.Pixel(0, 2)), blue);
}

}  // namespace
}  // namespace engine
