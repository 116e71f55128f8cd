/*
 * A first live ragdoll hit scores, starts the weight's climb as a routine and sets off the blast
 * at once, without waiting for the bell.
 */
#include "game/impacts/BellGameRing.h"

#include "engine/physics/Collider.h"
#include "game/impacts/Score.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr int kLaunchSound = 0, kBellSound = 1;

}  // namespace

void BellGameRing::OnTriggerEnter(Collider& other) {
    if (!TakeHit(other)) return;
    score->FlopScore(id, other.Owner().Position());
    RunRinger();
    Blast();
}

Routine BellGameRing::Ringer() {
    sounds.Play(kLaunchSound);
    while (scaler < 1) {
        // The scale gains one per second whatever the frame rate: frames of 0.02 s take about 50
        // steps from 0 to 1.
        scaler = MoveTowards(scaler, 1, FrameTime());
        ringer->SetLocalPosition(Lerp(startPos, EndPos, scaler));
        co_await NextFrame();
    }
    if (Recorder::Watching()) co_return;
    sounds.Play(kBellSound);
    ++recorder->bellSoundInt;
}

}  // namespace game
