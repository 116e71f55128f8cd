#include "game/impacts/CheckIfBasketMade.h"

#include "engine/physics/Collider.h"
#include "game/common/Tags.h"
#include "game/impacts/Score.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

/// Whether a ball that has the check at this place in its own space went through the hoop.
bool IsMade(Vec3 check) {
    return check.x > -6 && check.x < 6 && check.z > -1 && check.z < 6;
}

}  // namespace

void CheckIfBasketMade::OnFirstFrame() {
    sounds.CopyFrom(Owner());
}

void CheckIfBasketMade::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag(tags::kBallMake) || Recorder::Watching()) return;
    coll->SetEnabled(false);
    if (std::exchange(runOnce, false)) {
        ballVisPos = ballVis->InverseTransformPoint(Owner().Position());
        if (IsMade(ballVisPos)) {
            ++Score::dunksInARow;
            ++Score::dunkStreak;
            score->CheckDunkStreak();
            score->CheckUnlocks();
        }
    }
    PlayRandomSound();
}

void CheckIfBasketMade::PlayRandomSound() {
    soundNum = sounds.RandomIndex();
    sounds.Play(soundNum);
}

}  // namespace game
