#include <algorithm>
#include <array>

#include "game/impacts/PlayerPrefScript.h"
#include "game/impacts/Points.h"
#include "game/impacts/Score.h"
#include "game/impacts/ScoringIds.h"
#include "game/replay/Recorder.h"

namespace game {
namespace {

constexpr int kNone = -1;

struct Reward {
    float points;
    int popUp;
    int unlock = kNone;  ///< The slot that the run's first hit unlocks.
};

/// By scoring id, from 45. The ids after the last row share it.
constexpr auto kRewards = std::to_array<Reward>({
    {100, 4},                           // 45
    {50, 2},                            // 46
    {25, 1},                            // 47
    {10, 0},                            // 48 a pin
    {300, 9, slots::kStackPins},        // 49 a strike
    {500, 10, slots::kStackCroquet},    // 50 croquet goal by the ball
    {200, 7, slots::kStackCroquet},     // 51 croquet goal by the ragdoll
    {75, 3},                            // 52
    {300, 9},                           // 53
    {250, 8},                           // 54
    {100, 4},                           // 55
    {25, 1},                            // 56
    {25, 1},                            // 57
    {1500, 13},                         // 58
    {3000, 15, slots::kStackBellGame},  // 59
    {5000, 16},                         // 60
    {250, 8},                           // 61
    {175, 6},                           // 62
    {500, 10},                          // 63
    {25, 1},                            // 64 the dartboard, from its edge
    {250, 8},                           // 65
    {500, 10},                          // 66
    {1000, 12},                         // 67
    {2000, 14},                         // 68 to its bullseye
    {150, 5},                           // 69
    {5000, 16},                         // 70
    {0, kNone},                         // 71 a cannon shot
    {1000, kNone},                      // 72 out of the arena
    {10, 0},                            // 73
    {25, 1},                            // 74
    {50, 2},                            // 75
    {25, 1},                            // 76
    {75, 3},                            // 77
    {75, 3},                            // 78
    {200, 7},                           // 79
    {200, 7},                           // 80
    {100, 4},                           // 81 to 92
});
static_assert(scoring::kLast < Score::kNameCount, "every scoring id is named");
static_assert(std::all_of(kRewards.begin(), kRewards.end(),
                          [](const Reward& r) { return r.popUp < Points::kPopUps; }),
              "every pop-up has its text");

const Reward& RewardOf(int id) {
    return kRewards[std::min<std::size_t>(id - scoring::kFirst, kRewards.size() - 1)];
}

/// The ids from 72 on share one counter, so only the first of them in a run is named.
int CounterOf(int id) {
    return std::min(id, scoring::kLeftArena) - scoring::kFirst;
}

}  // namespace

void Score::FlopScore(int id, Vec3 place) {
    if (Recorder::Watching()) return;

    if (id >= scoring::kFirst && id <= scoring::kLast) {
        const Reward& reward = RewardOf(id);
        if (id != scoring::kPinDown && hitOnce[CounterOf(id)]++ == 0) {
            tricksCompleted.push_back(trickNames[id]);
            if (reward.unlock != kNone) Unlock(reward.unlock);
        }
        if (id == scoring::kPinDown || id == scoring::kStrike) CountPin();
        if (reward.popUp != kNone) points->GetPoints(reward.popUp, place);
        scoreCalc += reward.points;
    }
    DisplayTrickNames();
}

/// All the pins of a run share one entry of the trick line.
void Score::CountPin() {
    int& pinsDown = hitOnce[CounterOf(scoring::kPinDown)];
    if (pinsDown++ == 0) {
        pinsMark = static_cast<int>(tricksCompleted.size());
        tricksCompleted.emplace_back();
    }
    tricksCompleted[pinsMark] = trickNames[scoring::kPinDown] = std::to_string(pinsDown) + " Pins";
}

}  // namespace game
