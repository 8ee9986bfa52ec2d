#include "design/nearest_float.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/float_order.h"

namespace {

double Identity(float x) { return x; }

FloatSample At(float x, double (*value)(float) = Identity) { return {x, value(x)}; }

// With the value equal to x, the nearest float is the target rounded to
// nearest, which the bisection must find at every scale.
TEST(FindNearestFloat, FindsTheNearestFloatAtEveryScale) {
    const double targets[] = {0.1, 0.3333333333, 1.0 + 0x1p-25, 7.77777777, 99.99999, 1e-30};
    for (const double target : targets) {
        SCOPED_TRACE(target);
        int calls = 0;
        const NearestFloat found = FindNearestFloat(
            At(1e-38f), At(100.0f), target,
            [&calls](float x) {
                ++calls;
                return Identity(x);
            },
            40);
        EXPECT_EQ(found.best.x, static_cast<float>(target));
        EXPECT_TRUE(found.settled);
        EXPECT_EQ(found.evaluations, calls);
        // Two neighbours around the target, one halving per look but the last.
        EXPECT_EQ(FloatPosition(found.above.x), FloatPosition(found.below.x) + 1);
        EXPECT_LE(found.below.value, target);
        EXPECT_GE(found.above.value, target);
        EXPECT_LE(calls, 32);
    }
}

TEST(FindNearestFloat, AnEndThatMeetsTheTargetNeedsNoSearch) {
    const NearestFloat low = FindNearestFloat(At(2.0f), At(4.0f), 2.0, Identity, 40);
    EXPECT_EQ(low.best.x, 2.0f);
    EXPECT_EQ(low.evaluations, 0);
    const NearestFloat high = FindNearestFloat(At(2.0f), At(4.0f), 4.0, Identity, 40);
    EXPECT_EQ(high.best.x, 4.0f);
    EXPECT_EQ(high.evaluations, 0);
}

constexpr double kWiggleTarget = 1.25 + 0x1p-25;

// Identity, except that the three floats below 1.25 climb back towards the
// target, each nearer than the last: the nearest float lies beyond the pair
// the bisection ends on.
double Wiggle(float x) {
    const double stepsBelow = (1.25 - x) / 0x1p-23;
    if (stepsBelow >= 1 && stepsBelow <= 3) {
        return kWiggleTarget - std::ldexp(1.0, -25 - static_cast<int>(stepsBelow));
    }
    return x;
}

TEST(FindNearestFloat, WalksOnWhereTheValueIsNotMonotone) {
    const NearestFloat found = FindNearestFloat(At(1.0f), At(2.0f), kWiggleTarget, Wiggle, 40);
    EXPECT_TRUE(found.settled);
    EXPECT_EQ(found.best.x, 1.25f - 3 * 0x1p-23f);
    EXPECT_EQ(found.best.value, Wiggle(found.best.x));

    // 23 halvings and one step of the walk leave it unfinished.
    const NearestFloat starved = FindNearestFloat(At(1.0f), At(2.0f), kWiggleTarget, Wiggle, 24);
    EXPECT_FALSE(starved.settled);
    EXPECT_EQ(starved.evaluations, 24);
}

}  // namespace
