#pragma once

#include <string>
#include <vector>

#include "content/athlete/Skeleton.h"

namespace content {

/// What moves the athlete's bones. The components all sit on the skeleton's root.
struct Motion {
    Animator* animator = nullptr;
    FullBodyIk* ik = nullptr;
    HandInteractions* interaction = nullptr;
    LookAtIk* lookAt = nullptr;

    /// Carries the ball until take-off. The clips move its parent, so its own local position is free.
    Transform* ballBone = nullptr;
    /// The centre of a ball held in each hand.
    Transform* leftBallMark = nullptr;
    Transform* rightBallMark = nullptr;
    /// The elbows' bend goals, below the chest.
    Transform* leftBend = nullptr;
    Transform* rightBend = nullptr;
};

Motion BuildMotion(const Skeleton& skeleton);

/// Gives the logical ball the places where the hands hold it while it is dragged.
InteractionTarget& AddBallGrips(Object& ball);

/// The rotation of a hand bone whose palm faces `palm` and whose fingers point along `fingers`.
/// `side` is -1 for the left hand and 1 for the right.
Quat HandRotation(float side, Vec3 palm, Vec3 fingers);

/// The trick line's names for the trick numbers 0 to 31.
std::vector<std::string> TrickClipNames();

}  // namespace content
