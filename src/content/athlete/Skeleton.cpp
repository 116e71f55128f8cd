/*
 * Holds the body's bones as a table of parents and offsets, and builds a tree of scene objects
 * from it. `RestPosition` adds up the same offsets without a scene, so both agree on the rest
 * pose. No bone has a rotation of its own at rest, which is why plain sums are enough.
 */
#include "content/athlete/Skeleton.h"

#include "content/World.h"

namespace content {
namespace {

// The rows must stand in the order of `Bone`, whose values index them, and a parent must come
// before its children. Offsets are in metres from the parent. The hips name themselves as parent,
// so code that climbs the tree has to stop there.
constexpr std::array<BoneInfo, kBoneCount> kBones{{
    {"Character_Hips", Bone::hips, {0, 0, 0}},
    {"Character_Spine", Bone::hips, {0, 0.12f, 0}},
    {"Character_Chest", Bone::spine, {0, 0.20f, 0}},
    {"Character_Neck", Bone::chest, {0, 0.23f, -0.01f}},
    {"Character_Head", Bone::neck, {0, 0.09f, 0.01f}},
    {"Character_Jaw", Bone::head, {0, 0.055f, 0.02f}},
    {"Character_Brows", Bone::head, {0, 0.12f, 0}},
    {"Character_LeftShoulder", Bone::chest, {-0.04f, 0.16f, 0}},
    {"Character_LeftArm", Bone::leftShoulder, {-0.18f, 0, 0}},
    {"Character_LeftForeArm", Bone::leftArm, {0, -0.31f, 0}},
    {"Character_LeftHand", Bone::leftForeArm, {0, -0.28f, 0}},
    {"Character_LeftFingers", Bone::leftHand, {0, -0.11f, 0}},
    {"Character_LeftFingerTips", Bone::leftFingers, {0, -0.05f, 0}},
    {"Character_RightShoulder", Bone::chest, {0.04f, 0.16f, 0}},
    {"Character_RightArm", Bone::rightShoulder, {0.18f, 0, 0}},
    {"Character_RightForeArm", Bone::rightArm, {0, -0.31f, 0}},
    {"Character_RightHand", Bone::rightForeArm, {0, -0.28f, 0}},
    {"Character_RightFingers", Bone::rightHand, {0, -0.11f, 0}},
    {"Character_RightFingerTips", Bone::rightFingers, {0, -0.05f, 0}},
    {"Character_LeftUpLeg", Bone::hips, {-0.105f, -0.05f, 0}},
    {"Character_LeftLeg", Bone::leftUpLeg, {0, -0.43f, 0}},
    {"Character_LeftFoot", Bone::leftLeg, {0, -0.42f, 0}},
    {"Character_LeftToes", Bone::leftFoot, {0, -0.07f, 0.14f}},
    {"Character_RightUpLeg", Bone::hips, {0.105f, -0.05f, 0}},
    {"Character_RightLeg", Bone::rightUpLeg, {0, -0.43f, 0}},
    {"Character_RightFoot", Bone::rightLeg, {0, -0.42f, 0}},
    {"Character_RightToes", Bone::rightFoot, {0, -0.07f, 0.14f}},
}};

}  // namespace

const BoneInfo& InfoOf(Bone bone) {
    return kBones[static_cast<int>(bone)];
}

Vec3 RestPosition(Bone bone) {
    const BoneInfo& info = InfoOf(bone);
    // Relative to the root and before its scale. For the left arm, (-0.18, 0, 0) plus shoulder
    // (-0.04, 0.16, 0), chest (0, 0.2, 0) and spine (0, 0.12, 0) gives (-0.22, 0.48, 0).
    return bone == Bone::hips ? info.offset : RestPosition(info.parent) + info.offset;
}

Skeleton BuildSkeleton(Scene& scene, const std::string& rootName, Vec3 position) {
    Skeleton skeleton;
    skeleton.root = &scene.Create(rootName, position);
    // The scale sits on the root alone and reaches the bones through it, so their local offsets
    // stay in metres.
    skeleton.root->SetLocalScale(Vec3{world::kUnitsPerMetre});
    for (int i = 0; i < kBoneCount; ++i) {
        // The parent was made in an earlier pass, which holds as long as the table lists parents
        // first.
        Transform& parent = i == 0 ? *skeleton.root : skeleton[kBones[i].parent];
        skeleton.bones[i] = &parent.AddChild(kBones[i].name, kBones[i].offset);
    }
    return skeleton;
}

}  // namespace content
