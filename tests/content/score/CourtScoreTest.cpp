/*
 * Checks what the court pays, shows and sounds for hits, by calling the scoring code directly or
 * by placing a body in a trigger. The constructor marks the tutorial done and loads the court; a
 * test that changes a preference loads it again through StartCourt. Score leads to the pop-up pool
 * and to the Recorder, whose state decides whether points and floor hits count.
 */
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiText.h"
#include "game/common/Tags.h"
#include "game/impacts/CrowdSoundController.h"
#include "game/impacts/ExplodingTargets.h"
#include "game/impacts/FloorPlayColl.h"
#include "game/impacts/HoopTriggers.h"
#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Points.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/replay/Recorder.h"
#include "support/GameTest.h"

namespace content {
namespace {

class CourtScoreTest : public GameTest {
protected:
    CourtScoreTest() {
        prefs.AssignSavePref(slots::kTutorialDone, 1);
        DefineScenes(scene);
        StartCourt();
    }

    void StartCourt() {
        scene.LoadNow(2);
        RunFrames(2);
        // Each load needs a fresh lookup, since the old pointer belongs to the scene that was
        // replaced.
        score = scene.Find<Score>();
    }
    std::vector<PointMove*> PopUpsShown() const {
        std::vector<PointMove*> shown;
        for (Object* popUp : score->points->pointsPool) {
            if (popUp->IsActive()) shown.push_back(popUp->Get<PointMove>());
        }
        return shown;
    }

    PlayerPrefScript prefs;
    Score* score = nullptr;
};

TEST_F(CourtScoreTest, EveryTargetHasANameAndShowsWhatItPaysOnScreen) {
    for (int id = scoring::kFirst; id <= scoring::kLast; ++id) {
        SCOPED_TRACE(id);
        // Starting from zero makes scoreCalc equal to this one payment, which the pop-up's text is
        // compared with.
        score->scoreCalc = 0;
        // Odd ids score at x = -300 and even ones at 300, so pop-ups from both sides have to stay
        // within the screen.
        score->FlopScore(id, {id % 2 ? -300 : 300, 0, 0});
        EXPECT_FALSE(score->trickNames[id].empty());
        if (id == scoring::kCannonShot || id == scoring::kLeftArena) continue;

        ASSERT_EQ(PopUpsShown().size(), 1U);
        const PointMove& popUp = *PopUpsShown()[0];
        EXPECT_EQ(popUp.value->Text(), "+" + std::to_string(static_cast<int>(score->scoreCalc)));
        EXPECT_LT(std::abs(popUp.point->Position().x / ScreenSize().x - 0.5f), 0.45f);
        // Hidden by hand, so that the next id again finds exactly one pop-up.
        popUp.point->SetActive(false);
    }
}

TEST_F(CourtScoreTest, AFullPoolDropsPopUpsButNotPointsAndFillsAgain) {
    for (int i = 0; i < 100; ++i) score->FlopScore(scoring::kPinDown, {});
    // All 100 hits pay 10 points each, however many of them found a free pop-up.
    EXPECT_EQ(score->scoreCalc, 1000);
    EXPECT_EQ(PopUpsShown().size(), score->points->pointsPool.size());
    RunSeconds(6);
    EXPECT_TRUE(PopUpsShown().empty());
}

TEST_F(CourtScoreTest, AReplayScoresUnlocksAndSpendsNothing) {
    Recorder& recorder = *score->replay;
    recorder.StartRecording();
    // Gives the replay some frames to show before it is paused.
    RunFrames(30);
    recorder.StopRecording();
    recorder.PauseRecording();

    Object& zone = scene.Create("Target", {0, 100, 0});
    // The limb appears at the centre of this trigger, so the two overlap from the start, and once
    // staying at 0 shows that the replay held the target back.
    AsTrigger(zone.Add<BoxCollider>(Vec3{10}));
    auto& target = zone.Add<ExplosionOnCollision>();
    target.id = 59;
    target.explosionPosition = &zone;
    Object& limb = scene.Create("Limb", zone.Position());
    limb.tag = tags::kRagdoll;
    limb.Add<SphereCollider>();
    limb.Add<RigidBody>();
    RunFrames(5);
    score->FlopScore(scoring::kStrike, {});

    EXPECT_EQ(target.once, 0);
    EXPECT_EQ(score->scoreCalc, 0);
    EXPECT_EQ(prefs.GetPref(slots::kStackPins), 0);
}

TEST_F(CourtScoreTest, TheCrowdIsSilentUntilItIsUnlocked) {
    for (const int unlocked : {0, 1}) {
        prefs.AssignSavePref(slots::kCrowdGroup1, unlocked);
        StartCourt();
        BackBoardColl::CrowdSound.Raise();
        // Once it is there, it murmurs from the first frame and reacts on top of that.
        const auto voices = scene.Find<CrowdSoundController>()->Owner().GetAll<AudioSource>();
        EXPECT_EQ(voices[0]->IsPlaying(), unlocked == 1);
        // Locked, no voice sounds; unlocked, two do: the murmur and one reaction.
        EXPECT_EQ(std::ranges::count_if(voices, &AudioSource::IsPlaying), 2 * unlocked);
    }
}

TEST_F(CourtScoreTest, TheFloorSoundsElevenHitsOfARecordedRun) {
    Recorder& recorder = *score->replay;
    const auto countedHits = [&] {
        recorder.footSoundInt = 0;
        FloorPlayColl& floor = *scene.Find<FloorPlayColl>();
        // No frame runs between these calls, so the count depends on the recorder's state and not
        // on time passing.
        for (int i = 0; i < 200; ++i) floor.PlayHitSound();
        return recorder.footSoundInt;
    };
    EXPECT_EQ(countedHits(), 0);
    recorder.StartRecording();
    RunFrames(2);
    EXPECT_EQ(countedHits(), 11);
}

}  // namespace
}  // namespace content
