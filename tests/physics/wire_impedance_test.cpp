#include "physics/wire_impedance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics/physical_constants.h"

namespace {

struct WireRow {
    double d, f, skin_depth, r_ratio, x_ratio, fi;
};

// Rows from tests/physics/reference/physics_reference.py, copper:
// DC, wire thin and thick against the skin depth, x past the series' limit.
const WireRow kRows[] = {
    {1.0, 0.0, INFINITY, 1.0, 0.0, 1.0},
    {0.1, 0.01, 0.6608476615638329, 1.0000006827050456, 0.0014311236343708539, 0.9999996586474927},
    {1.0, 0.01, 0.6608476615638329, 1.0067899909023221, 0.14262676721487427, 0.9966065481936566},
    {0.5, 1.0, 0.0660847661563833, 2.1663265591199226, 1.8618008634021597, 0.5203743920252555},
    {1.0, 10.0, 0.02089783796937823, 12.216873529856013, 11.958873423832902, 0.08356279677331165},
    {3.0, 100.0, 0.00660847661563833, 113.74101662671511, 113.49018874751312, 0.008811269945260323},
    {0.05, 30.0, 0.012065372377101702, 1.2958905636076574, 0.9183967722584992, 0.8556413871400204},
};

TEST(WireImpedance, MatchesTheReference) {
    for (const WireRow& row : kRows) {
        const double rho = physics::kCopperResistivity;
        EXPECT_DOUBLE_EQ(physics::SkinDepthMm(row.f, rho), row.skin_depth) << row.d << " " << row.f;
        const std::complex<double> z = physics::WireImpedanceRatio(row.d, row.f, rho);
        EXPECT_NEAR(z.real(), row.r_ratio, 1e-12 * row.r_ratio) << row.d << " " << row.f;
        EXPECT_NEAR(z.imag(), row.x_ratio, 1e-12 * row.r_ratio + 1e-15) << row.d << " " << row.f;
        EXPECT_NEAR(physics::InternalInductanceFactor(row.d, row.f, rho), row.fi, 1e-11)
            << row.d << " " << row.f;
    }
}

// For d >> delta the internal inductance factor tends to 4 delta / d and the
// resistance ratio to d / (4 delta) + 1/4 (Ramo, Whinnery, Van Duzer 1994, 5.6).
TEST(WireImpedance, ThickWireLimits) {
    const double rho = physics::kCopperResistivity;
    const double d = 5.0;
    const double f = 1000.0;
    const double delta = physics::SkinDepthMm(f, rho);
    const double ratio = physics::WireImpedanceRatio(d, f, rho).real();
    EXPECT_NEAR(ratio, d / (4 * delta) + 0.25, 1e-3);
    EXPECT_NEAR(physics::InternalInductanceFactor(d, f, rho), 4 * delta / d, 1e-6);
}

// The wire in a transverse field against physics_reference.py (Kelvin
// functions' power series in decimal arithmetic), x from 0.1 to 321; and the
// limits: loss x^4/32 and reactive x^4/48 at low x, on both sides of the
// switch to the series at x = 0.05 (d = 0.0046729 mm at 1 MHz); at high x the
// loss tends to Re(Z/R_dc) and the reactive response to 1.
TEST(TransverseField, MatchesTheReferenceAndItsLimits) {
    const double rho = physics::kCopperResistivity;
    struct Row {
        double d, f, loss, reactive;
    };
    const Row rows[] = {
        {0.1, 0.01, 4.096217129427145e-06, 2.7308110466250923e-06},
        {0.3, 0.1, 0.03220135523396453, 0.02144388041260603},
        {1.0, 0.05, 0.5379112889521768, 0.3471551527182736},
        {1.0, 1.0, 3.528961148331016, 0.8676652406339112},
        {0.5, 10.0, 5.728884770328955, 0.9163688960871277},
        {3.0, 100.0, 113.24046592773843, 0.9955943435547407},
    };
    for (const Row& r : rows) {
        const physics::TransverseResponse got = physics::TransverseFieldResponse(r.d, r.f, rho);
        EXPECT_NEAR(got.loss, r.loss, 1e-10 * r.loss) << r.d << " " << r.f;
        EXPECT_NEAR(got.reactive, r.reactive, 1e-10 * r.reactive + 1e-15) << r.d << " " << r.f;
    }
    for (const double d : {0.0046729, 0.0046730}) {
        const double x = std::sqrt(2.0) * d / 2 / physics::SkinDepthMm(1.0, rho);
        const physics::TransverseResponse got = physics::TransverseFieldResponse(d, 1.0, rho);
        EXPECT_NEAR(got.loss, std::pow(x, 4) / 32, 1e-5 * got.loss) << d;
        EXPECT_NEAR(got.reactive, std::pow(x, 4) / 48, 1e-5 * got.reactive) << d;
    }
    const physics::TransverseResponse dc = physics::TransverseFieldResponse(1.0, 0.0, rho);
    EXPECT_EQ(dc.loss, 0.0);
    EXPECT_EQ(dc.reactive, 0.0);
    const physics::TransverseResponse thick = physics::TransverseFieldResponse(20, 1000, rho);
    EXPECT_NEAR(thick.loss / physics::WireImpedanceRatio(20, 1000, rho).real(), 1, 2e-3);
    EXPECT_NEAR(thick.reactive, 1, 2e-3);
}

}  // namespace
