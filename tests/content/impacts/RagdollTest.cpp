#include "content/arena/Layout.h"
#include "content/scenes/Court.h"
#include "engine/math/Random.h"
#include "game/common/Bodies.h"
#include "game/impacts/RagdollScript.h"
#include "support/GameTest.h"

using namespace content;

namespace {

constexpr float kWidestGap = 0.5f;
/// For a frame a bone may sink this far into what it lands on, never through it.
constexpr float kDeepestDent = 0.5f;

/// The ragdoll alone on the arena's floor.
class RagdollTest : public GameTest {
protected:
    void LetGoAt(Vec3 position, Quat rotation) {
        SetTimeScale(1.2f);
        Load([&](Scene& s) {
            Court court{s, world::Venue::arena};
            BuildGround(court);
            BuildRagdoll(court);
            court.ragdoll->SetEnabled(false);
            rig = court.ragdollRig;
        });
        rig.root->SetPose(position, rotation);
        for (Collider* collider : rig.root->GetAllInChildren<Collider>()) collider->SetTrigger(false);
        for (Object* bone : rig.bones) {
            if (RigidBody* body = bone->Get<RigidBody>()) MakeDynamic(*body);
        }
    }

    /// Runs until it has come to rest, checking every frame that it holds together and that no bone leaves
    /// the bowl.
    void ExpectASoundFall() {
        const std::vector<RagdollJoint*> joints = rig.root->GetAllInChildren<RagdollJoint>();
        ASSERT_EQ(joints.size(), 12U);
        for (int frame = 0; !rig[Bone::hips].Get<RigidBody>()->IsSleeping(); ++frame) {
            ASSERT_LT(frame, 1500) << "it never came to rest";
            RunFrames();
            for (const RagdollJoint* joint : joints)
                ASSERT_LT(joint->Gap(), kWidestGap) << joint->Owner().name << " in frame " << frame;
            for (const Object* bone : rig.bones) {
                if (!bone->Get<RigidBody>()) continue;
                const Vec3 at = bone->Position();
                // How far past the floor's edge, less the dent it may make in the face of a riser.
                const float outside = std::max({layout::kFloorMinX - at.x, at.x - layout::kFloorMaxX,
                                                layout::kFloorMinZ - at.z, at.z - layout::kFloorMaxZ}) -
                                      kDeepestDent;
                const int row = static_cast<int>(outside / layout::kRowDepth);
                const float surface = outside > 0 && row < layout::kRows ? layout::RowHeight(row) : 0;
                ASSERT_GT(at.y, surface - kDeepestDent) << bone->name << " in frame " << frame;
            }
        }
    }

    Skeleton rig;
};

TEST_F(RagdollTest, HoldsTogetherThroughTheStrongestBlasts) {
    Random random;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        LetGoAt({0, 12, 0}, Euler(random.Float(0, 360), random.Float(0, 360), 0));
        RunFrames(i % 2 == 0 ? 1 : 60);
        Blast(150000, {random.Float(-20, 20), random.Float(0, 8), random.Float(-20, 20)}, 100);
        ExpectASoundFall();
    }
}

TEST_F(RagdollTest, HoldsTogetherWhenDroppedFromTheRoof) {
    for (const Vec3& angles : {Vec3{}, {180, 0, 0}, {90, 0, 0}, {20, 40, 70}}) {
        LetGoAt({0, 300, 0}, Euler(angles));
        ExpectASoundFall();
    }
}

TEST_F(RagdollTest, TheSameBlastEndsInTheSamePoseBitForBit) {
    std::vector<std::unique_ptr<char[]>> litter;
    const auto endPose = [&] {
        LetGoAt({0, 12, 0}, {});
        for (int i = 0; i < 40; ++i) {
            // The heap differs between the runs, which shows up any ordering by address.
            litter.push_back(std::make_unique<char[]>(1 + 37 * litter.size()));
            Object& crate = scene.Create("crate", {8 + i % 4 * 3, 1.5f + i / 4 * 3.0f, 0});
            crate.Add<BoxCollider>(Vec3{3});
            crate.Add<RigidBody>().SetMass(8);
        }
        Blast(30000, {-10, 5, 0}, 100);
        RunSeconds(4);
        std::vector<Vec3> pose;
        for (const auto& object : scene.Objects()) pose.push_back(object->Position());
        return pose;
    };
    EXPECT_EQ(endPose(), endPose());
}

}  // namespace
