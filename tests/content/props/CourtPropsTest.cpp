#include "content/props/PropsTest.h"
#include "content/scenes/Scenes.h"
#include "game/impacts/BowlingPins.h"
#include "game/player/StartRunButton.h"
#include "game/props/PropStackMenu.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

/// The props of the real courts.
class CourtPropsTest : public PropsTest {
protected:
    PropStackMenu& Open(int buildIndex, const std::vector<int>& unlocked = {}) {
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        for (const int slot : unlocked) Prefs().SetInt(slots::Key(slot), 2);
        DefineScenes(scene);
        scene.LoadNow(buildIndex);
        RunFrames(2);
        PropStackMenu& menu = *scene.Find<PropStackMenu>();
        menu.DropDown();
        return menu;
    }

    static int KeysShown(const PropStackMenu& menu) {
        return static_cast<int>(std::ranges::count_if(PropStackMenu::kKinds, [&](const auto& kind) {
            return menu.*kind.button && (menu.*kind.button)->IsActive();
        }));
    }
};

TEST_F(CourtPropsTest, TheMenuOffersWhatTheCourtAndTheUnlocksAllowUntilTheRunStarts) {
    EXPECT_EQ(KeysShown(Open(2)), 4);
    EXPECT_EQ(KeysShown(Open(3)), 10);
    EXPECT_EQ(KeysShown(Open(2, {slots::kStackCroquet})), 7);
    PropStackMenu& menu = Open(3, {slots::kStackPins, slots::kStackBellGame});
    EXPECT_EQ(KeysShown(menu), 15);
    StartRunButton::StartedRun.Raise();
    EXPECT_EQ(KeysShown(menu), 0);
}

TEST_F(CourtPropsTest, SpawningFillsRowsSkipsTakenPropsAndRunsOut) {
    PropStackMenu& menu = Open(2);
    menu.chairProps.resize(4);
    menu.chairProps[2]->SetParent(&scene.Create("Elsewhere"));
    menu.chairLoc = {0, 5, -30};
    const std::pair<Vec3, const char*> expected[] = {
        {{0, 5, -30}, "X 3"}, {{0, 5, -20}, "X 1"}, {{-20, 5, -100}, "X 0"}};
    for (const auto& [spot, counter] : expected) {
        menu.SpawnChair();
        EXPECT_EQ(menu.chairNum->Text(), counter);
        EXPECT_FALSE(OverlapSphere(spot, 1, MaskOf(layers::kDefault)).empty());
    }
    const Vec3 next = menu.chairLoc;
    menu.SpawnChair();
    EXPECT_EQ(menu.chairLoc, next);
}

TEST_F(CourtPropsTest, EveryPoolSpawnsClearOfTheStraightRun) {
    PropStackMenu& menu = Open(3);
    for (const auto& kind : PropStackMenu::kKinds) {
        const PropStackMenu::Pool pool = menu.*kind.pool;
        for (std::size_t i = 0; i < pool.size(); ++i) (menu.*kind.button)->Get<UiButton>()->onClick();
        for (const Object* prop : pool) {
            const Bounds box = prop->Get<BoxCollider>()->WorldBounds();
            EXPECT_TRUE(prop->IsActive() && !prop->Parent()) << prop->name;
            EXPECT_GT(std::abs(box.center.x - world::kAthleteStart.x) - box.extents.x, 7) << prop->name;
        }
    }
}

TEST_F(CourtPropsTest, ASpawnedPinScoresWhenItFalls) {
    PropStackMenu& menu = Open(2, {slots::kStackPins});
    Object& pin = *menu.bowlingProps.back();
    const BowlingPins& set = *pin.Parent()->Get<BowlingPins>();
    menu.SpawnBowlingPin();
    RunSeconds(2);
    EXPECT_EQ(set.count, 0);
    pin.Rotate(kRight, 60);
    RunSeconds(2);
    EXPECT_EQ(set.count, 1);
}

TEST_F(CourtPropsTest, WatchingAReplayWakesNoProp) {
    PropStackMenu& menu = Open(2);
    Object& rack = *menu.rackProps.back();
    menu.SpawnBallRack();
    Recorder& recorder = *scene.Find<Recorder>();
    recorder.StartRecording();
    RunSeconds(1);
    recorder.StopRecording();
    recorder.PauseRecording();
    recorder.RemovePropRbs();
    RunFrames();
    Hit(rack, tags::kRagdoll);
    EXPECT_TRUE(IsFrozen(*rack.Find("SpareBall")));
}

}  // namespace
}  // namespace content
