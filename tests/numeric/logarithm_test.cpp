#include "numeric/logarithm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "ulps_apart.h"

namespace {

struct Case {
    double x;
    double exact;  // the exact value rounded to a double
};

// Exact values from Python's decimal at 60 digits of the double's own value,
// float(Decimal(x).ln()) and float(Decimal(x).exp()).
TEST(Logarithm, IsWithinOneUnitOfTheExactValue) {
    const Case cases[] = {
        {1e-310, -713.8013788281542},  // subnormal, scaled before the reduction
        {5e-324, -744.4400719213812},
        {0.001, -6.907755278982137},
        {0.7071, -0.346583180371942},
        {0.9999999, -1.0000000494736474e-07},  // f below 2^-20 is not; close to 1 is
        {1.0000001, 9.999999505838704e-08},
        {2.0, 0.6931471805599453},
        {10.0, 2.302585092994046},
        {123.456, 4.815884817283264},
        {1e300, 690.7755278982137},
    };
    for (const Case& c : cases) EXPECT_LE(UlpsApart(Logarithm(c.x), c.exact), 1) << c.x;
}

TEST(Exponential, IsWithinOneUnitOfTheExactValue) {
    const Case cases[] = {
        {-745.0, 5e-324},  // the smallest subnormal
        {-708.5, 2.006132305331306e-308},
        {-700.5, 5.980196118639791e-305},
        {-20.0, 2.061153622438558e-09},
        {-1.0, 0.36787944117144233},
        {-1e-10, 0.9999999999},
        {0.25, 1.2840254166877414},  // below ln2/2: no reduction
        {0.5, 1.6487212707001282},
        {1.0, 2.718281828459045},
        {3.5, 33.11545195869231},
        {50.0, 5.184705528587072e+21},
        {709.7, 1.6549840276802644e+308},
    };
    for (const Case& c : cases) EXPECT_LE(UlpsApart(Exponential(c.x), c.exact), 1) << c.x;
}

// The C library is the yardstick over wide ranges: the two may differ in the
// last bit only.
TEST(Logarithm, StaysWithinOneUnitOfTheCLibrary) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 11), -53),
                                    static_cast<int>(random() % 200) - 100);
        ASSERT_LE(UlpsApart(Logarithm(x), std::log(x)), 1) << std::hexfloat << x;
        const double y = std::ldexp(static_cast<double>(random() >> 11), -53) * 1400 - 700;
        ASSERT_LE(UlpsApart(Exponential(y), std::exp(y)), 1) << std::hexfloat << y;
    }
}

TEST(Logarithm, KeepsTheEndsOfTheRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Logarithm(1.0), 0.0);
    EXPECT_EQ(Logarithm(0.0), -inf);
    EXPECT_EQ(Logarithm(-0.0), -inf);
    EXPECT_EQ(Logarithm(inf), inf);
    EXPECT_TRUE(std::isnan(Logarithm(-1.0)));
    EXPECT_TRUE(std::isnan(Logarithm(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(Logarithm(1024.0), 10 * Logarithm(2.0));

    EXPECT_EQ(Exponential(0.0), 1.0);
    EXPECT_EQ(Exponential(1e-20), 1.0);
    EXPECT_EQ(Exponential(710.0), inf);
    EXPECT_EQ(Exponential(-746.0), 0.0);
    EXPECT_EQ(Exponential(-inf), 0.0);
    EXPECT_TRUE(std::isnan(Exponential(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
