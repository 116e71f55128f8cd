/*
 * Builds the athlete's state machine. The base layer holds the ground states and, for either hand,
 * a flight (poses, tuck, twirl, slam) and one state per trick; the overlay layers are stacked on
 * top of it. States are linked by the index that AddState returns, so both flights must exist
 * before the tricks and the links between hands are added. Control runs from the ground through a
 * take-off into a pose or a trick, and tricks, tuck, twirl and slam lead back to the pose that
 * "dunkNumber" picks.
 */
#include <fmt/core.h>

#include "content/athlete/clips/Clips.h"

namespace content {
namespace {

using Test = Condition::Test;

// Cross-fades, in seconds.
constexpr float kQuickFade = 0.1f;
constexpr float kGroundFade = 0.18f;
constexpr float kTrickFade = 0.2f;
constexpr float kAirFade = 0.4f;

// Shares of a start and of a take-off.
constexpr float kUpToSpeed = 0.65f;
// Half of the 0.8 s take-off is 0.4 s, after the feet leave the floor at 0.24 s, so no trick cuts
// in on the ground.
constexpr float kAirborne = 0.5f;
constexpr float kRisen = 0.8f;

/// Radians per second at which the body draws itself in for a flip or a spin, and lets go again.
constexpr float kFastTurn = 3.5f;
// Lower than the rate that starts a tuck or twirl, so a turn that hovers around 3 keeps its state
// instead of flickering between two.
constexpr float kSlowTurn = 2;

/// The states between tricks, for the ball in one hand.
struct Flight {
    float side;
    std::string hand;
    std::vector<int> poses;
    int tuck = 0;
    int twirl = 0;
    int slam = 0;

    // With tuck, twirl and slam included, a trick or a change of hands can interrupt those as well
    // as a held pose.
    std::vector<int> All() const {
        std::vector<int> all = poses;
        all.insert(all.end(), {tuck, twirl, slam});
        return all;
    }
};

/// Returns the two take-offs.
std::vector<int> AddGroundStates(AnimatorLayer& layer) {
    const int idle = layer.AddState("idle", IdleClip());
    const int crouch = layer.AddState("crouch", StandingCrouchClip());
    const int startLeft = layer.AddState("start left", StartClip(-1));
    const int startRight = layer.AddState("start right", StartClip(1));
    const int run = layer.AddState("run", RunClip(0));
    const int crouchedRun = layer.AddState("crouched run", RunClip(1));
    const int takeOff = layer.AddState("take-off", RunningTakeOffClip());
    const int standingTakeOff = layer.AddState("standing take-off", StandingTakeOffClip());

    layer.AddTransition({idle, crouch}, {standingTakeOff, kQuickFade, {{"pose"}}});
    layer.AddTransition({startLeft, startRight, run, crouchedRun}, {takeOff, kQuickFade, {{"pose"}}});
    // The left start needs both flags and goes in before the right one, whose single condition
    // holds then too.
    layer.AddTransition({idle, crouch}, {startLeft, kGroundFade, {{"startRun"}, {"startLeft"}}});
    layer.AddTransition({idle, crouch}, {startRight, kGroundFade, {{"startRun"}}});
    layer.AddTransition({idle}, {crouch, kGroundFade, {{"startJumpPrep"}}});
    // Due 0.44 s into the 0.68 s start, when its 0.26 s ramp is over: from there both clips show
    // the same stride at the same time.
    layer.AddTransition({startLeft, startRight}, {run, kGroundFade, {}, kUpToSpeed, true});
    layer.AddTransition({run}, {crouchedRun, kGroundFade, {{"startJumpPrep"}}, {}, true});
    return {takeOff, standingTakeOff};
}

Flight AddFlightStates(AnimatorLayer& layer, float side) {
    Flight flight{side, side > 0 ? "Right" : "Left"};
    for (int i = 0; i < kDunkPoseCount; ++i)
        flight.poses.push_back(
            layer.AddState(fmt::format("pose {} {}", i, flight.hand), DunkPoseClip(i, side)));
    flight.tuck = layer.AddState("tuck " + flight.hand, TuckClip(side));
    flight.twirl = layer.AddState("twirl " + flight.hand, TwirlClip(side));
    flight.slam = layer.AddState("slam " + flight.hand, SlamClip(side));
    return flight;
}

/// Leads to the pose that "dunkNumber" picks, on the terms of `transition`.
void LeadToPose(AnimatorLayer& layer, const std::vector<int>& from, const Flight& flight,
                Transition transition) {
    // The new condition stays last, so the loop can rewrite its value through back() and add one
    // transition per pose.
    transition.conditions.push_back({"dunkNumber"});
    for (int i = 0; i < kDunkPoseCount; ++i) {
        transition.to = flight.poses[i];
        transition.conditions.back().value = static_cast<float>(i);
        layer.AddTransition(from, transition);
    }
}

void AddTricks(AnimatorLayer& layer, const std::vector<int>& takeOffs, const Flight& own,
               const Flight& other) {
    for (const Trick& trick : Tricks()) {
        const AnimationClip clip = TrickClip(trick, own.side);
        // Relies on "TrickReset" being the last event: at 1.2 s in a 1.5 s clip, it would open the
        // way out at a share of 0.8.
        const float finished = clip.events.back().time / clip.duration;
        const int state = layer.AddState(fmt::format("{} {}", trick.name, own.hand), clip);
        Transition start{state,
                         kTrickFade,
                         {{"runTrick" + own.hand}, {"trickNumber", static_cast<float>(trick.selector)}}};
        layer.AddTransition(own.All(), start);
        layer.AddTransition(other.All(), start);
        // Set after the flight links are in, so that only the take-offs make a trick wait.
        start.exitTime = kAirborne;
        layer.AddTransition(takeOffs, start);
        LeadToPose(layer, {state}, trick.ChangesHands() ? other : own,
                   {.fade = kAirFade, .exitTime = finished});
    }
}

void ConnectFlight(AnimatorLayer& layer, const Flight& own, const Flight& other) {
    // A dragged ball changes hands without a trick; the arm that lets go tells.
    const Condition released{own.side > 0 ? "rightArmRelease" : "leftArmRelease"};
    // Without this, both arms letting go at once would meet the terms of the hand-over in both
    // directions.
    const Condition otherHolds{own.side > 0 ? "leftArmRelease" : "rightArmRelease", 0};
    LeadToPose(layer, own.All(), other, {.fade = kTrickFade, .conditions = {released, otherHolds}});

    const Transition slam{own.slam, kTrickFade, {{"slam", 0, Test::beyond}}};
    layer.AddTransition(own.poses, slam);
    layer.AddTransition({own.tuck, own.twirl}, slam);
    // SlamCue takes the larger of what is due and what is left, so the value comes to rest at
    // exactly 0 and this test can be met.
    LeadToPose(layer, {own.slam}, own, {.fade = kAirFade, .conditions = {{"slam", 0}}});

    layer.AddTransition(own.poses, {own.tuck, kAirFade, {{"angY", kFastTurn, Test::beyond}}});
    layer.AddTransition(own.poses, {own.twirl, kAirFade, {{"angX", kFastTurn, Test::beyond}}});
    LeadToPose(layer, {own.tuck}, own, {.fade = kAirFade, .conditions = {{"angY", kSlowTurn, Test::within}}});
    LeadToPose(layer, {own.twirl}, own,
               {.fade = kAirFade, .conditions = {{"angX", kSlowTurn, Test::within}}});
}

AnimatorController MakeController() {
    AnimatorLayer base{.weight = 1};
    const std::vector<int> takeOffs = AddGroundStates(base);
    const Flight right = AddFlightStates(base, 1);
    const Flight left = AddFlightStates(base, -1);
    AddTricks(base, takeOffs, right, left);
    AddTricks(base, takeOffs, left, right);
    ConnectFlight(base, right, left);
    ConnectFlight(base, left, right);
    // Both take-offs end with the ball in the right hand, so they lead to that flight alone, from
    // 0.64 s on.
    LeadToPose(base, takeOffs, right, {.fade = kAirFade, .exitTime = kRisen});

    AnimatorController controller{OverlayLayers()};
    controller.layers.insert(controller.layers.begin(), std::move(base));
    return controller;
}

}  // namespace

const AnimatorController& AthleteController() {
    static const AnimatorController controller = MakeController();
    return controller;
}

}  // namespace content
