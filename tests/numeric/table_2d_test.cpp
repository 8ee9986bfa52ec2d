#include "numeric/table_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "coil/q_table.h"
#include "numeric/coil_math.h"
#include "same_bits.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Table2D against the plain Interpolate2D on every pair of nodes, between
// them, beyond the table and at non-finite arguments.
void ExpectPlainEverywhere(const Table2D& table, const double* xs, const double* ys,
                           const double* z, int nx, int ny) {
    const CCoilMath plain;
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> spread(-0.5, 1.5);
    std::vector<double> xArgs(xs, xs + nx), yArgs(ys, ys + ny);
    for (double v : {kNaN, kInf, -kInf, 1e20, -1e20}) {
        xArgs.push_back(v);
        yArgs.push_back(v);
    }
    for (int i = 0; i < 20; ++i) {
        xArgs.push_back(xs[0] + spread(engine) * (xs[nx - 1] - xs[0]));
        yArgs.push_back(ys[0] + spread(engine) * (ys[ny - 1] - ys[0]));
    }
    for (double x : xArgs) {
        for (double y : yArgs) {
            EXPECT_TRUE(SameBits(table.At(x, y), plain.Interpolate2D(xs, ys, z, nx, ny, x, y)))
                << "x = " << x << ", y = " << y;
        }
    }
}

TEST(Table2D, TheQTableIsTameAndReadAsThePlainSum) {
    const Table2D table(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount, kQShapeCount);
    EXPECT_TRUE(table.Tame());
    ExpectPlainEverywhere(table, QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount,
                          kQShapeCount);
}

TEST(Table2D, ZerosAndNegativeValuesKeepTheSignOfZero) {
    // Terms of either sign, and nodes whose value is zero: a left-out term
    // is -0 as often as +0, and a sum of zeros must stay +0.
    const double xs[] = {-3, -1, 0, 2, 5, 6};
    const double ys[] = {0.5, 1, 4, 4.5, 9};
    double z[6 * 5];
    for (int i = 0; i < 30; ++i) z[i] = (i % 3 == 0) ? 0.0 : (i % 2 ? -1.25 * i : 0.75 * i);
    const Table2D table(xs, ys, z, 6, 5);
    EXPECT_TRUE(table.Tame());
    ExpectPlainEverywhere(table, xs, ys, z, 6, 5);
}

TEST(Table2D, AnUntameTableTakesEveryTerm) {
    // An infinite value: times the exact zero of a node it is NaN in the
    // plain sum, which leaving it out would miss. Nodes too close or too
    // large, and a value too large, are untame as well.
    const double xs[] = {0, 1, 2, 3};
    const double ys[] = {0, 1, 2};
    double z[12] = {1, 2, 3, 4, kInf, 6, 7, 8, 9, 10, 11, 12};
    const Table2D infinite(xs, ys, z, 4, 3);
    EXPECT_FALSE(infinite.Tame());
    EXPECT_TRUE(std::isnan(infinite.At(0.5, 0.0)));
    ExpectPlainEverywhere(infinite, xs, ys, z, 4, 3);

    z[4] = 1e300;
    EXPECT_FALSE(Table2D(xs, ys, z, 4, 3).Tame());
    z[4] = 5;
    EXPECT_TRUE(Table2D(xs, ys, z, 4, 3).Tame());
    const double close[] = {0, 1e-12, 2, 3};
    EXPECT_FALSE(Table2D(close, ys, z, 4, 3).Tame());
    const double far[] = {0, 1, 2, 1e10};
    EXPECT_FALSE(Table2D(far, ys, z, 4, 3).Tame());
}

}  // namespace
