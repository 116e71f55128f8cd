/*
 * Turns events from the backboard and the replay into crowd sounds. The handlers are attached
 * while the component is enabled and detached with it, and they all pass through one check for a
 * crowd.
 */
#include "game/impacts/CrowdSoundController.h"

#include "engine/math/Random.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/replay/ReplayTriggers.h"

namespace game {

void CrowdSoundController::OnEnable() {
    ImpactSoundsReplay::CrowdCheer.Attach(this, &CrowdSoundController::RandomCheer);
    BackBoardColl::CrowdSound.Attach(this, &CrowdSoundController::RandomCheerOrOh);
}

void CrowdSoundController::OnDisable() {
    ImpactSoundsReplay::CrowdCheer.Detach(this, &CrowdSoundController::RandomCheer);
    BackBoardColl::CrowdSound.Detach(this, &CrowdSoundController::RandomCheerOrOh);
}

void CrowdSoundController::OnFirstFrame() {
    // Read just once, so a crowd unlocked later does not change this flag.
    hasCrowd = pPrefs->GetPref(slots::kCrowdGroup1) > 0;
}

void CrowdSoundController::React(int sound) {
    if (hasCrowd) sounds.PlayIfIdle(sound);
}

void CrowdSoundController::ReactAtRandom(int first, int last) {
    if (!hasCrowd) return;
    // The upper bound is exclusive, hence the added one.
    soundNum = RandomInt(first, last + 1);
    React(soundNum);
}

}  // namespace game
