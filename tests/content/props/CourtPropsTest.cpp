/*
 * Opens the real courts with chosen unlocks, spawns props from the menu and checks what appears
 * and where it stands. Open does the shared setup: it writes the save slots, loads the court and
 * drops the menu down. The tests then press the menu's keys or call its spawn methods, and let
 * time run wherever props have to land or fall. The longest test empties all the pools on offer on
 * both courts and compares the props with each other, with the athlete's path and with both
 * cameras.
 */
#include "content/props/PropsTest.h"
#include "content/scenes/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiButton.h"
#include "game/impacts/BowlingPins.h"
#include "game/player/MoveOnCurve.h"
#include "game/player/StartRunButton.h"
#include "game/props/PropStackMenu.h"
#include "game/props/StackBody.h"
#include "game/replay/CamModeSwitchMainScreen.h"
#include "game/replay/Recorder.h"

namespace content {
namespace {

/// The props of the real courts.
class CourtPropsTest : public PropsTest {
protected:
    PropStackMenu& Open(int buildIndex, const std::vector<int>& unlocked = {}) {
        Prefs().SetInt(slots::Key(slots::kTutorialDone), 1);
        // The slots are written before the court loads, so that it starts with them. Nothing here
        // clears a slot, so unlocks add up when a test opens several courts.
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
            // Each kind names its key by a pointer to a member; a key this court does not have is
            // null and counts as hidden.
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
    // Raises the event by itself, so the keys have to go away without any real run.
    StartRunButton::StartedRun.Raise();
    EXPECT_EQ(KeysShown(menu), 0);
}

TEST_F(CourtPropsTest, SpawningFillsRowsSkipsTakenPropsAndRunsOut) {
    PropStackMenu& menu = Open(2);
    menu.chairProps.resize(4);
    // A chair with a parent counts as taken. Spawning goes from the back of the pool and the
    // counter shows the index just used: 3, then 1 because 2 is skipped, then 0.
    menu.chairProps[2]->SetParent(&scene.Create("Elsewhere"));
    menu.chairLoc = {0, 5, -30};
    // A row goes on by 10 in z, from -30 to -20; the third chair no longer fits and starts a new
    // row 20 to the side, at z = -100.
    const std::pair<Vec3, const char*> expected[] = {
        {{0, 5, -30}, "X 3"}, {{0, 5, -20}, "X 1"}, {{-20, 5, -100}, "X 0"}};
    for (const auto& [spot, counter] : expected) {
        menu.SpawnChair();
        EXPECT_EQ(menu.chairNum->Text(), counter);
        EXPECT_FALSE(OverlapSphere(spot, 1, MaskOf(layers::kDefault)).empty());
    }
    // With the pool empty, another spawn must not move the place for the next chair.
    const Vec3 next = menu.chairLoc;
    menu.SpawnChair();
    EXPECT_EQ(menu.chairLoc, next);
}

TEST_F(CourtPropsTest, EveryPoolSpawnsInViewOutOfTheAthletesWayAndClearOfEveryOtherProp) {
    for (const int buildIndex : {2, 3}) {
        PropStackMenu& menu = Open(
            buildIndex, {slots::kChairGroup1, slots::kChairGroup2, slots::kTables, slots::kTrashCans,
                         slots::kBallRacks, slots::kStackPins, slots::kStackCroquet, slots::kStackBellGame});
        // The cameras settle behind the athlete, and the ready-made stacks on the floor.
        menu.ShowBothReminderStacks();
        RunSeconds(4);
        // Starts with what is on the floor before the first spawn. Stacked props are left out
        // because the two stacks are compared as a whole.
        std::vector<const Object*> standing = {menu.reminderStack1, menu.reminderStack2};
        for (const auto& object : scene.Objects()) {
            if (object->HasTag(tags::kProp) && object->IsActive() && !IsStacked(*object))
                standing.push_back(object.get());
        }
        std::vector<const Object*> spawned;
        for (const auto& kind : PropStackMenu::kKinds) {
            if (!(menu.*kind.button) || !(menu.*kind.button)->IsActive()) continue;
            // A copy, so that the number of clicks and the list added below do not depend on what
            // a click does to the menu's own pool.
            const PropStackMenu::Pool pool = menu.*kind.pool;
            for (std::size_t i = 0; i < pool.size(); ++i) (menu.*kind.button)->Get<UiButton>()->onClick();
            spawned.insert(spawned.end(), pool.begin(), pool.end());
        }
        EXPECT_EQ(spawned.size(), buildIndex == 2 ? 32 : 44);

        // Trigger boxes stand out by a finger's width; where only those overlap, the props themselves are
        // clear.
        const auto footprint = [](const Object& prop) {
            Bounds box = prop.Get<BoxCollider>()->WorldBounds();
            // Extents are half sizes, so this takes 1 off each side in x and z; the maximum with
            // zero keeps a thin box from turning inside out.
            box.extents = glm::max(box.extents - Vec3{1, 0, 1}, Vec3{});
            return box;
        };
        for (const Object* prop : spawned) {
            const Bounds box = footprint(*prop);
            EXPECT_TRUE(prop->IsActive() && !prop->Parent()) << prop->name;
            // Measures from the edge of the prop to the athlete's line in x, whatever its z: a
            // centre 12 away with an extent of 4 leaves 8, which passes.
            EXPECT_GT(std::abs(box.center.x - world::kAthleteStart.x) - box.extents.x, 7) << prop->name;
            for (const Object* other : standing) {
                const Bounds otherBox = footprint(*other);
                // A gap along either axis is enough to keep two boxes apart. Height is ignored, so
                // a prop above another one counts as a collision.
                EXPECT_TRUE(std::abs(box.center.x - otherBox.center.x) > box.extents.x + otherBox.extents.x ||
                            std::abs(box.center.z - otherBox.center.z) > box.extents.z + otherBox.extents.z)
                    << prop->name << " at " << ToString(box.center) << " meets " << other->name << " at "
                    << ToString(otherBox.center);
            }
            // Added only after its own check, so a prop never meets itself but later ones are
            // compared with it.
            standing.push_back(prop);
        }

        // Once they have landed, each one is in view of either camera, above the open menu's keys, and a
        // finger on it does not touch the athlete, which would make him jump. Tables move on by rows so long
        // that every second one starts behind the athlete.
        RunSeconds(2);
        // Joins the layers that a touch for the jump tests with those that pick a prop, so the ray
        // below finds whichever comes first.
        const LayerMask touchable = scene.Find<MoveOnCurve>()->myMask | PropMove::kPickMask;
        for (const Camera* camera :
             {scene.Find<PropMove>()->sideCam, scene.Find<CamModeSwitchMainScreen>()->mainCam}) {
            for (const Object* prop : spawned) {
                if (prop->name == "ScoreTable" && prop->Position().z < world::kAthleteStart.z) continue;
                const Vec3 seen = camera->WorldToScreenPoint(prop->Position());
                const Vec2 share = Vec2{seen} / engine::ScreenSize();
                const auto hit = Raycast(camera->ScreenPointToRay(Vec2{seen}), 1000, touchable);
                // A positive z means in front of the camera. The shares run from 0 to 1 over the
                // screen, and the lower limit of 0.3 in y leaves room for the keys.
                EXPECT_TRUE(seen.z > 0 && share.x > 0.02f && share.x < 0.98f && share.y > 0.3f &&
                            share.y < 0.85f && hit && !hit->object->HasTag(tags::kPlayer) &&
                            !hit->object->HasTag(tags::kBall))
                    << prop->name << " at " << ToString(prop->Position()) << " is at " << share.x << ", "
                    << share.y << " and under " << (hit ? hit->object->name : "nothing")
                    << (camera->IsEnabled() ? " from the side" : " from the game camera");
            }
        }
    }
}

TEST_F(CourtPropsTest, ASpawnedPinScoresWhenItFalls) {
    PropStackMenu& menu = Open(2, {slots::kStackPins});
    Object& pin = *menu.bowlingProps.back();
    // Has to be fetched before the spawn, which takes the pin away from its parent.
    const BowlingPins& set = *pin.Parent()->Get<BowlingPins>();
    menu.SpawnBowlingPin();
    RunSeconds(2);
    // Two seconds of standing must not count, so the landing after the spawn is no fall; only the
    // tilt of 60 degrees brings the count to 1.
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
    // Follows the recording and the pause, as when a replay is watched; after it, even a hit by
    // the ragdoll must leave the ball on the rack frozen.
    recorder.RemovePropRbs();
    RunFrames();
    Hit(rack, tags::kRagdoll);
    EXPECT_TRUE(IsFrozen(*rack.Find("SpareBall")));
}

}  // namespace
}  // namespace content
