/*
 * Works the prop editor with simulated fingers and mouse buttons and checks where the props end
 * up. Each test starts with Stand, which loads a new scene and refills props and editor. The
 * gestures are then given as world points that become screen points, frames run so that the editor
 * and the physics can react, and the test reads poses or editor fields back.
 */
#include <algorithm>

#include "content/props/PropsTest.h"
#include "game/props/PropColl.h"

namespace content {
namespace {

using enum PropType;
using EditorTest = PropsTest;

TEST_F(EditorTest, ASecondFingerTurnsInPlaceAndAThirdStandsUpright) {
    Stand({chair});
    Object& chair = *props[0];
    const Vec3 start = chair.Position();
    Down(1, start);
    Down(2, start + kRight * 30.0f);
    RunSeconds(0.5f);
    Up(2);
    RunFrames(3);
    Up(1);
    RunSeconds(1);
    EXPECT_NEAR(EulerAngles(chair.Rotation()).y, 47, 4);
    EXPECT_LT(Distance(chair.Position(), start), 0.3f);

    chair.Rotate(kRight, 90);
    RunSeconds(1.5f);
    // Guards the last check: had the chair not stayed tipped over, it would be upright without the
    // three fingers having done anything.
    ASSERT_FALSE(IsUpright(chair));
    for (const int finger : {1, 2, 3}) Down(finger, chair.Position());
    for (const int finger : {3, 2, 1}) Up(finger);
    RunSeconds(1.5f);
    EXPECT_TRUE(IsUpright(chair));
}

TEST_F(EditorTest, EveryOrderOfButtonsLeavesTheEditorIdle) {
    std::array downs{0, 1, 2}, ups{0, 1, 2};
    for (const bool stacked : {false, true}) {
        do {
            // next_permutation reports false as it wraps round to sorted order, so ups and downs
            // are sorted again when their loops end. Each value of stacked thus gets 6 times 6
            // orders, 72 cases in all.
            do {
                SCOPED_TRACE(testing::PrintToString(std::tuple{stacked, downs, ups}));
                Stand({table, chair});
                if (stacked) DragOnto(*props[1], *props[0]);
                // In a stack the checks at the end look at the body and PropColl of the parent,
                // not of the prop under the mouse.
                Object& held = stacked ? *props[0]->Parent() : *props[0];
                app.input.MouseMove(OnScreen(props[0]->Position()));
                for (const bool down : {true, false}) {
                    for (const int button : down ? downs : ups) {
                        app.input.MouseButton(button, down);
                        RunFrames(3);
                        // The lines may be active only once no button is down. With ups {2, 0, 1}
                        // they stay inactive after 2 and 0 come up and are active after 1.
                        EXPECT_EQ(editor->moveLines->IsActive(), !down && button == ups.back());
                    }
                }
                EXPECT_TRUE(editor->runOneTime && editor->checkOnce && !editor->prop);
                EXPECT_EQ(editor->myMask, 2099201u);
                EXPECT_FALSE(held.Get<PropColl>()->selected || IsFrozen(held));
            } while (std::ranges::next_permutation(ups).found);
        } while (std::ranges::next_permutation(downs).found);
    }
}

TEST_F(EditorTest, ATallPropHeldByItsTopKeepsPaceWithTheFinger) {
    Stand({lamp});
    editor->cam->Owner().SetPose({0, 20, -80}, {});
    const Vec3 lantern{0, 28, 0};
    Down(1, lantern);
    Slide(lantern, lantern + kRight * 20.0f);
    Up(1);
    EXPECT_NEAR(props[0]->Position().x, 20, 9);
    EXPECT_NEAR(props[0]->Position().z, 0, 1);
}

TEST_F(EditorTest, SlowTapsTakeNothingOff) {
    Stand({table, chair});
    DragOnto(*props[1], *props[0]);
    for (int tap = 0; tap < 2; ++tap) {
        Down(1, props[1]->Position());
        Up(1);
        // DoubleTap leaves 7 frames between its taps; this longer pause must keep two taps from
        // counting as a pair.
        RunSeconds(0.6f);
    }
    EXPECT_TRUE(props[1]->Parent());
}

TEST_F(EditorTest, NothingIsPickedOnceTheAthleteMoves) {
    Stand({chair});
    // Has to follow Stand, which sets the state to grounded.
    editor->state->SetCurrentState(PlayerState::GameState::running);
    Drag(*props[0], {-30, 0, 0});
    EXPECT_NEAR(props[0]->Position().x, 0, 0.1f);
}

}  // namespace
}  // namespace content
