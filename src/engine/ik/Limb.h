#pragma once

#include "engine/Fwd.h"
#include "engine/math/Math.h"

namespace engine {

/// The rotations that put the tip of a two-bone limb on a target.
struct LimbPose {
    Quat upper;  ///< In the space of the target.
    Quat lower;  ///< Relative to the upper bone.
};

/// An elbow points backward at rest and a knee forward.
enum class Hinge { elbow, knee };

/// Solves a limb whose upper bone hangs along -y and whose joint turns about x, one way only. `tip` is the
/// point to place, in the lower bone's space; `target` is measured from the top of the limb, and the joint
/// points towards `pole`. A target out of reach gets a straight limb aimed at it.
LimbPose SolveLimb(Hinge hinge, float upperLength, Vec3 tip, Vec3 target, Vec3 pole);

/// Where a relaxed elbow points when the hand lies along `direction`, both in chest space. It is continuous
/// over all that an arm can reach. `side` is -1 for the left arm and 1 for the right.
Vec3 RelaxedElbow(Vec3 direction, float side);

/// Three bones of a scene, in the convention of `SolveLimb`.
struct Limb {
    Hinge hinge = Hinge::elbow;
    Transform* upper = nullptr;
    Transform* lower = nullptr;
    Transform* end = nullptr;

    float Reach() const;
    /// The world direction in which the joint would point if the limb were swung, as it is, to `target`.
    Vec3 PoleTowards(Vec3 target) const;
    /// Bends the limb so that its end bone lies on `target`, or as near as it gets.
    void ReachFor(Vec3 target, Vec3 pole) const;
};

/// The bones that the solvers move. At rest the figure stands upright facing +z with no bone turned.
struct HumanoidRig {
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* chest = nullptr;
    Transform* neck = nullptr;
    Transform* head = nullptr;
    Limb leftArm, rightArm;  ///< Each hangs from a collarbone.
    Limb leftLeg, rightLeg;
};

}  // namespace engine
