#include "support/EngineTest.h"

namespace engine {
namespace {

/// Counts, does `then`, and waits, for ever.
Routine Loop(
    int* count, Wait wait, std::function<void()> then = [] {}) {
    for (;;) {
        ++*count;
        then();
        co_await wait;
    }
}

class RoutineTest : public EngineTest {
protected:
    Object& parent = scene.Create("parent");
    Component& owner = parent.AddChild("child").Add<Component>();
    int count = 0;
};

TEST_F(RoutineTest, RunsAtOnceAndThenOnceAFrameWhicheverWayItWaits) {
    int ends = 0;
    owner.StartRoutine(Loop(&count, NextFrame()));
    owner.StartRoutine(Loop(&ends, EndOfFrame()));
    EXPECT_EQ(count, 1);
    SetTimeScale(0);
    RunFrames(3);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(ends, 4);
}

TEST_F(RoutineTest, SecondsAreGameTime) {
    owner.StartRoutine(Loop(&count, Seconds(1)));
    SetTimeScale(2);
    RunFrames(29);
    EXPECT_EQ(count, 1);
    RunFrames();
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, OutlivesDisablingButNotDeactivation) {
    owner.StartRoutine(Loop(&count, NextFrame()));
    owner.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(count, 2);

    parent.SetActive(false);
    owner.StartRoutine(Loop(&count, NextFrame()));
    parent.SetActive(true);
    RunFrames();
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, MayEndItselfWhileItRuns) {
    const std::function<void(Component&)> ways[] = {[](Component& self) { self.StopRoutines("loop"); },
                                                    [](Component& self) { self.Owner().SetActive(false); },
                                                    [](Component& self) { self.Owner().DestroyNow(); },
                                                    [](Component&) { ActiveScene().Reload(); }};
    for (const auto& end : ways) {
        count = 0;
        auto& self = scene.Create("self").Add<Component>();
        self.StartRoutine("loop", Loop(&count, NextFrame(), [&] {
                              if (count == 2) end(self);
                          }));
        RunFrames(4);
        EXPECT_EQ(count, 2);
    }
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsRateInLongFrames) {
    SetTimeScale(1.2f);
    owner.Repeat("count", 0, 1.0f / 60, [&] { ++count; });
    RunFrames(50);
    EXPECT_EQ(count, 61);
    owner.StopRoutines("count");
    RunFrames();
    EXPECT_EQ(count, 61);
}

}  // namespace
}  // namespace engine
