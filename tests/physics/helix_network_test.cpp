#include "physics/helix_network.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "physics/current_sheet.h"
#include "physics/physical_constants.h"
#include "physics/round_wire_correction.h"

namespace {

using physics::Mounting;

// The first resonance of the network of turns, free, grounded and free on a
// former of permittivity 2.25; rows from physics_reference.py (SciPy's
// generalized symmetric eigensolver on its own matrices).
TEST(TurnNetwork, ResonanceMatchesTheReference) {
    struct Row {
        double L, D, d, N, free, grounded, former;
    };
    const Row rows[] = {
        {20, 20, 1, 10, 189.51936290470113, 149.68724326140398, 160.27260304110868},
        {30, 10, 0.5, 30, 191.58113739081514, 131.5321059128036, 175.76350585260545},
        {12, 40, 1, 6, 107.80896359698329, 100.04252639385759, 86.20552497637297},
        {100, 10, 0.9, 100, 84.75467993353843, 51.75719762539706, 82.39845930923728},
        {5, 10, 0.2, 20, 154.68788615612317, 135.37323522853976, 125.82818985786972},
        {62.2, 37.07, 1.83, 30.5, 41.12374460171754, 30.399737328328875, 36.13605679502336},
        {500, 20, 0.5, 1000, 5.219859754432954, 3.0091492056800453, 5.1635961223126134},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.L << " " << r.D << " " << r.d << " " << r.N);
        auto f0 = [&](Mounting m, double eps) {
            return physics::TurnNetworkResonanceMhz(
                physics::BuildTurnNetwork(r.L, r.D, r.d, r.N, m, eps));
        };
        EXPECT_NEAR(f0(Mounting::kFree, 1.0), r.free, 1e-9 * r.free);
        EXPECT_NEAR(f0(Mounting::kGrounded, 1.0), r.grounded, 1e-9 * r.grounded);
        EXPECT_NEAR(f0(Mounting::kFree, 2.25), r.former, 1e-9 * r.former);
    }
}

// The impedance between the ends (free) or end to ground (grounded), rows
// from physics_reference.py (NumPy's complex solve of the nodal equations).
TEST(TurnNetwork, ImpedanceMatchesTheReference) {
    struct Row {
        double L, D, d, N;
        Mounting mounting;
        double f, R, re, im;
    };
    const Row rows[] = {
        {20, 20, 1, 10, Mounting::kFree, 50, 0.3, 0.34485584245388645, 441.7301207761891},
        {20, 20, 1, 10, Mounting::kFree, 180, 2, 201.55345620954603, 14901.424964040118},
        {20, 20, 1, 10, Mounting::kGrounded, 100, 1, 0.22995827735120744, -403.29443554837246},
        {30, 10, 0.5, 30, Mounting::kFree, 300, 5, 3.141729390603845, -2751.3442178676933},
        {30, 10, 0.5, 30, Mounting::kGrounded, 131.5, 3, 2.1579222005723917, -0.6871347409866733},
        {2, 20, 0.2, 2, Mounting::kFree, 10, 0.1, 0.10008176770531722, 11.1757338825949},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.L << " " << r.D << " " << r.N << " f " << r.f);
        const std::complex<double> z = physics::TurnNetworkImpedance(
            physics::BuildTurnNetwork(r.L, r.D, r.d, r.N, r.mounting, 1.0), r.f, r.R);
        const double scale = std::abs(std::complex<double>(r.re, r.im));
        EXPECT_NEAR(z.real(), r.re, 1e-8 * scale);
        EXPECT_NEAR(z.imag(), r.im, 1e-8 * scale);
    }
}

// Physics limits: far below resonance the free coil is its resistance in
// series with its inductance without the wire's internal part (the current
// sheet less Rosa's DC correction, an independent formula, less mu0/(8 pi)
// a metre of wire, within 1 %); grounded it is capacitive (the open end); a
// grounded coil resonates below the free one, and a former lowers the free
// resonance.
TEST(TurnNetwork, LimitsAndTrends) {
    struct Coil {
        double L, D, d, N;
    };
    const Coil coils[] = {{20, 20, 1, 10}, {50, 10, 0.6, 30}, {100, 10, 0.9, 100}};
    for (const Coil& c : coils) {
        SCOPED_TRACE(testing::Message() << c.L << " " << c.D << " " << c.N);
        const auto free = physics::BuildTurnNetwork(c.L, c.D, c.d, c.N, Mounting::kFree, 1.0);
        const auto grounded =
            physics::BuildTurnNetwork(c.L, c.D, c.d, c.N, Mounting::kGrounded, 1.0);
        const double f0 = physics::TurnNetworkResonanceMhz(free);
        const double f = f0 / 100;
        const std::complex<double> z = physics::TurnNetworkImpedance(free, f, 0.25);
        const double pitch = c.L / c.N;
        const double wire = c.N * std::numbers::pi * c.D * 1e-3;
        const double sheet =
            physics::CurrentSheetInductanceNh(c.L, c.D, c.N) -
            physics::kMu0 * c.N * (c.D / 2 * 1e-3) *
                (physics::SelfTermKs(pitch, c.d, 1.0) + physics::MutualTermKm(c.N)) * 1e9 -
            physics::kMu0 / (8 * std::numbers::pi) * wire * 1e9;
        const double apparent = z.imag() / (2 * std::numbers::pi * f * 1e6) * 1e9;
        EXPECT_NEAR(apparent / sheet, 1.0, 0.01);
        EXPECT_NEAR(z.real(), 0.25, 0.01);
        EXPECT_LT(physics::TurnNetworkImpedance(grounded, f, 0.25).imag(), 0.0);
        EXPECT_LT(physics::TurnNetworkResonanceMhz(grounded), f0);
        const auto former = physics::BuildTurnNetwork(c.L, c.D, c.d, c.N, Mounting::kFree, 2.5);
        EXPECT_LT(physics::TurnNetworkResonanceMhz(former), f0);
        // Just below the first resonance the free coil is strongly inductive, just above
        // capacitive.
        EXPECT_GT(physics::TurnNetworkImpedance(free, f0 * 0.98, 0.25).imag(), 0.0);
        EXPECT_LT(physics::TurnNetworkImpedance(free, f0 * 1.02, 0.25).imag(), 0.0);
    }
}

}  // namespace
