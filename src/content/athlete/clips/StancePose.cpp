/*
 * Turns a stance into joint rotations, working from the hips outward. The place of each bone is
 * recorded as it is set and its children start from there, so a parent must be posed before them.
 * Trunk, legs and collarbones come first; then the ball is moved to suit the arms' reach and the
 * body's bulk, and the arms go to where it ended up. The attitude comes last, applied to the root
 * bone and the ball.
 */
#include "content/athlete/clips/Stance.h"
#include "engine/ik/Limb.h"

namespace content {
namespace {

// How a bend of the torso is shared out, and how much of it the gaze keeps.
constexpr float kPelvisShare = 0.4f;
// Shares are totals in the root's space, not amounts added bone by bone: a bow of 20 degrees gives
// the pelvis 8, the spine 15 and the chest 20.
constexpr float kSpineShare = 0.75f;
constexpr float kGazeShare = 0.45f;

// Degrees that a collarbone follows its hand.
constexpr float kShoulderLift = 20;
constexpr float kShoulderReach = 14;

/// Metres by which a ball in one hand is kept off its shoulder, so that the arm swings rather than folds.
constexpr float kElbowRoom = 0.2f;

constexpr float kToeOut = 7;
// Degrees at each of the two finger joints, so a full fist turns the tips by 170 in all.
constexpr float kFistCurl = 85;
constexpr float kGripCurl = 20;

/// The body as the ball meets it: capsules from one bone to a point in that bone's space.
struct Bulk {
    Bone bone;
    Vec3 end;
    float radius;
};
// Lengths are in metres. The arms have no capsule, since they are posed only after the ball is
// settled.
const Bulk kBulk[] = {
    {Bone::hips, {0, 0.14f, 0}, 0.15f},        {Bone::spine, {0, 0.32f, 0}, 0.15f},
    {Bone::head, {0, 0.15f, 0.01f}, 0.13f},    {Bone::leftUpLeg, {0, -0.4f, 0}, 0.085f},
    {Bone::rightUpLeg, {0, -0.4f, 0}, 0.085f}, {Bone::leftLeg, {0, -0.42f, 0}, 0.06f},
    {Bone::rightLeg, {0, -0.42f, 0}, 0.06f},
};

/// The bones of one side of the body.
struct Side {
    float sign;
    Bone collarbone, arm, foreArm, hand, fingers, fingerTips, upLeg, leg, foot, toes;

    // Converts between a limb's outward x and the root's x; applying it twice gives the vector
    // back.
    Vec3 Outward(Vec3 v) const { return {sign * v.x, v.y, v.z}; }
};
constexpr Side kLeftSide{-1,
                         Bone::leftShoulder,
                         Bone::leftArm,
                         Bone::leftForeArm,
                         Bone::leftHand,
                         Bone::leftFingers,
                         Bone::leftFingerTips,
                         Bone::leftUpLeg,
                         Bone::leftLeg,
                         Bone::leftFoot,
                         Bone::leftToes};
constexpr Side kRightSide{1,
                          Bone::rightShoulder,
                          Bone::rightArm,
                          Bone::rightForeArm,
                          Bone::rightHand,
                          Bone::rightFingers,
                          Bone::rightFingerTips,
                          Bone::rightUpLeg,
                          Bone::rightLeg,
                          Bone::rightFoot,
                          Bone::rightToes};

// The bone is named by its far end: LengthTo(foreArm) measures the upper arm.
float LengthTo(Bone bone) {
    return Length(InfoOf(bone).offset);
}

/// Shortens `span` smoothly over the last `ease` share of `reach`, so that a joint never locks with a pop.
Vec3 WithinReach(Vec3 span, float reach, float ease) {
    // With a reach of 1 and an ease of 0.1, spans up to 0.9 pass unchanged and a span of 1 becomes
    // about 0.976. The result never exceeds the reach. `ease` must be above zero.
    const float free = reach * (1 - ease);
    const float excess = Length(span) - free;
    if (excess <= 0) return span;
    return Normalized(span) * (free + reach * ease * std::tanh(excess / (reach * ease)));
}

/// Poses the bones from the hips outward.
class Poser {
public:
    Poser(const Stance& stance, std::span<BonePose> pose)
        : stance_(stance), pose_(pose), ball_(stance.ball) {}

    void Run() {
        PoseTrunk();
        PoseLeg(stance_.legs.left, kLeftSide);
        PoseLeg(stance_.legs.right, kRightSide);
        // The collarbones carry the shoulder joints, from which the ball's distance is measured
        // next.
        PoseCollarbone(stance_.left, kLeftSide);
        PoseCollarbone(stance_.right, kRightSide);
        DrawBallTo(stance_.left, stance_.right, kLeftSide);
        DrawBallTo(stance_.right, stance_.left, kRightSide);
        // Needs the trunk and the legs in place, and has the last word on the ball before the arms
        // follow it.
        PushBallClear();
        PoseArm(stance_.left, kLeftSide);
        PoseArm(stance_.right, kRightSide);

        const Quat attitude = Euler(stance_.attitude);
        // Turning the root bone carries the whole skeleton along. The ball's carrier is not part
        // of it, so its position gets the same turn about the hips below.
        pose_[0].rotation = attitude * pose_[0].rotation;
        const Vec3 ball = Lerp(ball_, WithY(ball_, kFloorY + kBallRadius), stance_.bounce);
        pose_[kBallCarrier].position = stance_.hips + attitude * (ball - stance_.hips);
    }

private:
    const BonePose& Placed(Bone bone) const { return placed_[static_cast<int>(bone)]; }
    Vec3 JointOf(Bone bone) const {
        const BonePose& parent = Placed(InfoOf(bone).parent);
        return parent.position + parent.rotation * InfoOf(bone).offset;
    }
    // Takes a rotation relative to the parent, which must already be placed.
    void SetLocal(Bone bone, Quat rotation) {
        pose_[static_cast<int>(bone)].rotation = rotation;
        placed_[static_cast<int>(bone)] = {JointOf(bone), Placed(InfoOf(bone).parent).rotation * rotation};
    }
    // Takes a rotation in the root's space, so the bone ends up there whatever its parent does.
    void Set(Bone bone, Quat rotation) {
        SetLocal(bone, Inverse(Placed(InfoOf(bone).parent).rotation) * rotation);
    }

    void PoseTrunk() {
        const Torso& torso = stance_.torso;
        const auto bent = [&](float share) {
            // The turn acts first and the bend after it, so a bow goes towards the root's front
            // even when the chest is turned.
            return Euler(torso.bow * share, 0, -torso.lean * share) * AngleAxis(torso.turn * share, kUp);
        };
        pose_[0] = placed_[0] = {stance_.hips, AngleAxis(stance_.pelvisTurn, kUp) * bent(kPelvisShare)};
        Set(Bone::spine, bent(kSpineShare));
        Set(Bone::chest, bent(1));
        const Quat gaze = Euler(torso.nod, torso.glance, 0) * bent(kGazeShare);
        Set(Bone::neck, Slerp(bent(1), gaze, 0.5f));
        Set(Bone::head, gaze);
    }

    void PoseLeg(const Leg& leg, const Side& side) {
        const float airborne = Clamp01(leg.airborne);
        const Quat flat = AngleAxis(side.sign * kToeOut, kUp);
        const Quat pitch = AngleAxis(leg.pitch, kRight);
        const Vec3 toes = InfoOf(side.toes).offset;
        // On the floor the ankle shifts so that the toe joint stays where a flat foot would have
        // it; in the air the foot pitches about the ankle instead.
        const Vec3 ankle = side.Outward(leg.ankle) + flat * (toes - pitch * toes) * (1 - airborne);
        Vec3 span = ankle - JointOf(side.upLeg);
        // Blending two ankle places alone would cut straight across the swing; restoring the
        // length keeps the foot on an arc.
        span = Lerp(span, Normalized(span) * leg.length, SmoothStep(0.5f, 1, airborne));
        span = WithinReach(span, LengthTo(side.leg) + LengthTo(side.foot), 0.025f);
        const LimbPose limb = SolveLimb(Hinge::knee, LengthTo(side.leg), InfoOf(side.foot).offset, span,
                                        side.Outward(leg.knee));
        Set(side.upLeg, limb.upper);
        SetLocal(side.leg, limb.lower);
        // A planted foot ignores the shin's tilt, while an airborne one follows it.
        Set(side.foot, Slerp(flat, Placed(side.leg).rotation, airborne) * pitch);

        // Bends the toes back by the heel's pitch to keep them flat. This fades as the foot rises:
        // lifted by 0.1 m, half of the bend is left. The stance's own ankle is used, so raising
        // the heel does not count as lift.
        const float onFloor =
            (1 - airborne) * (1 - SmoothStep(0, 0.2f, leg.ankle.y - RestPosition(side.foot).y));
        SetLocal(side.toes, AngleAxis(-Clamp(leg.pitch, 0, 55) * onFloor, kRight));
    }

    void PoseCollarbone(const Arm& arm, const Side& side) {
        // The collarbone is not posed yet, so this is the shoulder with the collarbone at rest.
        const Vec3 shoulder =
            JointOf(side.collarbone) + Placed(Bone::chest).rotation * InfoOf(side.arm).offset;
        const Vec3 toBall = Inverse(Placed(Bone::chest).rotation) * Normalized(ball_ - shoulder);
        // The two directions may differ in the sign of x, but only y and z are used below.
        const Vec3 aim = Lerp(Normalized(arm.aim), toBall, arm.hold);
        const float lift = kShoulderLift * SmoothStep(-0.3f, 1, aim.y);
        SetLocal(side.collarbone, Euler(0, -side.sign * kShoulderReach * aim.z, side.sign * lift));
    }

    static Quat WristOf(const Arm& arm, const Side& side) {
        return Euler(0, -side.sign * arm.twist, -side.sign * arm.wrist);
    }
    /// What the arm places, in the forearm's space: its wrist, or the centre of the ball on its palm.
    static Vec3 TipOf(const Arm& arm, const Side& side) {
        // With the ball's centre as the forearm's tip, the limb solver brings the ball, not the
        // wrist, to its target.
        return InfoOf(side.hand).offset + WristOf(arm, side) * BallMark(side.sign) * Clamp01(arm.hold);
    }

    /// From the shoulder to the farthest place where the arm can hold the ball.
    static float BallReach(Arm arm, const Side& side) {
        // `arm` is a copy, so the full hold counts only for this measurement.
        arm.hold = 1;
        Vec3 tip = TipOf(arm, side);
        // A palm turned down gets farthest with the elbow a little bent.
        if (tip.z < 0) tip = {tip.x, -std::hypot(tip.y, tip.z), 0};
        // The upper arm and the tip in one line, as with a straight elbow.
        return Length(InfoOf(side.foreArm).offset + tip);
    }

    void DrawBallTo(const Arm& arm, const Arm& other, const Side& side) {
        const Vec3 shoulder = JointOf(side.arm);
        const float reach = BallReach(arm, side);
        // The edges run downward: the push is a full 0.2 m when the ball is that close to the
        // shoulder or closer, and fades to nothing at full reach.
        const float cramped = kElbowRoom * SmoothStep(reach, kElbowRoom, Distance(ball_, shoulder));
        // A ball held equally by both hands gets no push from either.
        ball_ += Normalized(ball_ - shoulder) * cramped * Clamp01(arm.hold - other.hold);
        // Below a hold of 0.3 the arm has no pull on the ball, so it can fly beyond reach.
        ball_ = Lerp(ball_, shoulder + WithinReach(ball_ - shoulder, reach, 0.06f),
                     SmoothStep(0.3f, 1, arm.hold));
    }

    void PushBallClear() {
        for (const Bulk& bulk : kBulk) {
            const Vec3 start = Placed(bulk.bone).position;
            const Vec3 axis = Placed(bulk.bone).rotation * bulk.end;
            // The clamp keeps the point on the capsule's axis: a ball level with 0.6 m along a 0.4
            // m axis gives 1.5, which becomes 1, the far end.
            const Vec3 nearest = start + axis * Clamp01(Dot(ball_ - start, axis) / Dot(axis, axis));
            const float clearance = bulk.radius + kBallRadius;
            if (Distance(ball_, nearest) < clearance)
                ball_ = nearest + Normalized(ball_ - nearest) * clearance;
        }
    }

    void PoseArm(const Arm& arm, const Side& side) {
        const Quat chest = Placed(Bone::chest).rotation;
        const float length = LengthTo(side.foreArm) + LengthTo(side.hand);
        // The cap keeps a slight bend in a free arm, even at a stretch of 1.
        const Vec3 free = chest * Normalized(side.Outward(arm.aim)) * std::min(arm.stretch, 0.995f) * length;
        const Vec3 toBall = ball_ - JointOf(side.arm);
        // The ball may have been pushed out of the body, and so out of reach, since it was drawn
        // in.
        const float ballDistance = std::min(Length(toBall), BallReach(arm, side));
        // Direction and length blend separately, so the arm does not fold up midway when the two
        // targets lie far apart.
        const Vec3 span =
            Normalized(Lerp(free, toBall, arm.hold)) * Lerp(Length(free), ballDistance, arm.hold);
        // The relaxed elbow is found in chest space, then swung about the line from the shoulder
        // to the target, which leaves that target unmoved.
        const Vec3 pole =
            AngleAxis(side.sign * arm.elbow, span) * chest * RelaxedElbow(Inverse(chest) * span, side.sign);
        const LimbPose limb = SolveLimb(Hinge::elbow, LengthTo(side.foreArm), TipOf(arm, side), span, pole);
        Set(side.arm, limb.upper);
        SetLocal(side.foreArm, limb.lower);
        SetLocal(side.hand, WristOf(arm, side));

        // The default fist of 0.15 curls a free hand by about 13 degrees per joint; a full hold
        // makes it 20 whatever the fist.
        const Quat curl = AngleAxis(-side.sign * Lerp(arm.fist * kFistCurl, kGripCurl, arm.hold), kForward);
        SetLocal(side.fingers, curl);
        SetLocal(side.fingerTips, curl);
    }

    const Stance& stance_;
    std::span<BonePose> pose_;
    // An entry has meaning only once its bone has been set.
    std::array<BonePose, kBoneCount> placed_;  ///< In the root's space.
    // Starts as the stance's ball and is corrected step by step, before bounce and attitude.
    Vec3 ball_;
};

}  // namespace

// `pose` needs room for the ball's carrier after the skeleton's bones. Positions are written just
// for the root bone and that carrier.
void WritePose(const Stance& stance, std::span<BonePose> pose) {
    Poser(stance, pose).Run();
}

}  // namespace content
