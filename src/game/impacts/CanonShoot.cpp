/*
 * A first live ragdoll hit starts two routines side by side: one burns the fuse and fires, the
 * other raises the barrel. The barrel waits 0.5 s and turns for about 1.33 s, so it is up well
 * before the 3 s fuse ends.
 */
#include "game/impacts/CanonShoot.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr int kFuseSound = 0, kShotSound = 1;
constexpr float kFuseTime = 3;
constexpr float kWeakestShot = 100000, kStrongestShot = 150000;
constexpr float kAimDelay = 0.5f, kAimRate = 0.75f, kAimDegrees = -36;

}  // namespace

void CanonShoot::OnTriggerEnter(Collider& other) {
    if (!TakeHit(other)) return;
    if (id != 0) score->FlopScore(id, other.Owner().Position());
    Log(" Canon hit the ragdoll ");
    StartRoutine(CanonShot(&other.Owner()));
    StartRoutine(RotateCannon());
}

Routine CanonShoot::CanonShot(const Transform* part) {
    sounds.PlayIfIdle(kFuseSound);
    // Blast() reads this field once the fuse has burnt down.
    power = RandomFloat(kWeakestShot, kStrongestShot);
    co_await Seconds(kFuseTime);
    sounds.Stop(kFuseSound);
    if (Recorder::Watching()) co_return;
    sounds.Play(kShotSound);
    ++recorder->explosionSoundInt;
    // The part's position is read now, not at the hit, so the score appears where the ragdoll is
    // after the fuse; the part must outlive that wait.
    score->FlopScore(scoring::kCannonShot, part->Position());
    Blast();
}

Routine CanonShoot::RotateCannon() {
    co_await Seconds(kAimDelay);
    const Quat resting = canon->LocalRotation();
    for (rotScale = 0; rotScale < 1;) {
        rotScale = MoveTowards(rotScale, 1, kAimRate * FrameTime());
        canon->SetLocalRotation(Lerp(resting, Euler(kAimDegrees, 0, 0), rotScale));
        co_await NextFrame();
    }
}

}  // namespace game
