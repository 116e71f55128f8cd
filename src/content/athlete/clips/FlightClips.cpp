/*
 * Makes the clips for the time in the air between tricks. Poses, tuck and twirl are each a single
 * stance that Drifting sways in a loop, while the slam is a run of key stances placed by a
 * parameter. Everything is written for the right hand and turned to the asked side at the end, by
 * StanceClip or by ForHand.
 */
#include "content/athlete/clips/Clips.h"
#include "content/athlete/clips/Shapes.h"

namespace content {
namespace {

using namespace shapes;

constexpr float kDriftTime = 2.4f;

/// By "dunkNumber". Each keeps the ball high, where the hoop's guide looks for it.
// clang-format off
const Stance kDunkPoses[kDunkPoseCount] = {
    {kSoaring,   {0.34f, 1.30f, 0.10f},  kPalm,   kSweep,      kKneeDrive,  {16, 0, 0}},   // The classic
    {kArched,    {0.42f, 1.00f, -0.75f}, kOver,   kHighWing,   kHeelsBack,  {20, 0, 0}},   // Cocked back
    {kStretched, {0.30f, 1.35f, 0.05f},  kOver,   kTrail,      kSplit,      {0, 15, 0}},   // The poster
    {kArched,    {0.80f, 1.10f, -0.15f}, kPalm,   kHighWing,   kStar,       {18, 0, 0}},   // Star
    {kSoaring,   {0.34f, 1.30f, 0.20f},  kOver,   kBehindHead, kStag,       {10, -15, 0}}, // Showboat
    {kArched,    {0.28f, 1.35f, 0},      kPalm,   kSweep,      kStreaming,  {42, 0, 0}},   // Gliding
    {kCoiled,    {0.75f, 1.00f, -0.65f}, kOver,   kHighWing,   kOtherBound},               // Javelin
    {kArched,    {0.50f, 1.25f, -0.10f}, kPalm,   kFlex,       kFrog,       {14, -20, 0}}, // Strongman
    {kSoaring,   {0.44f, 1.25f, -0.45f}, kOver,   kSweep,      kOtherBound, {18, 0, 0}},   // Soaring
    {kSoaring,   {0.26f, 1.05f, 0.60f},  kUnder,  kSweep,      kStag,       {18, 0, 0}},   // The waiter
    {kArched,    {0.36f, 1.20f, -0.55f}, kOver,   kSweep,      kScorpion,   {30, 0, 0}},   // Swan
    {kSoaring,   {0.28f, 1.35f, 0},      kPalm,   kWing,       kHurdle,     {22, 0, 0}},   // Hurdler
    {kCoiled,    {0.70f, 1.10f, -0.50f}, kPalm,   kSweep,      kKick,       {-10, 0, 0}},  // Flying kick
    {kArched,    {0.55f, 1.15f, -0.40f}, kCupped, kSweep,      kSplit,      {20, 0, 0}},   // Scissors
    {kSoaring,   {0.28f, 1.35f, 0.05f},  kOver,   kSweep,      kStag,       {14, 0, 24}},  // The leaner
    {kArched,    {0.60f, 1.15f, -0.35f}, kPalm,   kPunch,      kOtherBound, {16, -15, 0}}, // Victory
    {kStretched, {0.45f, 1.30f, -0.10f}, kOver,   kSweep,      kStraddle,   {16, 0, 0}},   // Straddle
};
// clang-format on

/// A held pose that keeps breathing: the back arches, and the ball, the free arm and the legs follow in turn.
AnimationClip Drifting(const Stance& pose, float side) {
    // Holds its own copy of the pose, because the clip goes on calling this after Drifting has
    // returned.
    const auto at = [pose](float time) {
        // A lag is a share of the cycle: 0.05 comes 0.12 s late. One whole wave fits the clip, so
        // its end meets its start. For a bow of -24, the back is at its most arched, -29, after
        // 0.6 s.
        const auto wave = [&](float lag) { return std::sin(2 * kPi * (time / kDriftTime - lag)); };
        Stance stance = pose;
        stance.torso.bow -= 5 * wave(0);
        stance.torso.turn += 5 * wave(0.05f);
        stance.ball.z -= 0.11f * wave(0.08f);
        stance.left.aim.y += 0.1f * wave(0.15f);
        // A lag of 0.9 is a lead of 0.1, a quarter cycle ahead of the arm's 0.15, so the wrist is
        // at its extreme as the arm passes its middle.
        stance.left.wrist += 10 * wave(0.9f);
        // Moves the ankle round and adds the same angle to the pitch; without the second step the
        // foot would keep its old tilt while the leg swings.
        const auto scissor = [&](Leg& leg, float degrees) {
            leg.ankle = AngleAxis(degrees, kRight) * leg.ankle;
            leg.pitch += degrees;
        };
        scissor(stance.legs.right, 8 * wave(0.12f));
        // The opposite sign makes the legs part and close, and the later lag keeps them from
        // moving as exact mirrors.
        scissor(stance.legs.left, -8 * wave(0.22f));
        return stance;
    };
    AnimationClip clip = StanceClip(kDriftTime, at, side);
    clip.looping = true;
    // Half a cycle apart, so the looping clip sends the event every 1.2 s.
    clip.events = {{0, "FadeInShoulderBlend"}, {kDriftTime / 2, "FadeInShoulderBlend"}};
    return clip;
}

}  // namespace

// The number indexes the table directly and must be from 0 to 16.
AnimationClip DunkPoseClip(int number, float side) {
    return Drifting(kDunkPoses[number], side);
}

AnimationClip TuckClip(float side) {
    return Drifting({kHunched, {0.6f, 1, 0.3f}, kPalm, kGuard, kTucked}, side);
}

AnimationClip TwirlClip(float side) {
    return Drifting({kTall, {0.3f, 1.25f, 0.1f}, kPalm, kLowWing, {Swing(40, 95, 10), Swing(0, 12, 0, 50)}},
                    side);
}

// The key times are values of "slam", not seconds. SlamCue reaches 1 over 0.7 s of steady fall, so
// the deepest wind-up, at 0.58, comes about 0.29 s before the hand meets the rim.
AnimationClip SlamClip(float side) {
    // clang-format off
    const auto at = Performance({
        {0,     {kStretched, {0.40f, 1.20f, -0.15f}, kOver, kSweep,   kOtherStride}},
        {0.35f, {kArched,    {0.42f, 1.00f, -0.70f}, kOver, kLead,    kHeelsBack}},
        {0.58f, {{-34, 26},  {0.44f, 0.86f, -0.85f}, kOver, kLead,    kScorpion}},
        {0.82f, {kStretched, {0.30f, 1.30f, 0.05f},  kOver, kBalance, kHeelsBack}},
        {1,     {{10, -10},  {0.22f, 0.66f, 0.58f},  kOver, kLowWing, {Swing(28, 62, 12), Swing(12, 50, 12)}}},
    });
    // clang-format on
    return {.sample = [at, side](float, const AnimatorParameters& parameters, std::span<BonePose> pose) {
        // Nothing is remembered between samples, so when "slam" falls again the swing simply runs
        // backwards.
        WritePose(ForHand(side, at(parameters.Get("slam"))), pose);
    }};
}

}  // namespace content
