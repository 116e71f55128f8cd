/*
 * Makes the layers that lie over the base animation. Four replace one arm after it has let go of
 * the ball, each limited by a mask; the other five add small turns to whatever is playing below.
 * What a layer adds comes from fixed angles, the clock or the ball's position, and its weight
 * decides how much of it shows.
 */
#include "content/athlete/clips/Clips.h"
#include "content/athlete/clips/Shapes.h"

namespace content {
namespace {

/// The rules switch some weights on and off within a frame.
constexpr float kEaseTime = 0.2f;
constexpr float kBreathTime = 3;

struct Turn {
    Bone bone;
    Vec3 angles;
};

int IndexOf(Bone bone) {
    return static_cast<int>(bone);
}

// The default weight of 0 keeps a layer silent until its weight is raised; only the breath starts
// at 1.
AnimatorLayer Additive(std::string name, AnimationClip clip, float weight = 0) {
    AnimatorLayer layer{.weight = weight, .additive = true, .easeTime = kEaseTime};
    layer.AddState(std::move(name), std::move(clip));
    return layer;
}

// A constant pose that ignores the clock and writes only the bones listed. A shoulder layer turns
// the collarbone by 3 degrees and the upper arm back by 3, so the arm keeps its direction.
AnimationClip Turns(std::vector<Turn> turns) {
    return {.sample = [turns = std::move(turns)](float, const AnimatorParameters&, std::span<BonePose> pose) {
        for (const Turn& turn : turns) pose[IndexOf(turn.bone)].rotation = Euler(turn.angles);
    }};
}

/// Where the arm of `side` goes when it has just given the ball away.
AnimatorLayer ArmRelease(const Arm& arm, float side) {
    AnimatorLayer layer{.easeTime = kEaseTime};
    // The loop below needs each arm's six bones to stay together in Bone, from collarbone to
    // finger tips: 7 to 12 on the left, 13 to 18 on the right.
    const int collarbone = IndexOf(side > 0 ? Bone::rightShoulder : Bone::leftShoulder);
    const int fingerTips = IndexOf(side > 0 ? Bone::rightFingerTips : Bone::leftFingerTips);
    for (int bone = collarbone; bone <= fingerTips; ++bone) layer.mask.push_back(bone);
    Stance stance = shapes::kCarry;
    stance.right = arm;
    layer.AddState("release", StanceClip(
                                  1, [stance](float) { return stance; }, side));
    return layer;
}

void Breathe(float time, const AnimatorParameters&, std::span<BonePose> pose) {
    // Runs from 0 up to 1 at 1.5 s and back to 0 at 3 s, so the loop has no jump.
    const float breath = 0.5f - 0.5f * std::cos(2 * kPi * time / kBreathTime);
    pose[IndexOf(Bone::neck)].rotation = Euler(-2 * breath, 0, 0);
    pose[IndexOf(Bone::jaw)].rotation = Euler(2 * breath, 0, 0);
}

/// The trunk turns after the ball and the legs swing the other way, as a body in the air must.
void FollowBall(float, const AnimatorParameters& parameters, std::span<BonePose> pose) {
    const float right = Clamp(parameters.Get("ballRelX") / 0.6f, -1, 1);
    const float ahead = Clamp(parameters.Get("ballRelZ") / 0.6f, -1, 1);
    // The edges are reversed: 0 with the ball at 0.5 or higher, one half at 0.05, and 1 at -0.4 or
    // lower.
    const float low = SmoothStep(0.5f, -0.4f, parameters.Get("ballRelY"));
    // Spine and chest both turn, so the angles add up: a ball 0.3 to the right gives 3.5 degrees
    // on each and 7 in all.
    for (Bone bone : {Bone::spine, Bone::chest})
        pose[IndexOf(bone)].rotation = Euler(4 * ahead + 7 * low, 7 * right, -4 * right * low);
    for (Bone bone : {Bone::leftUpLeg, Bone::rightUpLeg})
        pose[IndexOf(bone)].rotation = Euler(-8 * ahead, 0, 6 * right);
}

}  // namespace

// At full weight the jaw gets 2 degrees from the breath, 13 from the face and 5 from the surprise:
// exactly the 20 that it may open.
std::vector<AnimatorLayer> OverlayLayers() {
    return {
        ArmRelease(shapes::kLowWing, 1),
        ArmRelease(shapes::kTrail, 1),
        ArmRelease(shapes::kLowWing, -1),
        ArmRelease(shapes::kTrail, -1),
        Additive("breath", {.duration = kBreathTime, .looping = true, .sample = Breathe}, 1),
        Additive("face", Turns({{Bone::jaw, {13, 0, 0}}})),
        Additive("right shoulder", Turns({{Bone::rightShoulder, {0, 0, 3}}, {Bone::rightArm, {0, 0, -3}}})),
        Additive("left shoulder and surprise", Turns({{Bone::leftShoulder, {0, 0, -3}},
                                                      {Bone::leftArm, {0, 0, 3}},
                                                      {Bone::brows, {-7, 0, 0}},
                                                      {Bone::jaw, {5, 0, 0}}})),
        Additive("body", {.sample = FollowBall}),
    };
}

}  // namespace content
