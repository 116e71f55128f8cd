#include "engine/render/FrameQuality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr double kDisplay = 1.0 / 60;

struct Played {
    int steps = 0;   ///< Changes of level.
    int lowest = 0;  ///< The lowest level reached (highest index).
    std::array<double, FrameQuality::kLevels.size()> seconds{};  ///< At each level.
};

/// Runs `seconds` of drawn frames, each as long as `cost` says for the level it is drawn at, in whole
/// intervals of the display.
Played Play(FrameQuality& quality, double seconds, const std::function<double(int)>& cost) {
    Played run{.lowest = quality.Index()};
    for (double time = 0; time < seconds;) {
        const int level = quality.Index();
        const double frame = std::max(std::ceil(cost(level) / kDisplay - 1e-9), 1.0) * kDisplay;
        quality.Drawn(frame);
        time += frame;
        run.seconds[level] += frame;
        run.steps += quality.Index() != level;
        run.lowest = std::max(run.lowest, quality.Index());
    }
    return run;
}

/// A card that fills pixels at a price: the whole screen costs `screen` seconds with smooth edges, and less
/// in proportion to the pixels of the lower levels.
std::function<double(int)> Card(double screen, double fixed = 0) {
    return [=](int level) {
        const FrameQuality::Level& l = FrameQuality::kLevels[level];
        return fixed + screen * l.worldScale * l.worldScale * (l.smooth ? 1 : 0.6);
    };
}

TEST(FrameQuality, StepsDownAsFarAsFramesNeedAndNoFurther) {
    struct Case {
        double screen;
        int settles;
    } cases[] = {{0.010, 0}, {0.025, 1}, {0.040, 2}, {0.060, 3}, {2.0, 3}};
    for (const Case& c : cases) {
        FrameQuality quality;
        Play(quality, 60, Card(c.screen));
        const Played settled = Play(quality, 120, Card(c.screen));
        EXPECT_GT(settled.seconds[c.settles], 0.97 * 120) << c.screen;
        EXPECT_LE(settled.steps, 4) << c.screen << " tries the level above again only now and then";
    }
}

TEST(FrameQuality, StepsBackUpWhenFramesAreCheapAgainButNeverAboveTheBest) {
    FrameQuality quality{1};
    Play(quality, 10, Card(0.2));
    EXPECT_EQ(quality.Index(), 3);
    Play(quality, 60, Card(0.001));
    EXPECT_EQ(quality.Index(), 1);
}

TEST(FrameQuality, DoesNotFlickerBetweenALevelThatIsTooSlowAndOneThatIsCheap) {
    // Level 1 takes a little too long, level 2 is cheap: trying level 1 again must get rarer and rarer.
    FrameQuality quality;
    const auto card = [](int level) { return level <= 1 ? 0.022 : 0.012; };
    const Played first = Play(quality, 300, card);
    EXPECT_GT(first.seconds[2], 0.9 * 300);
    EXPECT_LE(first.steps, 14) << "in five minutes";
    EXPECT_LE(Play(quality, 300, card).steps, 6) << "in the next five";
}

TEST(FrameQuality, AStallOrAPauseIsNoReasonToStepDown) {
    FrameQuality quality;
    for (int second = 0; second < 30; ++second) {
        Play(quality, 1, Card(0.005));
        quality.Drawn(0.3);  // A frame that builds a new scene's shaders.
        quality.Pause();
        quality.Drawn(20);  // The page was hidden.
    }
    EXPECT_EQ(quality.Index(), 0);
}

TEST(FrameQuality, KeepsTheBestWhenSteppingDownDoesNotMakeFramesFaster) {
    // A display that asks for 30 pictures a second, as a phone saving its battery does.
    FrameQuality quality;
    const Played played = Play(quality, 120, [](int) { return 2 * kDisplay; });
    EXPECT_GT(played.seconds[0], 0.9 * 120);
    EXPECT_LE(played.steps, 12);
}

}  // namespace
}  // namespace engine
