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

/// Frames run in `length` of a display that calls at every tick of `period`, give or take `jitter`, and
/// misses the ticks that come while a call is still drawing, which takes `drawing`.
Tally Display(FramePacer& pacer, FramePacer::Time& now, std::chrono::milliseconds length,
              std::chrono::microseconds period, std::chrono::microseconds jitter = 0us,
              std::chrono::milliseconds drawing = 0ms) {
    Tally tally;
    const auto start = now;
    for (int tick = 0; now < start + length; ++tick) {
        const auto at = start + tick * period + (tick % 2 == 0 ? jitter : -jitter);
        if (at < now) continue;
        const int due = pacer.FramesDue(at);
        tally.frames += due;
        tally.drawn += due > 0 ? 1 : 0;
        now = at + (due > 0 ? drawing : 0ms);
    }
    return tally;
}

TEST(FramePacer, KeepsSixtyFramesASecondOnADisplayOfAnyRate) {
    struct Case {
        const char* display;
        std::chrono::microseconds period, jitter;
        std::chrono::milliseconds drawing;
        int drawn;
    };
    for (const Case& c :
         {Case{"60 Hz", 16667us, 0us, 0ms, 600}, Case{"60 Hz, unsteady", 16667us, 3000us, 0ms, 600},
          Case{"120 Hz", 8333us, 0us, 0ms, 600}, Case{"144 Hz", 6944us, 500us, 0ms, 600},
          Case{"30 Hz", 33333us, 0us, 0ms, 300}, Case{"60 Hz, slow drawing", 16667us, 0us, 40ms, 200}}) {
        SCOPED_TRACE(c.display);
        FramePacer pacer;
        FramePacer::Time now{1h};
        Display(pacer, now, 1s, c.period, c.jitter, c.drawing);
        const Tally tally = Display(pacer, now, 10s, c.period, c.jitter, c.drawing);
        EXPECT_NEAR(tally.frames, 600, 6);
        EXPECT_NEAR(tally.drawn, c.drawn, 0.02 * c.drawn + 2);
    }
}

TEST(FramePacer, AfterAPauseTheDisplayGoesOnWithoutABurst) {
    FramePacer pacer;
    FramePacer::Time now{1h};
    Display(pacer, now, 1s, 16667us);
    EXPECT_EQ(pacer.FramesDue(now + 200ms), 5) << "a stall catches up a few frames";
    EXPECT_EQ(pacer.FramesDue(now + 1min), 1) << "a hidden page does not";
    EXPECT_EQ(pacer.FramesDue(now + 1min + 16667us), 1);
}

}  // namespace
}  // namespace engine
