#include "physics/kelvin_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct KelvinRow {
    double x, ber, bei, ber_prime, bei_prime;
};

// Rows from tests/physics/reference/physics_reference.py (the power series in
// decimal arithmetic), across the switch to the asymptotic forms at 25.
const KelvinRow kRows[] = {
    {0.5, 0.9990234639908383, 0.062493218382199456, -0.007812076147507734, 0.24991862111621022},
    {1, 0.9843817812130868, 0.24956604003665972, -0.06244575217903096, 0.4973965114680973},
    {2, 0.7517341827138082, 0.9722916273066612, -0.49306712470943914, 0.9170136133840363},
    {5, -6.230082478666358, 0.11603438155020038, -3.8453394732621544, -4.3541405148431105},
    {10, 138.84046594163266, 56.37045855390664, 51.19525839359961, 135.3093017159646},
    {20, 47489.37026506176, 114775.19736006622, -48803.19784717097, 111855.02522349713},
    {24.9, -242162.26874778, -3547694.982933682, 2342797.4624423427, -2608127.1548154447},
    {25.1, 298763.70548382966, -4068713.083737217, 3082883.5782875596, -2584093.094786286},
    {30, -46117602.577984996, 109955713.1825061, -109598679.07444192, 43292237.21937073},
    {50, -117623968512357.44, -50192646254462.21, -46498923792943.0, -118164845285864.86},
};

// The four values oscillate; the error is judged against the size of the
// largest, as a value passing through zero has no relative accuracy.
TEST(KelvinFunctions, MatchTheReference) {
    for (const KelvinRow& row : kRows) {
        const physics::KelvinValues v = physics::Kelvin(row.x);
        const double scale = std::max({std::abs(row.ber), std::abs(row.bei),
                                       std::abs(row.ber_prime), std::abs(row.bei_prime)});
        const double tol = 1e-11 * scale;
        EXPECT_NEAR(v.ber, row.ber, tol) << "x = " << row.x;
        EXPECT_NEAR(v.bei, row.bei, tol) << "x = " << row.x;
        EXPECT_NEAR(v.ber_prime, row.ber_prime, tol) << "x = " << row.x;
        EXPECT_NEAR(v.bei_prime, row.bei_prime, tol) << "x = " << row.x;
    }
}

// Abramowitz & Stegun, Handbook of Mathematical Functions, 1964, Table 9.12
// (ber x, bei x), rounded to eight decimals.
TEST(KelvinFunctions, MatchPublishedTable) {
    struct Published {
        double x, ber, bei;
    };
    const Published table[] = {
        {1.0, 0.98438178, 0.24956604},
        {2.0, 0.75173418, 0.97229163},
        {5.0, -6.23008248, 0.11603438},
    };
    for (const Published& p : table) {
        const physics::KelvinValues v = physics::Kelvin(p.x);
        EXPECT_NEAR(v.ber, p.ber, 1e-8) << "x = " << p.x;
        EXPECT_NEAR(v.bei, p.bei, 1e-8) << "x = " << p.x;
    }
}

}  // namespace
