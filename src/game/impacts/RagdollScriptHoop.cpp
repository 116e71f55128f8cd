// How the hoop moves under a hanging ragdoll, and after it lets go.

#include <array>

#include "engine/math/Random.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr std::string_view kSpringBack = "SpringBack";

constexpr float kFullBendDrop = 16;  ///< Hips this far below the rim bend it fully.
constexpr float kArmBendRate = 4;
constexpr float kSwayReach = 50;  ///< Hips this far to a side sway the arm fully.
constexpr float kSwayRate = 2;
constexpr float kRimReturnRate = 4;
constexpr float kSettleGoal = 0.95f;
constexpr float kSettled = 0.9f;

/// The board breaks on the rolls from `kFirstBreakingRoll` up, after a jump higher than `kBreakingHeight`.
constexpr int kRolls = 14;
constexpr int kFirstBreakingRoll = 8;
constexpr float kBreakingHeight = 53;

/// The goal arm's swing down and its swing back up.
struct Bounce {
    float windUp;
    float reach;
    float downSpeed, upSpeed;
};

}  // namespace

void RagdollScript::OnAfterFrame() {
    // The replay poses the rim and the arm itself.
    if (Recorder::Watching()) return StopRoutines(kSpringBack);

    if ((startRightHandHinge || startLeftHandHinge) && !removedFromRim) {
        BendRim();
        BendGoalArm();
        RollBackboardBreak();
    }
    if (removedFromRim) StartRoutine(kSpringBack, OffRim());
    if (startLeftHandHinge && m_LFixedJoint)
        leftHand->SetPosition(rimPivot->TransformPoint(lHangHandLocalPos));
    if (startRightHandHinge && m_RFixedJoint)
        rightHand->SetPosition(rimPivot->TransformPoint(rHangHandLocalPos));
}

void RagdollScript::BendRim() {
    const float fullBendHeight = rimPivot->Position().y - kFullBendDrop;
    rimScaleRot = (hips->Position().y - fullBendHeight) / fullBendHeight;
    applyScale = Clamp01(1 - rimScaleRot);
    rimPivot->SetRotation(Lerp(Euler(rimXRot, rimYRot, rimZRot), Euler(newX, rimYRot, rimZRot), applyScale));
}

void RagdollScript::BendGoalArm() {
    applyArmScale = MoveTowards(applyArmScale, applyScale, kArmBendRate * FrameTime());
    goalArm->SetRotation(
        Lerp(Euler(goalXRot, goalYRot, goalZRot), Euler(newGoalX, goalYRot, goalZRot), applyArmScale));

    ragdollLocalPos =
        Clamp(goalArm->InverseTransformPoint(ragdollHips->Position()).x, -kSwayReach, kSwayReach);
    zRotScale = InverseLerp(-kSwayReach, kSwayReach, ragdollLocalPos);
    zRotScaleChaser = MoveTowards(zRotScaleChaser, zRotScale, kSwayRate * FrameTime());
    currentRot = EulerAngles(goalArm->Rotation());
    goalArm->SetRotation(Lerp(Euler(currentRot.x, currentRot.y, armMaxZRot),
                              Euler(currentRot.x, currentRot.y, armMinZRot), zRotScaleChaser));
}

void RagdollScript::RollBackboardBreak() {
    if (!std::exchange(breakBackboard, false)) return;
    if (RandomInt(0, kRolls) >= kFirstBreakingRoll && score->heightHolder > kBreakingHeight) {
        BreakBackboard();
        crowdSoundController->RandomCheerOrOh();
    }
}

Routine RagdollScript::OffRim() {
    removedFromRim = false;
    newScale = 0;
    rimBentRot = rimPivot->Rotation();
    goalArmBentRot = goalArm->Rotation();
    StartRoutine(kSpringBack, ArmBounce());
    while (newScale < 1) {
        newScale = MoveTowards(newScale, 1, kRimReturnRate * FrameTime());
        // Its rest turns with the arm, which is still swinging; otherwise the rim would stay crooked.
        const Quat rest = goalArm->Rotation() * Inverse(goalArmStartRot) * rimStartRot;
        rimPivot->SetRotation(Lerp(rimBentRot, rest, newScale));
        co_await NextFrame();
    }
}

Routine RagdollScript::ArmBounce() {
    if (Approximately(goalArm->Rotation(), goalArmStartRot)) co_return;

    const std::array<Bounce, 8> bounces{{
        {2 * antic, bounce1, 4, 3.5f},
        {1.5f * antic, bounce2, 3.5f, 3},
        {antic, bounce3, 3, 3},
        {bounce4, bounce4, 2.5f, 2.5f},
        {bounce5, bounce5, 2, 2},
        {bounce6, bounce6, 1.75f, 1.75f},
        {bounce7, bounce7, 1.5f, 1.5f},
        {bounce8, bounce8, 1.25f, 1.25f},
    }};
    for (std::size_t swing = 0; swing < 2 * bounces.size(); ++swing) {
        const Bounce& bounce = bounces[swing / 2];
        const bool down = swing % 2 == 0;
        const float side = down ? 1 : -1;
        const Quat from = Euler(goalXRot + side * bounce.windUp, goalYRot, goalZRot);
        const Quat to = Euler(-side * bounce.reach, goalYRot, goalZRot);
        const float speed = down ? bounce.downSpeed : bounce.upSpeed;
        for (armBounceScale = 0; armBounceScale < 1;) {
            armBounceScale = MoveTowards(armBounceScale, 1, speed * FrameTime());
            goalArm->SetRotation(Lerp(from, to, armBounceScale));
            co_await NextFrame();
        }
        if (swing == 0) PlayRandomRimBounceSound();
    }

    for (armBounceScale = 0; armBounceScale <= kSettled;) {
        armBounceScale = MoveTowards(armBounceScale, kSettleGoal, FrameTime());
        goalArm->SetRotation(Lerp(Euler(goalXRot, goalYRot, goalZRot), goalArmStartRot, armBounceScale));
        co_await NextFrame();
    }
}

}  // namespace game
