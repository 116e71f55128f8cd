#include "game/frontend/TandorAdsController.h"
#include "support/PlayTest.h"

namespace content {
namespace {

using AdvertButtonTest = PlayTest;

TEST_F(AdvertButtonTest, TheSettingsOfferAnAdvertThatPutsOffTheNextOne) {
    TandorAdsController::runOnce = true;
    TandorAdsController::adCount = 0;
    TandorAdsController::timerAmount = 345;
    Play(R"(slot 4 1
            start 2
            wait 0.2
            tap @helpButton
            expect shown.advertSkip == 0
            tap @advertButton
            expect shown.advertSkip == 1)");
    const float due = TandorAdsController::adTime;

    // Watched to the end, it gives the player a longer break before the court shows one of its own.
    Play("until shown.advertSkip == 0 within 6\nexpect shown.helpClose == 1");
    EXPECT_EQ(TandorAdsController::timerAmount, 405);
    EXPECT_GT(TandorAdsController::adTime, due + 60);
}

}  // namespace
}  // namespace content
