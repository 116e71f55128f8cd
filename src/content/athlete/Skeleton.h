#pragma once

#include <array>

#include "content/Content.h"

namespace content {

/// The athlete's bones, each after its parent, in hierarchy order.
enum class Bone {
    // clang-format off
    hips, spine, chest, neck, head, jaw, brows,
    leftShoulder, leftArm, leftForeArm, leftHand, leftFingers, leftFingerTips,
    rightShoulder, rightArm, rightForeArm, rightHand, rightFingers, rightFingerTips,
    leftUpLeg, leftLeg, leftFoot, leftToes,
    rightUpLeg, rightLeg, rightFoot, rightToes,
    // clang-format on
};
inline constexpr int kBoneCount = static_cast<int>(Bone::rightToes) + 1;

/// A bone at rest. Every local rotation is then the identity: the athlete stands facing +z with its left at
/// -x, the arms hanging straight down, palms to the thighs, thumbs forward, the soles 1 m below the hips.
///
/// So a negative turn about x swings a limb forward and bends an elbow, and a positive one bends a knee,
/// bows the spine and opens the jaw (up to 20 degrees); -6 raises the brows. A positive turn about z lifts
/// the right arm sideways and curls the left fingers.
struct BoneInfo {
    const char* name;
    Bone parent;  ///< The hips name themselves: they hang from the root.
    Vec3 offset;  ///< From the parent, in metres.
};

const BoneInfo& InfoOf(Bone bone);
/// In metres from the root.
Vec3 RestPosition(Bone bone);

/// One copy of the bones in a scene: the animated athlete has one and the ragdoll another.
struct Skeleton {
    Transform& operator[](Bone bone) const { return *bones[static_cast<int>(bone)]; }

    Transform* root = nullptr;  ///< At the hips and scaled by 10, so that everything below is in metres.
    std::array<Transform*, kBoneCount> bones{};
};

/// `rootName` must contain "Character", like the names of the bones; nothing else put below the root may.
Skeleton BuildSkeleton(Scene& scene, const std::string& rootName, Vec3 position);

}  // namespace content
