/*
 * Checks how a prop's name selects its kind and its config, and how the kinds behave once set up:
 * what the start of a run loosens, how they land, and which stacking slot they offer. The name
 * tests use bare objects made in the scene, while the others use whole props from Stand.
 */
#include "content/props/PropsTest.h"
#include "engine/core/Log.h"
#include "game/player/StartRunButton.h"
#include "game/props/PropStacks.h"

namespace content {
namespace {

using enum PropType;
using PropKindsTest = PropsTest;

TEST_F(PropKindsTest, TheIdAndTheConfigComeFromDifferentTestsOfTheName) {
    const struct {
        const char* name;
        // A dispatchedId of 0 stands for a name that dispatch finds no kind for. ChairRack shows
        // why there are two columns: its id is 2, yet it is dispatched as kind 1.
        int id, dispatchedId;
    } cases[] = {{"ChairRack", 2, 1}, {"PicnicTableProp", 3, 3}, {"ParkLight", 11, 0}, {"chair", -1, 0}};
    for (const auto& [name, id, dispatchedId] : cases) {
        Object& prop = scene.Create(name);
        EXPECT_EQ(KindIdOf(prop), id) << name;
        EXPECT_EQ(DispatchKindOf(prop), KindWithId(dispatchedId)) << name;
        const int errors = ErrorCount();
        Dispatch(prop, &PropConfig::SetUp);
        // The comparison counts as 1 or 0, so an unmatched name must log exactly one error and a
        // matched one none.
        EXPECT_EQ(ErrorCount() - errors, dispatchedId == 0) << name;
    }
    EXPECT_FALSE(DispatchKindOf(scene.Create("BowlingPinProp"), Chain::courtside));
}

TEST_F(PropKindsTest, TheStartButtonLoosensARacksBallsAndOpensAHoopButLeavesAPin) {
    Stand({rack, croquetHoop, bowlingPin});
    Dispatch(*props[2], &PropConfig::ManualMove);
    StartRunButton::StartedRunDown.Raise();
    const Object& ball = *props[0]->Find("SpareBall");
    // Noted before any frame runs after the event. The ball is no longer frozen afterwards, so
    // staying within 0.3 for five seconds means that the rack itself holds it.
    const Vec3 cradle = ball.Position();
    RunSeconds(5);

    EXPECT_FALSE(IsFrozen(ball));
    EXPECT_LT(Distance(ball.Position(), cradle), 0.3f);
    const auto& hoop = *props[1]->Get<CroquetHoopConfig>();
    EXPECT_TRUE(!hoop.trigger->IsEnabled() && hoop.hollowColliders.front()->IsEnabled());
    EXPECT_TRUE(IsFrozen(*props[2]));
}

TEST_F(PropKindsTest, EveryKindLandsOnItsFeet) {
    for (int id = 1; id <= kPropTypeCount; ++id) {
        Stand({static_cast<PropType>(id)});
        props[0]->Translate(kUp * 5.0f);
        RunSeconds(3);
        EXPECT_TRUE(IsUpright(*props[0])) << props[0]->name;
        EXPECT_NEAR(props[0]->Position().y, StandingHeight(static_cast<PropType>(id)), 0.15f)
            << props[0]->name;
    }
}

TEST_F(PropKindsTest, TheSlotSearchClimbsWhatStandsOnTheNearestSlot) {
    Stand({table, chair, trashCan});
    auto& slots = *props[0]->Get<PropStacks>();
    EXPECT_EQ(slots.GetTop(), nullptr);
    EXPECT_EQ(slots.FindClosestStack({0, 20, 0}), 1) << "of two equally near slots the first wins";

    EXPECT_EQ(slots.FindClosestStack({30, 20, 0}), 3);
    slots.AddToStack(3, *props[1]);
    slots.FindClosestStack({30, 20, 0});
    // placeLocation is in the table's space and the seat in the chair's, so both are turned into
    // world points to be compared. With the chair in slot 3, the same search point now leads to
    // the chair's first slot.
    const Vec3 seat = props[1]->TransformPoint(props[1]->Get<PropStacks>()->locations[0]);
    EXPECT_LT(Distance(props[0]->TransformPoint(slots.placeLocation), seat), 0.01f);

    // The can is added through the table, yet it must become the top for the chair as well. Taking
    // it out makes the chair the table's top again and leaves slot 3 marked as taken.
    slots.AddToStack(0, *props[2]);
    EXPECT_EQ(slots.GetTop(), props[2]);
    EXPECT_EQ(props[1]->Get<PropStacks>()->GetTop(), props[2]);
    slots.RemoveFromStack(props[2]);
    EXPECT_TRUE(slots.inStack3 && slots.GetTop() == props[1]);
}

}  // namespace
}  // namespace content
