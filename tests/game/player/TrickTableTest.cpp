#include "game/player/TrickTable.h"

#include <gtest/gtest.h>

#include <set>

using namespace game;

namespace {

/// On a 1000 x 500 screen with the athlete in the middle.
Swipe SwipeOf(Vec2 from, Vec2 to) {
    const Vec2 athlete{500, 250};
    return ClassifySwipe({from, to, athlete, athlete, {100, 50}, {150, 75}, 100});
}

TEST(TrickTable, TheStartBoxReachesHalfAsFarDownAsUp) {
    const auto start = [](Vec2 at) { return SwipeOf(at, at).start; };
    EXPECT_EQ(start({390, 400}), Swipe::Start::left);
    EXPECT_EQ(start({601, 100}), Swipe::Start::right);
    EXPECT_EQ(start({500, 220}), Swipe::Start::below);
    EXPECT_EQ(start({500, 301}), Swipe::Start::above);
    for (const Vec2& inside : {Vec2{500, 240}, Vec2{400, 300}, Vec2{600, 225}}) {
        EXPECT_EQ(start(inside), Swipe::Start::none);
        EXPECT_FALSE(ChooseTrick(SwipeOf(inside, {900, 450}), TrickHand::right, 0, 0));
    }
}

TEST(TrickTable, ASidewaysSwipeThatLeavesItsBandCountsByItsHeight) {
    EXPECT_EQ(ChooseTrick(SwipeOf({500, 400}, {800, 301}), TrickHand::right, 0, 0), 31);
    EXPECT_EQ(ChooseTrick(SwipeOf({500, 400}, {800, 300}), TrickHand::right, 0, 0), 16);
    EXPECT_EQ(ChooseTrick(SwipeOf({500, 100}, {200, 199}), TrickHand::right, 0, 0), 7);
    EXPECT_EQ(ChooseTrick(SwipeOf({500, 100}, {200, 200}), TrickHand::right, 0, 0), 28);
}

TEST(TrickTable, SwipesOverTheHeadDependOnTheBodysTurn) {
    const Swipe left = SwipeOf({500, 400}, {300, 350});
    const Swipe right = SwipeOf({500, 400}, {700, 350});
    EXPECT_EQ(ChooseTrick(left, TrickHand::right, -1, 0), 9);
    EXPECT_EQ(ChooseTrick(left, TrickHand::right, 0, -1), 6);
    EXPECT_EQ(ChooseTrick(right, TrickHand::left, 0, 1), 10);
    EXPECT_EQ(ChooseTrick(right, TrickHand::left, 1, 0), 27);
    EXPECT_EQ(ChooseTrick(right, TrickHand::bothAfterLeft, 1, 0), 10);
    EXPECT_EQ(ChooseTrick(right, TrickHand::bothAfterLeft, 0, 1), 27);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(*ChooseTrick(left, TrickHand::bothAfterLeft, 0, 0));
    EXPECT_EQ(drawn, (std::set{11, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
