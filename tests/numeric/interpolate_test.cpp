#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coil/capacitance_table.h"
#include "coil/q_table.h"
#include "numeric/coil_math.h"
#include "significant_digits.h"

namespace {

class InterpolateTest : public testing::Test {
  protected:
    const CCoilMath math;
};

TEST_F(InterpolateTest, OneDimensionalSmallTables) {
    EXPECT_EQ(math.Interpolate1D(nullptr, nullptr, 0, 1.0), 0.0);

    const double x1[] = {3.0};
    const double y1[] = {7.0};
    for (double x : {-100.0, 3.0, 1e6}) EXPECT_EQ(math.Interpolate1D(x1, y1, 1, x), 7.0) << x;

    const double x2[] = {1.0, 3.0};
    const double y2[] = {2.0, 6.0};
    EXPECT_EQ(math.Interpolate1D(x2, y2, 2, 5.0), 10.0);
    EXPECT_EQ(math.Interpolate1D(x2, y2, 2, 2.0), 4.0);

    // Fewer nodes than a full window: the window is clamped at both ends.
    const double x3[] = {0.0, 1.0, 2.0};
    const double y3[] = {0.0, 1.0, 4.0};
    EXPECT_DOUBLE_EQ(math.Interpolate1D(x3, y3, 3, 5.0), 25.0);
    EXPECT_DOUBLE_EQ(math.Interpolate1D(x3, y3, 3, -3.0), 9.0);
}

TEST_F(InterpolateTest, OneDimensionalReproducesCubicEverywhere) {
    double xs[10], ys[10];
    for (int i = 0; i < 10; ++i) {
        xs[i] = i;
        ys[i] = static_cast<double>(i) * i * i;
    }
    // Every window position, the ends and beyond the span.
    for (double x : {-2.0, 0.0, 0.5, 1.5, 2.5, 3.5, 4.5, 6.5, 7.5, 8.5, 9.0, 12.0}) {
        EXPECT_DOUBLE_EQ(math.Interpolate1D(xs, ys, 10, x), x * x * x) << x;
    }
}

TEST_F(InterpolateTest, TwoDimensionalReproducesCubicPerAxis) {
    double xs[6], ys[7], z[6 * 7];
    for (int r = 0; r < 6; ++r) xs[r] = r;
    for (int m = 0; m < 7; ++m) ys[m] = m;
    for (int r = 0; r < 6; ++r) {
        for (int m = 0; m < 7; ++m) z[r * 7 + m] = (xs[r] * xs[r]) * (ys[m] * ys[m] * ys[m]);
    }
    const struct {
        double x, y, expected;
    } cases[] = {
        {2.5, 3.5, 267.96875}, {7.0, 8.0, 25088.0},  {-1.0, -1.0, -1.0},
        {3.0, 4.0, 576.0},     {0.5, 5.5, 41.59375},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(math.Interpolate2D(xs, ys, z, 6, 7, c.x, c.y), c.expected)
            << c.x << ", " << c.y;
    }
}

TEST_F(InterpolateTest, SelfCapacitanceTable) {
    const struct {
        double x, expected;
    } cases[] = {
        {0.12, 0.877536},  // five nodes 0.1 to 0.3
        {12, 1.53177},     // eight nodes 7 to 30
        {45, 5.26},        // five nodes 20 to 50
        {55, 6.3},         // beyond: the last four nodes
        {100, 0.6},        // the end cubic turns down
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(MatchesToDigits(
            math.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, c.x), c.expected, 6))
            << c.x;
    }
    // At a node the ordinate comes back exactly.
    EXPECT_EQ(math.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, 0.1), 0.96);
    EXPECT_EQ(math.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, 50), 5.8);
}

TEST_F(InterpolateTest, QTable) {
    const struct {
        double x, y, expected;
    } cases[] = {
        {0.5, 1, 0.65},        // grid point
        {0.25, 1, 0.462187},   //
        {0.5, 3, 0.789208},    //
        {1.0, 6, 0.269852},    // dips below both neighbours
        {0.5, 10, 0.977769},   // y nodes 1, 2, 4, 8, 100
        {0.5, 76, 190.947},    // the polynomial's peak
        {0.5, 100, 0.81},      // last y node
        {0.5, 101, 1.18359},   // y nodes 2, 4, 8, 100
        {0.5, 200, 157.734},   //
        {0.5, 1000, 37277.7},  //
    };
    for (const auto& c : cases) {
        const double actual = math.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients,
                                                 kQPitchCount, kQShapeCount, c.x, c.y);
        EXPECT_TRUE(MatchesToDigits(actual, c.expected, 6)) << c.x << ", " << c.y;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(InterpolateTest, TwoDimensionalSingleNodeAxisWithNaNArgumentEnds) {
    // An axis of one node takes no part, like Interpolate1D with n = 1, so a
    // NaN argument on it ends the search instead of bisecting for ever.
    const double x1[] = {2.0};
    const double y1[] = {5.0};
    const double z11[] = {7.0};
    EXPECT_EQ(math.Interpolate2D(x1, y1, z11, 1, 1, kNaN, kNaN), 7.0);
    EXPECT_EQ(math.Interpolate2D(x1, y1, z11, 1, 1, kNaN, 3.0), 7.0);
    EXPECT_EQ(math.Interpolate2D(x1, y1, z11, 1, 1, 3.0, kNaN), 7.0);

    // One node on one axis, several on the other.
    const double xs[] = {0.0, 1.0, 2.0, 3.0};
    const double z41[] = {0.0, 1.0, 4.0, 9.0};
    EXPECT_EQ(math.Interpolate2D(xs, y1, z41, 4, 1, 1.5, kNaN), 2.25);
    EXPECT_TRUE(std::isnan(math.Interpolate2D(xs, y1, z41, 4, 1, kNaN, kNaN)));
    EXPECT_EQ(math.Interpolate2D(x1, xs, z41, 1, 4, kNaN, 1.5), 2.25);
    EXPECT_TRUE(std::isnan(math.Interpolate2D(x1, xs, z41, 1, 4, kNaN, kNaN)));
}

TEST_F(InterpolateTest, TwoDimensionalNaNArgumentGivesNaN) {
    for (double x : {kNaN, 0.5}) {
        for (double y : {kNaN, 3.0}) {
            if (x == x && y == y) continue;
            EXPECT_TRUE(std::isnan(math.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients,
                                                      kQPitchCount, kQShapeCount, x, y)))
                << x << ", " << y;
        }
    }
}

TEST_F(InterpolateTest, TwoDimensionalNodeCountBelowOneGivesNaN) {
    // No table is read: a count below one would read before and after them.
    const double nodes[] = {0.0, 1.0};
    const double z[] = {1.0, 2.0, 3.0, 4.0};
    for (int count : {0, -1, -1000}) {
        EXPECT_TRUE(std::isnan(math.Interpolate2D(nullptr, nodes, nullptr, count, 2, 0.5, 0.5)));
        EXPECT_TRUE(std::isnan(math.Interpolate2D(nodes, nullptr, nullptr, 2, count, 0.5, 0.5)));
        EXPECT_TRUE(std::isnan(math.Interpolate2D(nullptr, nullptr, nullptr, count, count, 0, 0)));
    }
    EXPECT_EQ(math.Interpolate2D(nodes, nodes, z, 2, 2, 1.0, 1.0), 4.0);
}

TEST_F(InterpolateTest, OneDimensionalNaNArgumentEnds) {
    // The one-dimensional scan never looped, but holds it: NaN, except for
    // a single node, whose value is the result whatever the argument.
    const double xs[] = {0.0, 1.0, 2.0, 3.0, 4.0};
    const double ys[] = {1.0, 2.0, 3.0, 4.0, 5.0};
    EXPECT_EQ(math.Interpolate1D(xs, ys, 1, kNaN), 1.0);
    for (int n : {2, 3, 5}) EXPECT_TRUE(std::isnan(math.Interpolate1D(xs, ys, n, kNaN))) << n;
    EXPECT_TRUE(
        std::isnan(math.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, kNaN)));
    EXPECT_EQ(math.Interpolate1D(nullptr, nullptr, -1, kNaN), 0.0);
}

}  // namespace
