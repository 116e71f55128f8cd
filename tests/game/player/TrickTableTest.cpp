/*
 * Feeds swipes in screen coordinates through classification and trick choice and compares the
 * resulting row numbers. The athlete is fixed at the middle of the screen, so a swipe's meaning
 * follows from its two points, the hand and, for some swipes, the signs of the twist and flip. One
 * group of sideways swipes draws its row at random and is checked as a set.
 */
#include "game/player/TrickTable.h"

#include <set>

#include "support/GameTest.h"

namespace game {
namespace {

using TrickTableTest = GameTest;

// Stands for a swipe that chooses no trick, so both outcomes can be compared as plain numbers.
constexpr int kNoRow = -1;

/// On a screen of 1000 by 500 with the athlete in the middle.
int TrickOf(Vec2 from, Vec2 to, TrickHand hand, float twist = 0, float flip = 0) {
    constexpr Vec2 kAthlete{500, 250};
    const Swipe swipe = ClassifySwipe({from, to, kAthlete, kAthlete, {100, 50}, {150, 75}, 100});
    return ChooseTrick(swipe, hand, twist, flip).value_or(kNoRow);
}

TEST_F(TrickTableTest, ASwipeChoosesByItsStartItsEndAndTheHand) {
    // Several rows sit just past a limit. A start at 390 ending at 239 travels 151 and is far out,
    // with 150 as the limit sideways. Downwards 76 is far and exactly 75 is not. A far sideways
    // swipe stays in the band when it drifts by 50 but not by 100.
    const struct {
        const char* what;
        Vec2 from, to;
        int rightHand, leftHand;
    } kSwipes[]{
        {"right, across", {700, 250}, {400, 250}, 6, 27},
        {"right, a little inwards", {700, 250}, {600, 250}, 34, 1},
        {"right, far out", {700, 250}, {851, 250}, 35, 4},
        {"a tap on the left", {390, 250}, {390, 250}, 1, 33},
        {"left, across", {390, 250}, {900, 250}, 27, 6},
        {"left, far out", {390, 250}, {239, 250}, 3, 35},
        {"above, far left", {500, 400}, {300, 350}, 6, 30},
        {"above, far right", {500, 400}, {700, 350}, 31, 27},
        {"above, far left but out of the band", {500, 400}, {300, 300}, 16, 16},
        {"above, far up", {500, 400}, {500, 476}, 11, 11},
        {"above, down", {500, 400}, {500, 100}, 22, 22},
        {"below, far left", {500, 220}, {300, 220}, 7, 26},
        {"below, far right", {500, 220}, {700, 220}, 26, 5},
        {"below, far down", {500, 220}, {500, 144}, 24, 24},
        {"below, far right but out of the band", {500, 220}, {700, 320}, 30, 23},
        {"below, just not far down", {500, 220}, {500, 145}, 28, 28},
        {"from the athlete", {500, 240}, {900, 240}, kNoRow, kNoRow},
        {"right, onto the athlete", {700, 250}, {500, 250}, kNoRow, kNoRow},
    };
    for (const auto& swipe : kSwipes) {
        EXPECT_EQ(TrickOf(swipe.from, swipe.to, TrickHand::right), swipe.rightHand) << swipe.what;
        EXPECT_EQ(TrickOf(swipe.from, swipe.to, TrickHand::left), swipe.leftHand) << swipe.what;
    }
}

TEST_F(TrickTableTest, SidewaysSwipesOverheadDependOnTheBodysTurnOrOnChance) {
    constexpr Vec2 kAbove{500, 400}, kLeft{300, 400}, kRight{700, 400};
    EXPECT_EQ(TrickOf(kAbove, kLeft, TrickHand::right, -1), 9);
    EXPECT_EQ(TrickOf(kAbove, kRight, TrickHand::left, -1, 1), 10);
    EXPECT_EQ(TrickOf(kAbove, kRight, TrickHand::bothAfterLeft, -1, 1), 27);
    EXPECT_EQ(TrickOf(kAbove, kRight, TrickHand::bothAfterLeft, 1, -1), 10);

    std::set<int> drawn;
    // With no twist or flip the row is drawn by chance from seven. If they are equally likely, 200
    // draws miss one of them less than once in a billion runs.
    for (int i = 0; i < 200; ++i) drawn.insert(TrickOf(kAbove, kLeft, TrickHand::bothAfterLeft));
    EXPECT_EQ(drawn, (std::set{11, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
}  // namespace game
