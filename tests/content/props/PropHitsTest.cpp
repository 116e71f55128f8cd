/*
 * Checks what falls and hits do to props: the sound they make, how stacked bodies come loose, and
 * whether a second stack still breaks up after the first. The hits come from the fixture's Hit,
 * which puts a tagged trigger on a prop for three frames and then destroys it.
 */
#include "content/props/PropsTest.h"
#include "engine/audio/AudioSource.h"
#include "game/props/FindCombinedSize.h"
#include "game/props/PropColl.h"

namespace content {
namespace {

using enum PropType;
using PropHitsTest = PropsTest;

TEST_F(PropHitsTest, APropIsSilentWhenItIsPutDownButHeardWhenItLandsOrIsHit) {
    const auto isHeard = [this] {
        return std::ranges::any_of(props[0]->GetAll<AudioSource>(), &AudioSource::IsPlaying);
    };
    Stand({trashCan});
    RunFrames(3);
    EXPECT_FALSE(isHeard());

    props[0]->Translate(kUp * 12.0f);
    RunSeconds(0.55f);
    EXPECT_TRUE(isHeard());

    RunSeconds(3);
    // The sound of the landing must have ended, or the check after the hit would pass on the old
    // sound.
    ASSERT_FALSE(isHeard());
    Hit(*props[0], tags::kRagdoll);
    EXPECT_TRUE(isHeard());
}

TEST_F(PropHitsTest, EveryKindKnockedOutOfAStackIsSolidAndComesToRestOnTheFloor) {
    for (int id = 1; id <= kPropTypeCount; ++id) {
        Stand({table, static_cast<PropType>(id)});
        // Stand left this prop 40 to the side, so it is put above the table before both join the
        // group, and has a real fall ahead of it when released.
        props[1]->SetPosition({0, 30, 0});
        Object& group = BuildStackGroup(scene);
        for (Object* prop : props) {
            PropColl::SetUpAsChild(*prop);
            prop->SetParent(&group);
        }
        group.Get<FindCombinedSize>()->SetEnabled(true);
        group.Get<FindCombinedSize>()->ReleaseChildren();
        RunSeconds(3);
        // Child bodies are checked too, since a prop can have loose parts. A height above 0 shows
        // that none has sunk through the floor.
        for (const RigidBody* body : props[1]->GetAllInChildren<RigidBody>()) {
            EXPECT_FALSE(body->IsKinematic()) << body->Owner().name;
            EXPECT_GT(body->Owner().Position().y, 0) << body->Owner().name;
        }
        EXPECT_LT(props[1]->Position().y, 36) << props[1]->name;
    }
}

TEST_F(PropHitsTest, ASecondStackStillFallsAfterTheFirstHitHasSwitchedEveryPropOff) {
    Stand({table, chair, table, chair});
    DragOnto(*props[1], *props[0]);
    DragOnto(*props[3], *props[2]);
    Hit(*props[0], tags::kRagdoll);
    // Sets out the case under test: hitting the first stack has also disabled PropColl on the
    // second, which is still joined and must nevertheless come apart.
    ASSERT_FALSE(props[2]->Get<PropColl>()->IsEnabled());
    ASSERT_TRUE(props[3]->Parent());

    Hit(*props[2], tags::kRagdoll);
    EXPECT_FALSE(props[3]->Parent());
}

}  // namespace
}  // namespace content
