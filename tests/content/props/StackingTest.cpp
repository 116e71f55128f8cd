/*
 * Builds stacks by dragging props onto each other and checks how they join, merge, miss and come
 * apart. Props in one stack share a parent object with a body, a box and a size component of its
 * own, and a loose prop has no parent, so most checks look at Parent. DragOnto makes the stacks,
 * ExpectOn verifies them, and double taps or Hit take them apart.
 */
#include "content/props/PropsTest.h"
#include "engine/core/Log.h"
#include "game/player/StartRunButton.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropColl.h"
#include "game/props/PropStacks.h"

namespace content {
namespace {

using enum PropType;

class StackingTest : public PropsTest {
protected:
    /// `top` is in the same stack as `base` and stands upright on one of its slots.
    static void ExpectOn(const Object& top, PropType topType, const Object& base) {
        // Two loose props both have a null parent and would pass the comparison below, so a parent
        // is required first. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        ASSERT_TRUE(top.Parent());
        EXPECT_EQ(top.Parent(), base.Parent());
        EXPECT_TRUE(IsUpright(top) && IsUpright(base));
        // Starts above any real distance, so a base without slots fails. Each slot is raised by
        // the standing height of the top prop, which gives the place where that prop's origin
        // should be.
        float nearest = 1e9f;
        for (const Vec3& slot : base.Get<PropStacks>()->locations) {
            nearest = std::min(
                nearest, Distance(base.TransformPoint(slot) + kUp * StandingHeight(topType), top.Position()));
        }
        EXPECT_LT(nearest, 0.3f);
    }
};

TEST_F(StackingTest, EveryKindIsKnownByNameAndStacksOnAndUnderAChair) {
    for (int id = 1; id <= kPropTypeCount; ++id) {
        SCOPED_TRACE(KindWithId(id)->idName);
        const auto type = static_cast<PropType>(id);
        Stand({type, chair});
        EXPECT_EQ(props[0]->Get<PropColl>()->sizeGroupId, id);
        DragOnto(*props[1], *props[0]);
        ExpectOn(*props[1], chair, *props[0]);
        EXPECT_NEAR(props[0]->Position().y, StandingHeight(type), 0.3f);

        // The same pair the other way round. Stand loads a new scene, so nothing is left of the
        // first stack.
        Stand({chair, type});
        DragOnto(*props[1], *props[0]);
        ExpectOn(*props[1], type, *props[0]);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(StackingTest, AFastFingerKnocksNothingAskew) {
    for (const int frames : {6, 9, 14}) {
        SCOPED_TRACE(frames);
        Stand({trashCan, chair, chair});
        DragOnto(*props[1], *props[0], frames);
        ExpectOn(*props[1], chair, *props[0]);
        // The first chair starts 40 from the can and this one 80, so twice the frames keep the
        // finger at the same speed: at 6 frames, about 6.7 units a frame in both drags.
        DragOnto(*props[2], *props[0], 2 * frames);
        // The drag was aimed at the can, but the first chair stands there already, so the second
        // belongs on top of that chair.
        ExpectOn(*props[2], chair, *props[1]);
    }
}

TEST_F(StackingTest, MergedStacksCountEachPropOnceAndComeApartTopFirst) {
    Stand({trashCan, trashCan, chair, chair});
    DragOnto(*props[1], *props[0]);
    DragOnto(*props[3], *props[2]);
    // The chair is in a stack by now, so the drag carries both chairs onto the two cans.
    DragOnto(*props[2], *props[0]);
    ExpectOn(*props[2], chair, *props[1]);

    float mass = 0;
    for (const Object* prop : props) mass += prop->Get<RigidBody>()->Mass();
    // Held as a Ref because it is tested again at the end, when the group is gone and it must read
    // as empty.
    const Ref<Object> stack = props[0]->Parent();
    EXPECT_EQ(stack->Get<RigidBody>()->Mass(), mass);

    for (int top = 3; top > 0; --top) {
        // The tap is on the bottom prop, yet the topmost one must come off: 3 first, then 2, then
        // 1.
        DoubleTap(props[0]->Position());
        EXPECT_FALSE(props[top]->Parent()) << top;
        EXPECT_FALSE(IsFrozen(*props[top]));
        EXPECT_EQ(props[top - 1]->Parent(), stack.Get());
        // An inactive prop can neither take the next tap nor bump into what is left of the stack.
        props[top]->SetActive(false);
    }
    EXPECT_FALSE(stack);
}

TEST_F(StackingTest, TheBoxOfATurnedStackStillFitsIt) {
    Stand({table, chair, chair});
    DragOnto(*props[1], *props[0]);
    Object& stack = *props[0]->Parent();
    const Vec3 size = stack.Get<BoxCollider>()->Size();
    EXPECT_NEAR(size.x, 22.4f * 1.3f, 0.2f);

    stack.Rotate(kUp, 90);
    // A box measured along the world's axes would have its width and depth swapped after a quarter
    // turn. The same size as before shows that it is measured along the stack's own axes.
    stack.Get<FindCombinedSize>()->CalcBounds();
    EXPECT_LT(Distance(stack.Get<BoxCollider>()->Size(), size), 0.1f);
}

TEST_F(StackingTest, APlacementThatJoinsNothingLeavesNoTraceInTheSlots) {
    Stand({trashCan, table, chair});
    // The table now hovers over the can, as a toppled prop does, and so does not join it.
    editor->tableOffset += 5;
    DragOnto(*props[1], *props[0]);
    ASSERT_FALSE(props[1]->Parent());
    // Takes the table out of the way, so that the chair meets only the can. The chair can join it
    // only if the failed placement has not left a slot marked as taken.
    props[1]->SetPosition({0, 4, 60});

    DragOnto(*props[2], *props[0]);
    ExpectOn(*props[2], chair, *props[0]);
}

TEST_F(StackingTest, AStackThatMissedItsBaseCanStillBeStacked) {
    Stand({table, trashCan, chair});
    DragOnto(*props[2], *props[1]);
    // The extra height keeps the can and its chair from joining the table, while the two stay a
    // stack of their own with the can as its bottom.
    editor->trashOffset += 5;
    DragOnto(*props[1], *props[0]);
    ASSERT_FALSE(props[0]->Parent());
    EXPECT_TRUE(props[1]->Get<PropStacks>()->bottom);
    EXPECT_FALSE(IsFrozen(*props[1]->Parent())) << "it fell onto the table, and must not hang there";
}

TEST_F(StackingTest, ATouchByAPropThatIsNotHeldChangesNothing) {
    Stand({table, chair, chair});
    // Raised by hand while no finger is down, between two props that are not being dragged. The
    // drag that follows must work as if it had not happened.
    PropColl::PropTouch.Raise(props[2], props[0], 1);
    DragOnto(*props[1], *props[0]);
    ExpectOn(*props[1], chair, *props[0]);
}

TEST_F(StackingTest, ScatteredPropsStayLooseWhenTheyBumpIntoOthers) {
    Stand({table, chair, trashCan});
    DragOnto(*props[1], *props[0]);
    Hit(*props[0], tags::kRagdoll);
    EXPECT_TRUE(!props[0]->Parent() && !props[1]->Parent());
    EXPECT_TRUE(props[1]->HasTag(tags::kUntagged));

    // Drops the scattered chair on a prop that is standing. The bodies must stay free, where
    // joining a stack would freeze them.
    props[1]->SetPosition(props[2]->Position() + kUp * 12.0f);
    RunSeconds(1);
    EXPECT_FALSE(IsFrozen(*props[0]) || IsFrozen(*props[1]));
}

TEST_F(StackingTest, TheRagdollScattersNarrowAndWideStacks) {
    for (const PropType type : {chair, table, bowlingPin}) {
        Stand({type, type});
        DragOnto(*props[1], *props[0]);
        StartRunButton::StartedRunDown.Raise();
        // The limb starts 25 to the right and flies left at 50 a second, so it gets to the stack's
        // centre line in about half a second, well within the second that runs. Without gravity it
        // keeps its height on the way.
        Object& limb = scene.Create("Limb", props[0]->Position() + kRight * 25.0f);
        limb.tag = tags::kRagdoll;
        limb.Add<SphereCollider>(1.5f);
        limb.Add<RigidBody>().SetUseGravity(false);
        limb.Get<RigidBody>()->SetVelocity(kRight * -50.0f);
        RunSeconds(1);
        EXPECT_FALSE(props[0]->Parent()) << props[0]->name;
    }
}

TEST_F(StackingTest, WhoHitsDecidesWhetherTheAthleteCrashes) {
    struct Crashes {
        int count = 0;
        void Add() { ++count; }
    } crashes;
    PropColl::StartRagdoll2.Attach(&crashes, &Crashes::Add);
    for (const auto& [tag, crash] :
         {std::pair{tags::kRagdoll, false}, {tags::kBall, true}, {tags::kPlayer, true}}) {
        Stand({grill});
        // Reset after Stand, so that only the hit is counted. The check asks for more than zero
        // because one hit lasts several frames and may raise the event more than once.
        crashes.count = 0;
        Hit(*props[0], tag);
        EXPECT_EQ(crashes.count > 0, crash) << tag;
        EXPECT_FALSE(IsFrozen(*props[0]->Find("GrillTop"))) << tag;
    }
    // The event holds the address of a local object, so it has to be detached before the test
    // returns.
    PropColl::StartRagdoll2.Detach(&crashes, &Crashes::Add);
}

}  // namespace
}  // namespace content
