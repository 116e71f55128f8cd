#pragma once

#include <span>

#include "content/World.h"
#include "content/athlete/Skeleton.h"
#include "content/athlete/clips/Track.h"
#include "engine/animation/AnimationClip.h"

/// Clips are written as stances: where the hands, the feet and the ball are, rather than how each joint is
/// turned. Places are in metres from the root, angles in degrees. For a limb, +x is outward on either side.
namespace content {

/// In a pose, the object that carries the ball bone comes after the skeleton's bones.
inline constexpr int kBallCarrier = kBoneCount;

inline constexpr float kFloorY = -1;
inline constexpr float kBallRadius = world::kBallRadius / world::kUnitsPerMetre;

/// The centre of a held ball in the hand bone's space; `side` is -1 for the left hand and 1 for the right.
inline Vec3 BallMark(float side) {
    return {-side * (kBallRadius + 0.02f), -0.095f, 0};
}

struct Torso {
    float bow = 0;     ///< Of the chest, forward.
    float turn = 0;    ///< To the right.
    float lean = 0;    ///< To the right.
    float nod = 0;     ///< Of the gaze, downward; it stays fairly level whatever the chest does.
    float glance = 0;  ///< Of the gaze, to the right.
};

struct Arm {
    Vec3 aim{0, -1, 0};    ///< From the shoulder to the wrist, in chest space.
    float stretch = 0.9f;  ///< 1 is a straight arm.
    float hold = 0;        ///< At 1 the palm is on the ball, and the two above play no part.
    float twist = 0;       ///< Turns the palm of a forward arm from inward to down.
    float wrist = 0;       ///< Bends the hand towards its palm.
    float elbow = 0;       ///< Swings the elbow out and up from where it would relax.
    float fist = 0.15f;
};

struct Leg {
    Vec3 ankle;
    Vec3 knee = kForward;  ///< Where it points.
    float pitch = 0;       ///< Toes down: against the floor, or against the shin when airborne.
    float airborne = 0;
    float length = 0.75f;  ///< From hip to ankle when airborne, so that the foot swings in arcs.
};

struct Legs {
    Leg right, left;
};

struct Stance {
    Torso torso;
    Vec3 ball;  ///< It is drawn within reach of the hands that hold it, and pushed out of the body.
    Arm right, left;
    Legs legs;
    Vec3 attitude;         ///< Euler angles that turn all the rest about the hips.
    Vec3 hips;             ///< Their offset from the root.
    float pelvisTurn = 0;  ///< To the right, on top of what the chest's turn brings.
    float bounce = 0;      ///< How far the ball has gone from the hand to the floor.
};

using StanceKey = Track<Stance>::Key;

/// A foot on the floor or `lift` above it. `heel` raises the heel while the toes stay put.
Leg Step(float x, float z, float heel = 0, float lift = 0);
/// A leg in the air, by its joints: the thigh forward, the knee bent, the whole leg out to the side.
Leg Swing(float thigh, float knee, float spread = 6, float toes = 35);

/// A stance written for the right hand, mirrored when `side` is -1.
Stance ForHand(float side, const Stance& stance);

/// Turns a stance into bone rotations.
void WritePose(const Stance& stance, std::span<BonePose> pose);

/// A clip of whatever stance `at` gives for each moment; mirrored when `side` is -1.
AnimationClip StanceClip(float duration, std::function<Stance(float time)> at, float side = 1);

/// Plays keys with overlapping action: the head and the free hands trail the body a little.
std::function<Stance(float time)> Performance(std::vector<StanceKey> keys);

}  // namespace content
