#include "content/athlete/clips/Clips.h"
#include "content/athlete/clips/Shapes.h"

namespace content {
namespace {

using namespace shapes;

constexpr float kRunSpeed = 3;       ///< Metres per second.
constexpr float kCycleTime = 0.68f;  ///< Two steps and one bounce.
constexpr float kCycleLength = kRunSpeed * kCycleTime;
constexpr float kFootfall = 0.24f;   ///< How far ahead of the hips a foot lands.
constexpr float kStartRamp = 0.26f;  ///< Seconds from standing to full speed.

constexpr float kIdleBounceTime = 0.74f;
constexpr int kIdleBounces = 8;

constexpr float kGather = 0.08f;   ///< Seconds into a take-off at which both hands take the ball.
constexpr float kLiftOff = 0.24f;  ///< Seconds into a take-off at which the feet leave the floor.
constexpr float kTakeOffTime = 0.8f;

/// The right foot stands where the run's first stride pushes off.
constexpr float kRightFootZ = kFootfall - kRunSpeed * kStartRamp / 2;
constexpr float kLeftFootZ = 0.13f;

Legs Standing(float heel = 0) {
    return {Step(0.21f, kRightFootZ, heel), Step(0.25f, kLeftFootZ, heel)};
}

float Wave(float phase) {
    return std::cos(2 * kPi * phase);
}

/// Bounces the ball once per unit of `phase`, from `top`. The hand of `side` rides it down a little way and
/// meets it there again; between -1 and 1 the ball is on its way from one hand to the other.
void Dribble(Stance& stance, Vec3 top, float phase, float side = 1) {
    constexpr float kHandTravel = 0.2f;
    const float fromTop = 2 * std::abs(phase - std::round(phase));
    const float height = top.y - (kFloorY + kBallRadius);
    const float fallen = height * fromTop * fromTop;
    const float pushed = kHandTravel * std::tanh(fallen / kHandTravel);
    stance.ball = top + Vec3{0, -pushed, 0.3f * pushed};
    stance.bounce = (fallen - pushed) / (height - pushed);
    stance.torso.lean += 8 * pushed * side;
    const auto ride = [&](Arm& arm, float hold) {
        arm.hold = hold;
        arm.twist = Lerp(arm.twist, 62, hold);
        arm.wrist = Lerp(arm.wrist, -24 - 16 * Wave(phase + 0.04f), hold);
        arm.elbow = Lerp(arm.elbow, 12, hold);
    };
    ride(stance.right, SmoothStep(-0.2f, 0.9f, side));
    ride(stance.left, SmoothStep(-0.2f, 0.9f, -side));
}

/// One foot through a cycle that starts as it lands, over the ground that the cycle covers.
Leg Stride(float phase, float crouch) {
    // Each key: phase, distance ahead of the hips, heel, lift.
    const auto swing = [](float at, float ahead, float heel, float lift) {
        return Track<Leg>::Key{at, Step(0.09f, ahead + at * kCycleLength, heel, lift)};
    };
    static const Track<Leg> track({
        {0, Step(0.1f, kFootfall)},
        {0.15f, Step(0.1f, kFootfall)},
        {0.35f, Step(0.1f, kFootfall, 52)},
        swing(0.47f, -0.72f, 88, 0.17f),
        swing(0.61f, -0.55f, 100, 0.33f),
        swing(0.75f, -0.02f, 50, 0.29f),
        swing(0.88f, 0.37f, 2, 0.15f),
        {1, Step(0.1f, kFootfall + kCycleLength)},
    });
    phase -= std::floor(phase);
    Leg leg = track.At(phase);
    leg.ankle.z -= phase * kCycleLength;
    leg.ankle.y = Lerp(leg.ankle.y, Step(0, 0).ankle.y, 0.4f * crouch);
    return leg;
}

/// Phase 0 is the right foot's landing.
Stance Run(float phase, float crouch) {
    const float swing = Wave(phase + 0.07f);
    const float bob = Wave(2 * (phase - 0.15f));
    Stance stance{
        .torso = {.bow = 24 + 17 * crouch + 2 * Wave(2 * (phase - 0.22f)),
                  .turn = 4 + 11 * swing,
                  .nod = -10 - 10 * crouch},
        .left = {.aim = {0.24f - 0.08f * swing + 0.3f * crouch, -0.7f + 0.22f * swing, 0.45f + 0.58f * swing},
                 .stretch = 0.66f - 0.05f * swing,
                 .wrist = 10 * Wave(phase - 0.1f),
                 .elbow = -8,
                 .fist = 0.55f},
        .legs = {Stride(phase, crouch), Stride(phase + 0.5f, crouch)},
        .hips = {0.018f * Wave(phase - 0.17f), -0.07f - 0.12f * crouch - 0.035f * bob, 0},
        .pelvisTurn = -12 * swing,
    };
    Dribble(stance, {0.48f, -0.04f - 0.2f * crouch, 0.42f + 0.08f * crouch}, phase);
    return stance;
}

/// Shifts its weight and looks about, and now and then crosses the ball over and back.
Stance Idle(float time) {
    const float beat = time / kIdleBounceTime;
    const float inLeft = InverseLerp(4.1f, 4.9f, beat) - InverseLerp(6.1f, 6.9f, beat);
    const float side = 1 - 2 * inLeft;
    const float low = SmoothStep(3.3f, 4.4f, beat) * SmoothStep(7.8f, 6.6f, beat);
    const float weight = Lerp(0.5f * Wave(beat / 4), 2 * SmoothStep(1, 0, inLeft) - 1, low);
    const Arm loose{.aim = {0.42f, -0.8f, 0.45f + 0.05f * Wave(beat - 0.5f)}, .stretch = 0.86f, .twist = 35};
    Stance stance{
        .torso = {.bow = 16 + 14 * low + 1.5f * Wave(beat - 0.4f),
                  .turn = 4 + 8 * weight,
                  .nod = -10 - 6 * low,
                  .glance = 14 * Wave(beat / 4 + 0.25f) * (1 - low)},
        .right = loose,
        .left = loose,
        .legs = Standing(),
        .hips = {(0.04f + 0.03f * low) * weight, -0.09f - 0.08f * low - 0.016f * Wave(beat - 0.35f),
                 -0.03f - 0.04f * low},
        .pelvisTurn = 10,
    };
    Dribble(stance, {0.48f * side, -0.03f - 0.16f * low, 0.34f + 0.14f * low}, beat, side);
    return stance;
}

Stance Crouched(float depth) {
    return {.torso = {.bow = 40, .turn = 12, .nod = -26},
            .ball = {0.14f, -0.2f - depth, 0.44f},
            .right = kPair,
            .left = kPair,
            .legs = Standing(),
            .hips = {0, -0.27f - depth, -0.12f},
            .pelvisTurn = 8};
}

AnimationClip Looping(AnimationClip clip) {
    clip.looping = true;
    return clip;
}

/// Feet on the floor are written where they stand on the ground that the clip covers.
AnimationClip TakeOff(std::vector<StanceKey> keys, float speed) {
    const auto travel = [speed](float time) { return speed * std::min(time, kLiftOff); };
    for (auto& [time, stance] : keys) {
        for (Leg* leg : {&stance.legs.left, &stance.legs.right}) leg->ankle.z += leg->airborne * travel(time);
    }
    AnimationClip clip = StanceClip(kTakeOffTime, [travel, at = Performance(std::move(keys))](float time) {
        Stance stance = at(time);
        for (Leg* leg : {&stance.legs.left, &stance.legs.right}) leg->ankle.z -= travel(time);
        return stance;
    });
    clip.travel = travel;
    // The ball smacks into the hands as they gather it, and the crowd rises with the athlete.
    clip.events = {{0, "PickDunk"},
                   {0.05f, "StopBallBoneAdj"},
                   {kGather, "PlaySound0"},
                   {0.14f, "StartRightBallTouch"},
                   {kLiftOff, "RunJumpCurve"},
                   {kLiftOff, "AfterPoseBlend"},
                   {kLiftOff, "Swell1"}};
    return clip;
}

}  // namespace

AnimationClip IdleClip() {
    return Looping(StanceClip(kIdleBounces * kIdleBounceTime, Idle));
}

AnimationClip StandingCrouchClip() {
    return Looping(StanceClip(1, [](float time) { return Crouched(-0.015f * Wave(time)); }));
}

AnimationClip StartClip(float side) {
    const auto travel = [](float time) {
        return kRunSpeed * (time < kStartRamp ? time * time / (2 * kStartRamp) : time - kStartRamp / 2);
    };
    AnimationClip clip = StanceClip(kCycleTime, [=](float time) {
        // The shoulders dive towards the side of the first step and come up again.
        const float burst = SmoothStep(-0.1f, 0.15f, time) * SmoothStep(kCycleTime, 0.25f, time);
        Stance stance = Run(kStartRamp / (2 * kCycleTime) + travel(time) / kCycleLength, 0.6f * burst);
        stance.torso.lean += 14 * side * burst;
        stance.torso.turn += 14 * side * burst;
        stance.torso.glance += 16 * side * burst;
        stance.hips.x += 0.05f * side * burst;
        stance.ball.x += 0.08f * side * burst;
        return stance;
    });
    clip.travel = travel;
    clip.events = {{0, "StartRunFromAnim"},
                   {0, "PickDunk"},
                   {0.1f, side > 0 ? "StartBallBoneAdjRight" : "StartBallBoneAdjLeft"}};
    return clip;
}

AnimationClip RunClip(float crouch) {
    AnimationClip clip =
        StanceClip(kCycleTime, [crouch](float time) { return Run(time / kCycleTime, crouch); });
    clip.travel = [](float time) { return kRunSpeed * time; };
    clip.events = {{0.75f * kCycleTime, "StopBallBoneAdj"}, {0.75f * kCycleTime, "StopRotation"}};
    return Looping(std::move(clip));
}

AnimationClip RunningTakeOffClip() {
    constexpr float kPlant = 0.6f;
    // clang-format off
    return TakeOff({
        {0,        {{32, 14},  {0.3f, -0.2f, 0.42f},   kPalm, kGuard,   {Step(0.1f, -0.1f, 10), Step(0.1f, 0.3f, 0, 0.12f)},  {}, {0, -0.17f, 0}}},
        {kGather,  {{26, 20},  {0.24f, -0.16f, 0.36f}, kPair, kPair,    {Step(0.1f, -0.1f, 50), Step(0.07f, kPlant)},         {}, {0, -0.2f, 0}}},
        {0.16f,    {{14, 10},  {0.18f, 0.08f, 0.42f},  kPair, kPair,    {Step(0.1f, 0.25f, 70, 0.24f), Step(0.07f, kPlant)},  {}, {0, -0.17f, 0}}},
        {kLiftOff, {kTall,     {0.16f, 0.56f, 0.44f},  kPair, kPair,    {Swing(70, 110), Step(0.07f, kPlant, 50)},            {}, {0, 0.05f, 0}}},
        {0.42f,    {kStretched, {0.3f, 1.1f, 0.32f},   kPalm, kLowWing, {Swing(98, 112, 10), Swing(-26, 14, 6, 55)}}},
        {kTakeOffTime, {kSoaring, {0.38f, 1.2f, 0}, kPalm, kSweep, kStag, {12, 0, 0}}},
    }, kRunSpeed);
    // clang-format on
}

AnimationClip StandingTakeOffClip() {
    // clang-format off
    return TakeOff({
        {0,            Crouched(0)},
        {0.09f,        Crouched(0.07f)},
        {kLiftOff,     {kTall,      {0.1f, 0.6f, 0.44f},  kPair, kPair, Standing(48), {}, {0, 0.06f, 0}}},
        {0.42f,        {kArched,    {0.08f, 1.15f, 0.1f}, kPair, kPair, kStraight}},
        {kTakeOffTime, {kSoaring, {0.38f, 1.2f, 0}, kPalm, kHighWing, kHeelsBack, {12, 0, 0}}},
    }, 0);
    // clang-format on
}

}  // namespace content
