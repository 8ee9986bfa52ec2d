#include "physics/helix_modes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "physics/symmetric_matrix.h"

namespace {

using physics::Mounting;

// Eigenvalues of a symmetric matrix against NumPy's eigh; each vector
// satisfies A v = lambda v and has unit length.
TEST(JacobiEigen, MatchesNumpy) {
    const std::vector<double> a{4,   1,   0.5, 0.2,  1,   3,   0.3,  0.1,
                                0.5, 0.3, 2,   0.05, 0.2, 0.1, 0.05, 1};
    const double want[] = {0.9858391704837802, 1.8759194278132847, 2.3823599255054884,
                           4.75588147619745};
    const physics::SymmetricEigen e = physics::JacobiEigen(a, 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(e.values[k], want[k], 1e-14) << k;
        double norm = 0;
        for (int i = 0; i < 4; ++i) {
            double av = 0;
            for (int j = 0; j < 4; ++j) av += a[i * 4 + j] * e.vectors[j * 4 + k];
            EXPECT_NEAR(av, e.values[k] * e.vectors[i * 4 + k], 1e-14);
            norm += e.vectors[i * 4 + k] * e.vectors[i * 4 + k];
        }
        EXPECT_NEAR(norm, 1.0, 1e-14);
    }
}

std::complex<double> FosterImpedance(const physics::FosterForm& form, double f_mhz) {
    const double w = 2 * std::numbers::pi * f_mhz * 1e6;
    std::complex<double> z{form.remainder_resistance, w * form.remainder_inductance};
    for (const physics::FosterTank& t : form.tanks) {
        const std::complex<double> branch{t.resistance, w * t.inductance};
        const std::complex<double> c{0, -1 / (w * t.capacitance)};
        z += branch * c / (branch + c);
    }
    if (form.series_capacitance) z += std::complex<double>{0, -1 / (w * *form.series_capacitance)};
    return z;
}

// Every mode kept and no loss, the Foster form is the network's own
// impedance at every f, through the first resonances (both mountings); with
// the first six modes and loss it stays within 1 % below the seventh.
TEST(FosterForm, IsTheNetworksImpedance) {
    for (const Mounting mounting : {Mounting::kFree, Mounting::kGrounded}) {
        const auto network = physics::BuildTurnNetwork(30, 10, 0.5, 24, mounting, 1.0);
        const double f0 = physics::TurnNetworkResonanceMhz(network);
        const physics::FosterForm all = physics::FosterFormOf(network, 1e-9, 1000);
        const physics::FosterForm six = physics::FosterFormOf(network, 2.0, 6);
        ASSERT_EQ(six.tanks.size(), 6u);
        for (const double ratio : {0.05, 0.3, 0.7, 0.97, 1.05, 1.6, 2.5}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(mounting) << " f/f0 " << ratio);
            const double f = f0 * ratio;
            const std::complex<double> exact = physics::TurnNetworkImpedance(network, f, 1e-9);
            EXPECT_NEAR(std::abs(FosterImpedance(all, f) / exact), 1.0, 1e-7);
            const std::complex<double> lossy = physics::TurnNetworkImpedance(network, f, 2.0);
            EXPECT_NEAR(std::abs(FosterImpedance(six, f)) / std::abs(lossy), 1.0, 0.01);
        }
    }
}

}  // namespace
