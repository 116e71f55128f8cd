#include "game/impacts/Followers.h"
#include "game/impacts/RagdollScript.h"
#include "game/impacts/Score.h"
#include "game/player/BBall.h"
#include "support/PlayTest.h"

namespace content {
namespace {

/// How far the middle of a pool of light may be from the floor under what it follows.
constexpr float kOnIt = 1;

using FollowSpotsTest = PlayTest;

/// The pool of light that a spot lays on the floor.
const Transform& PoolOf(const Transform& spot) {
    return *spot.Children().front();
}

float Across(const Transform& a, const Transform& b) {
    return Distance(WithY(a.Position(), 0), WithY(b.Position(), 0));
}

float FromUnder(const Transform& pool, const Transform& followed) {
    EXPECT_LT(pool.Position().y, 0.1f);
    return Across(pool, followed);
}

TEST_F(FollowSpotsTest, TheSpotsTrailTheAthleteThenTheRagdollAndTheBallOnTheFloor) {
    Score::dunkStreak = Score::dunksInARow = 0;
    Play("slot 4 1\nstart 2\nwait 1");
    ASSERT_TRUE(scene.Find<FollowRagdoll>() && scene.Find<FollowPos>() && scene.Find<FollowObj>());
    const auto& lead = *scene.Find<FollowRagdoll>();
    const auto& second = *scene.Find<FollowPos>();
    const auto& ballSpot = *scene.Find<FollowObj>();
    const Transform& athlete = *scene.Find<RagdollScript>()->player;
    const Transform& ragdoll = *scene.Find<RagdollScript>()->ragdollHips;
    EXPECT_LT(FromUnder(PoolOf(*lead.me), athlete), kOnIt);
    EXPECT_LT(FromUnder(PoolOf(*second.follower), athlete), kOnIt);
    EXPECT_LT(FromUnder(PoolOf(*ballSpot.me), *scene.Find<BBall>()->ballVis), kOnIt);

    // A trash can in the way of the run flings the ragdoll on, away from where the athlete went down.
    Play(R"(tap @spawnMenu
            wait 0.3
            tap @spawnTrash
            wait 1
            down 1 @trash
            move 1 world:-27,4.5,-25 over 0.5
            up 1
            wait 1
            tap @startButton
            until athlete == hidden within 5)");
    Play("wait 4");
    ASSERT_GT(Across(athlete, ragdoll), 10 * kOnIt) << "the ragdoll never left the athlete's last place";
    EXPECT_LT(FromUnder(PoolOf(*lead.me), ragdoll), kOnIt);
    EXPECT_LT(FromUnder(PoolOf(*second.follower), ragdoll), kOnIt);
    EXPECT_LT(FromUnder(PoolOf(*ballSpot.me), *scene.Find<BBall>()->ballVis), kOnIt);
}

}  // namespace
}  // namespace content
