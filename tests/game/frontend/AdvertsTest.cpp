#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "game/frontend/StartUp.h"
#include "game/frontend/TandorAdsController.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Adverts : public GameTest {
protected:
    Adverts() {
        scene.Define(scenes::kArena, [this](Scene& court) {
            AddSpot();
            court.Create("Schedule").Add<TandorAdsController>();
        });
    }

    void AddSpot() {
        spot = &scene.Create("Spot").Add<AdvertSpot>();
        spot->placement = kAdvertPlacement;
        spot->screen = &scene.Create("Screen");
        spot->progress = &spot->screen->Add<UiImage>();
    }
    void LoadAdvertScene() {
        Load([](Scene& s) { s.Create("Start-up").Add<EmptyScene2>(); }, scenes::kAdvert);
    }
    /// True when the court opens with an advert.
    bool LoadCourt() {
        scene.LoadNow(scenes::kArena);
        RunFrames();
        return spot->IsShowing();
    }

    AdvertSpot* spot = nullptr;
};

TEST_F(Adverts, StartUpGivesUpOnAnAdvertThatNeverComes) {
    Load([](Scene& s) { s.Create("Start-up").Add<EmptyScene>(); });
    scene.Define(scenes::kAdvert, [](Scene& s) { s.Create("Start-up").Add<EmptyScene2>(); });
    RunSeconds(2.15f + 6.4f);
    EXPECT_EQ(scene.BuildIndex(), scenes::kAdvert);
    EXPECT_FALSE(Screen().autorotateToPortrait);
    RunSeconds(0.3f);
    EXPECT_EQ(scene.BuildIndex(), scenes::kArena);
}

TEST_F(Adverts, StartUpWaitsForALateAdvertAndThenForItsEnd) {
    LoadAdvertScene();
    RunSeconds(2.8f);
    AddSpot();
    RunSeconds(0.4f);
    EXPECT_TRUE(spot->IsShowing());
    RunSeconds(spot->seconds + 0.6f);
    EXPECT_EQ(scene.BuildIndex(), scenes::kAdvert);
    RunSeconds(0.4f);
    EXPECT_EQ(scene.BuildIndex(), scenes::kArena);
}

TEST_F(Adverts, AFailedAdvertIsAnErrorButStillLeadsToTheCourt) {
    LoadAdvertScene();
    ShowAdvert(kAdvertPlacement, [this](AdvertResult r) { scene.Find<EmptyScene2>()->HandleShowResult(r); });
    RunSeconds(1.1f);
    EXPECT_EQ(Errors(), 1);
    EXPECT_EQ(scene.BuildIndex(), scenes::kArena);
}

TEST_F(Adverts, TheCourtShowsOneEveryEighteenthRun) {
    EXPECT_FALSE(LoadCourt());
    for (int run = 1; run <= 36; ++run) EXPECT_EQ(LoadCourt(), run % 18 == 0) << run;
}

TEST_F(Adverts, OnlyWatchingToTheEndLengthensTheInterval) {
    SetTimeScale(0);
    LoadCourt();
    RunSeconds(344);
    EXPECT_FALSE(LoadCourt());
    RunSeconds(2);
    ASSERT_TRUE(LoadCourt());
    spot->Skip();

    RunSeconds(346);
    ASSERT_TRUE(LoadCourt());
    RunSeconds(spot->seconds + 404);
    EXPECT_FALSE(LoadCourt());
    RunSeconds(2);
    EXPECT_TRUE(LoadCourt());
}

}  // namespace
}  // namespace game
