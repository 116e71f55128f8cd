#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/Random.h"

namespace engine {
namespace {

TEST(Math, EulerTurnsAboutZThenXThenYInALeftHandedWorld) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kUp, kForward), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
}

TEST(Math, EulerAnglesGiveTheRotationBack) {
    for (const Vec3& angles :
         {Vec3{0}, Vec3{10, 200, 350}, Vec3{-40, 5, 120}, Vec3{90, 30, 20}, Vec3{270, 30, 0}}) {
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f);
    }
}

TEST(Math, DegenerateInputStaysFinite) {
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_FLOAT_EQ(Angle(Vec3{}, kUp), 90);
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
    for (const Vec3& direction : {kUp, -kUp, -kForward}) {
        EXPECT_LT(Distance(LookRotation(direction) * kForward, direction), 1e-5f);
        EXPECT_LT(Distance(FromToRotation(direction, -direction) * direction, -direction), 1e-5f);
    }
}

TEST(Random, IntegersCoverTheRangeWithoutItsUpperBoundInEitherOrder) {
    Random random;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert({random.Int(-1, 3), random.Int(3, -1)});
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Int(5, 5), 5);
}

}  // namespace
}  // namespace engine
