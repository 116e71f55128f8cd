#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

struct Tally {
    int frames = 0, drawn = 0;
};

/// Runs `length` of pretended time in which a drawn frame costs `drawing` and any other nothing.
Tally Pace(FramePacer& pacer, FramePacer::Time& now, std::chrono::milliseconds length,
           std::chrono::milliseconds drawing) {
    Tally tally;
    for (const auto end = now + length; now < end; ++tally.frames) {
        const FramePacer::Turn turn = pacer.NextTurn(now);
        now = std::max(now, turn.start) + (turn.draw ? drawing : 0ms);
        tally.drawn += turn.draw ? 1 : 0;
    }
    return tally;
}

TEST(FramePacer, SkipsDrawingBeforeItSlowsTheGameAndNeverRacesAfterAStall) {
    FramePacer pacer;
    FramePacer::Time now{1h};
    Pace(pacer, now, 1s, 1ms);

    const Tally fast = Pace(pacer, now, 10s, 1ms);
    EXPECT_NEAR(fast.frames, 600, 2);
    EXPECT_EQ(fast.drawn, fast.frames);

    const Tally slow = Pace(pacer, now, 10s, 40ms);
    EXPECT_NEAR(slow.frames, 600, 5);
    EXPECT_NEAR(slow.drawn, 250, 5);

    EXPECT_LT(Pace(pacer, now, 10s, 200ms).frames, 300);

    now += 1min;
    EXPECT_NEAR(Pace(pacer, now, 1s, 1ms).frames, 60, 6);
}

}  // namespace
}  // namespace engine
