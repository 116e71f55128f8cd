/*
 * Writes starting values into the static fields of three classes, which a scene load does not
 * reset. Stored preferences are not touched, and a new static of this kind needs its own line
 * here.
 */
#include "game/frontend/Launch.h"

#include "game/frontend/TandorAdsController.h"
#include "game/frontend/TutorialScript.h"
#include "game/impacts/Score.h"

namespace game {

void ForgetEarlierLaunches() {
    Score::dunkStreak = Score::dunksInARow = 0;
    Score::highScore = 0;
    Score::camMode = 0;
    Score::gameTimeScale = Score::kGameTimeScale;
    Score::startWithStreak = 0;
    TutorialScript::useTutorial = 0;
    TandorAdsController::adCount = 0;
    TandorAdsController::adTime = 0;
    TandorAdsController::runOnce = true;
    TandorAdsController::timerAmount = TandorAdsController::kFirstInterval;
}

}  // namespace game
