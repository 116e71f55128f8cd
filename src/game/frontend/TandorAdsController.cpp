/*
 * Decides at each court load whether an advert is due, by real time or by the number of loads. The
 * counters are static, so they carry over when the scene is reloaded.
 */
#include "game/frontend/TandorAdsController.h"

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr int kLoadsPerAdvert = 18;
/// What watching an advert to its end adds to every later interval.
constexpr float kGraceSeconds = 60;

}  // namespace

void LogAdvertResult(AdvertResult result) {
    switch (result) {
        case AdvertResult::failed: LogError("The ad failed to be shown."); break;
        case AdvertResult::skipped: Log("The ad was skipped before reaching the end."); break;
        case AdvertResult::finished: Log("The ad was successfully shown."); break;
    }
}

void TandorAdsController::OnFirstFrame() {
    if (runOnce) {
        runOnce = false;
        SaveTime();
        return;
    }
    // `adCount` rises only while the time has not run out. Seventeen early loads return here, and
    // the eighteenth is due.
    if (RealTime() <= adTime && ++adCount < kLoadsPerAdvert) return;
    adCount = 0;
    // The new interval starts even if `ShowAd` finds no advert ready.
    SaveTime();
    ShowAd();
}

void TandorAdsController::ShowAd() {
    if (IsAdvertReady(kAdvertPlacement)) ShowAdvert(kAdvertPlacement, HandleShowResult);
}

void TandorAdsController::HandleShowResult(AdvertResult result) {
    LogAdvertResult(result);
    if (result != AdvertResult::finished) return;
    // The first finished advert lengthens the interval from 345 to 405 seconds, counted from its
    // end.
    timerAmount += kGraceSeconds;
    SaveTime();
    adCount = 0;
}

void TandorAdsController::SaveTime() {
    adTime = RealTime() + timerAmount;
}

}  // namespace game
