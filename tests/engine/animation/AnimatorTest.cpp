#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Holds both bones at height `y`, turned by `y` degrees.
AnimationClip Held(float y, float duration = 1) {
    return {.duration = duration, .sample = [y](float, const AnimatorParameters&, std::span<BonePose> pose) {
                for (BonePose& bone : pose) bone = {{0, y, 0}, AngleAxis(y, kUp)};
            }};
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { controller.layers.push_back({.weight = 1}); }
    ~AnimatorTest() override { scene.Close(); }  // The animators go before their controller.

    AnimatorLayer& Base() { return controller.layers[0]; }
    Animator& Play() {
        auto& animator = root.Add<Animator>(controller, std::vector{&first, &second});
        animator.BindEvent("mark", [this](int argument) { marks.push_back(argument); });
        return animator;
    }

    AnimatorController controller;
    Object& root = scene.Create("root");
    Object& first = root.AddChild("first");
    Object& second = root.AddChild("second");
    std::vector<int> marks;
};

TEST_F(AnimatorTest, ALoopFiresEachEventOncePerPassAndCarriesTheRootHoweverLongTheFrame) {
    AnimationClip loop = Held(0, 0.25f);
    loop.looping = true;
    loop.events = {{0, "mark", 0}, {0.1f, "unbound"}, {0.125f, "mark", 1}, {0.25f, "mark", 2}};
    loop.travel = [](float time) { return 2 * time; };
    Base().AddState("loop", loop);
    root.SetLocalScale(Vec3{10});
    root.SetRotation(Euler(0, 90, 0));
    Animator& animator = Play();

    for (int frames : {1, 2, 7, 48}) {
        animator.Rebind();
        marks.clear();
        root.SetPosition({});
        animator.speed = 0.8f * 60 / static_cast<float>(frames);
        RunFrames(frames);
        EXPECT_THAT(marks, ElementsAre(0, 1, 2, 0, 1, 2, 0, 1, 2, 0)) << frames;
        EXPECT_NEAR(root.Position().x, 16, 1e-3f) << frames;
    }
}

TEST_F(AnimatorTest, ATransitionWaitsForItsConditionsAndCrossFades) {
    AnimationClip left = Held(0);
    left.events = {{0.3f, "mark", 1}};
    const int from = Base().AddState("from", left);
    const int to = Base().AddState("to", Held(10));
    Base().AddTransition({from}, {to, 0.5f, {{"go"}, {"number", 3}, {"rate", 2, Condition::Test::beyond}}});
    Animator& animator = Play();

    animator.SetBool("go", true);
    animator.SetInt("number", 3);
    animator.SetFloat("rate", 1);
    RunFrames(2);
    EXPECT_EQ(animator.StateName(), "from");

    animator.SetFloat("rate", -3);
    RunSeconds(0.25f);
    EXPECT_NEAR(first.LocalPosition().y, 5, 0.01f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(first.LocalPosition().y, 10);
    EXPECT_THAT(marks, ElementsAre()) << "a state that is fading out is silent";
}

TEST_F(AnimatorTest, AClipIsLeftOnlyAfterItsLastEventAndHidingStartsAfresh) {
    AnimationClip once = Held(0, 0.5f);
    once.events = {{0.5f, "mark", 7}};
    const int from = Base().AddState("once", once);
    Base().AddTransition({from}, {.to = Base().AddState("after", Held(1)), .exitTime = 1});
    Animator& animator = Play();
    animator.SetBool("flag", true);

    animator.speed = 0;
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "once");
    animator.speed = 1;
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "after");
    EXPECT_THAT(marks, ElementsAre(7));

    root.SetActive(false);
    EXPECT_EQ(first.LocalPosition().y, 1) << "the pose stays for whoever takes over";
    root.SetActive(true);
    EXPECT_EQ(animator.StateName(), "once");
    EXPECT_FALSE(animator.GetBool("flag"));
}

TEST_F(AnimatorTest, LayersReplaceOrAddWithinTheirMaskAndEaseToTheirWeight) {
    Base().AddState("base", Held(10));
    controller.layers.push_back({.states = {{"over", Held(30)}}, .mask = {0}});
    controller.layers.push_back(
        {.states = {{"add", Held(40)}}, .mask = {1}, .additive = true, .easeTime = 1});
    Animator& animator = Play();

    animator.SetLayerWeight(1, 0.5f);
    animator.SetLayerWeight(2, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(animator.GetLayerWeight(2), 1);
    EXPECT_NEAR(first.LocalPosition().y, 20, 0.01f);
    EXPECT_NEAR(second.LocalPosition().y, 10, 0.01f);
    EXPECT_NEAR(Angle(second.LocalRotation(), Quat{}), 30, 0.1f);
}

}  // namespace
