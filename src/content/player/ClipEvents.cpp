// What the events of the athlete's clips call.
#include "content/player/Pieces.h"
#include "engine/animation/Animator.h"
#include "game/player/IKRays.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/RunOnCurve.h"

namespace content::player {
namespace {

constexpr int kNoTrick = -1;

/// A trick's end withdraws every request for a trick, also that of a swipe made while it played. So a trick
/// wipes its own number as it begins, and a number found at its end is asked for again.
void BindTrickEvents(Animator& animator, MoveOnCurve* jump, IKRays* rays) {
    animator.BindEvent("TrickBegun", [&animator] { animator.SetInt("trickNumber", kNoTrick); });
    animator.BindEvent("TrickReset", [&animator, jump, rays](int trick) {
        const int next = animator.GetInt("trickNumber");
        jump->TrickReset(trick);
        // At the hoop the ball is needed for the dunk.
        if (next == kNoTrick || !rays->ball.canSwitch) return;
        rays->BeginTrick();
        rays->PlayTrick(next);
    });
}

}  // namespace

void BindClipEvents(Court& court) {
    Animator& animator = *court.motion.animator;
    RunOnCurve* run = court.runOnCurve;
    MoveOnCurve* jump = court.moveOnCurve;
    IKRays* rays = court.ikRays;
    const auto bind = [&animator]<class Target>(const char* name, Target* target, void (Target::*method)()) {
        animator.BindEvent(name, [target, method] { (target->*method)(); });
    };

    animator.BindEvent("StartRunFromAnim", [run] {
        // Until now the marker has ridden on the athlete, to whichever start spot that was put on.
        run->lookObj->SetParent(nullptr);
        run->StartRunFromAnim();
    });
    bind("PickDunk", run, &RunOnCurve::PickDunk);
    bind("StartBallBoneAdjRight", run, &RunOnCurve::StartBallBoneAdjRight);
    bind("StartBallBoneAdjLeft", run, &RunOnCurve::StartBallBoneAdjLeft);
    bind("StopBallBoneAdj", run, &RunOnCurve::StopBallBoneAdj);
    bind("StopRotation", run, &RunOnCurve::StopRotation);

    bind("RunJumpCurve", jump, &MoveOnCurve::RunJumpCurve);
    bind("AfterPoseBlend", jump, &MoveOnCurve::AfterPoseBlend);
    bind("StartRightBallTouch", jump, &MoveOnCurve::StartRightBallTouch);
    bind("StartLeftBallTouch", jump, &MoveOnCurve::StartLeftBallTouch);
    bind("StartBothBallTouchRight", jump, &MoveOnCurve::StartBothBallTouchRight);
    bind("StartBothBallTouchLeft", jump, &MoveOnCurve::StartBothBallTouchLeft);
    BindTrickEvents(animator, jump, rays);

    bind("StartBlendOut", rays, &IKRays::StartBlendOut);
    bind("FadeInShoulderBlend", rays, &IKRays::FadeInShoulderBlend);
    bind("BallSet", rays, &IKRays::BallSet);
    bind("BallSwitchAround", rays, &IKRays::BallSwitchAround);
}

}  // namespace content::player
