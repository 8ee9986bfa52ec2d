#include "numeric/sine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "ulps_apart.h"

namespace {

// The C library is the yardstick: the two may differ in the last bit only.
TEST(Sine, StaysWithinOneUnitOfTheCLibrary) {
    std::mt19937_64 random(3);
    int differing = 0;
    for (int i = 0; i < 200000; ++i) {
        const double scale = i % 4 == 0 ? 1.5707963 : (i % 4 == 1 ? 10.0 : 1e5);
        double x = scale * std::ldexp(static_cast<double>(random() >> 11), -53);
        if (i % 2) x = -x;
        const double sine = Sine(x);
        ASSERT_LE(UlpsApart(sine, std::sin(x)), 1) << std::hexfloat << x;
        differing += sine != std::sin(x);
    }
    // A differing bit now and then is what this routine is for.
    EXPECT_LT(differing, 200000 / 10);
}

TEST(Sine, KeepsTheEndsOfEachRange) {
    EXPECT_EQ(Sine(0.0), 0.0);
    EXPECT_TRUE(std::signbit(Sine(-0.0)));
    EXPECT_EQ(Sine(1e-300), 1e-300);  // tiny: the argument itself
    EXPECT_EQ(Sine(-2.0), -Sine(2.0));
    // Near pi/2 the cancellation calls for the further parts of pi/2.
    EXPECT_EQ(Sine(1.5707963267948966), 1.0);
    EXPECT_LE(UlpsApart(Sine(3.141592653589793), 1.2246467991473532e-16), 1);
    EXPECT_LE(UlpsApart(Sine(1.5707963), std::sin(1.5707963)), 1);
    EXPECT_TRUE(std::isnan(Sine(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(Sine(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
