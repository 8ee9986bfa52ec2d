// The coil's impedance from each fixture against the forward circuit
// formulas, and the figures against circuits whose answers are known in
// closed form.
#include "touchstone/coil_measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "touchstone/circuit_fit.h"
#include "touchstone/coil_impedance.h"

namespace {

using Complex = std::complex<double>;
using touchstone::Fixture;
using touchstone::ImpedancePoint;
using touchstone::Network;

constexpr double kPi = std::numbers::pi;

// A network of one point whose S matrix is [[s11, s12], [s21, s22]].
Network TwoPort(Complex s11, Complex s21, double r1, double r2) {
    Network n;
    n.ports = 2;
    n.reference = {r1, r2};
    n.points = {{1e6, {s11, s21, s21, s11}}};
    return n;
}

// The S parameters a coil of impedance z gives, from the circuit: a source
// of resistance R1 at port 1, R2 terminating port 2.
struct Case {
    Complex z;
    double r1, r2;
};

TEST(CoilImpedance, EachFixtureGivesBackTheCoil) {
    const std::vector<Case> cases{{{10, 50}, 50, 50}, {{0.5, 2000}, 50, 50}, {{3000, -500}, 50, 50},
                                  {{10, 50}, 50, 75}, {{0.2, 7}, 75, 50},    {{1e4, 1e3}, 25, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.z << " " << c.r1 << "/" << c.r2);
        const double root = std::sqrt(c.r1 * c.r2);
        const Complex reflection = (c.z - c.r1) / (c.z + c.r1);
        const Complex series = 2 * root / (c.z + c.r1 + c.r2);
        const Complex shunt = 2.0 * c.z * root / (c.r1 * c.r2 + c.z * (c.r1 + c.r2));
        const std::vector<std::pair<Fixture, Network>> fixtures{
            {Fixture::Reflection, TwoPort(reflection, 0.0, c.r1, c.r2)},
            {Fixture::Series, TwoPort(0.0, series, c.r1, c.r2)},
            {Fixture::Shunt, TwoPort(0.0, shunt, c.r1, c.r2)}};
        for (const auto& [fixture, network] : fixtures) {
            const auto points = touchstone::CoilImpedance(network, fixture);
            ASSERT_EQ(points.size(), 1u);
            EXPECT_NEAR(std::abs(points[0].z - c.z) / std::abs(c.z), 0, 1e-12)
                << touchstone::FixtureName(fixture);
        }
    }
}

TEST(CoilImpedance, HandCheckedPoints) {
    // S11 = 0 is the reference itself; S21 = 1 in series is a short; S21 = 1/2
    // in shunt is R/2 across the line (2 z / (2 z + R) = 1/2 at z = 25).
    EXPECT_EQ(touchstone::CoilImpedance(TwoPort(0.0, 0.0, 50, 50), Fixture::Reflection)[0].z,
              Complex(50));
    EXPECT_EQ(touchstone::CoilImpedance(TwoPort(0.0, 1.0, 50, 50), Fixture::Series)[0].z,
              Complex(0));
    EXPECT_NEAR(
        std::abs(touchstone::CoilImpedance(TwoPort(0.0, 0.5, 50, 50), Fixture::Shunt)[0].z - 25.0),
        0, 1e-12);
}

TEST(CoilImpedance, RefusesWhatNoCoilGives) {
    Network one;
    one.ports = 1;
    one.reference = {50};
    one.points = {{1e6, {Complex(1)}}};  // an open: Z infinite
    EXPECT_THROW(touchstone::CoilImpedance(one, Fixture::Reflection), touchstone::MeasurementError);
    EXPECT_THROW(touchstone::CoilImpedance(one, Fixture::Series), touchstone::MeasurementError);
    EXPECT_THROW(touchstone::CoilImpedance(TwoPort(0.0, 0.0, 50, 50), Fixture::Series),
                 touchstone::MeasurementError);
    EXPECT_EQ(touchstone::DefaultFixture(one), Fixture::Reflection);
}

// L in series with R, C across both, at frequencies from f0 / ratio to
// f0 * ratio in steps of equal ratio.
std::vector<ImpedancePoint> Tank(double l, double c, double r, double from, double to, int n) {
    std::vector<ImpedancePoint> points;
    for (int i = 0; i < n; ++i) {
        const double f = from * std::pow(to / from, i / (n - 1.0));
        const double w = 2 * kPi * f;
        const Complex series(r, w * l);
        points.push_back({f, series / (1.0 + Complex(0, w * c) * series)});
    }
    return points;
}

TEST(CoilFigures, ResonanceOfALossyTank) {
    // Im Y = w C - w L / (R^2 + w^2 L^2) = 0 at w^2 = 1 / (L C) - R^2 / L^2.
    const double l = 1.2e-6, c = 2.5e-12;
    for (const double r : {0.0, 1.0, 20.0}) {
        const double expected = std::sqrt(1 / (l * c) - r * r / (l * l)) / (2 * kPi);
        // 13 % steps: too few points near it for the fit, B interpolated
        // linearly; 1.3 % steps: the fit of B f.
        for (const auto& [n, tolerance] : {std::pair{31, 3e-3}, std::pair{301, 1e-4}}) {
            const auto points = Tank(l, c, r, expected / 20, expected * 2, n);
            const auto f = touchstone::FirstParallelResonance(points);
            ASSERT_TRUE(f) << r;
            EXPECT_NEAR(*f / expected, 1, tolerance) << "R " << r << ", " << n << " points";
        }
    }
}

TEST(CoilFigures, TheFirstTurnFromInductiveToCapacitive) {
    // L and C1 in series (resonant near 1 MHz), C2 across them: capacitive
    // below the series resonance, inductive up to the parallel one at
    // 1 / (2 pi sqrt(L C1 C2 / (C1 + C2))) = 5.13 MHz. The sweep's capacitive
    // start is no parallel resonance.
    const double l = 1e-6, c1 = 2.5e-8, c2 = 1e-9;
    const double parallel = 1 / (2 * kPi * std::sqrt(l * c1 * c2 / (c1 + c2)));
    std::vector<ImpedancePoint> points;
    for (int i = 0; i < 120; ++i) {
        const double f = 0.5e6 * std::pow(16.0, i / 119.0);
        const double w = 2 * kPi * f;
        const Complex series(0.1, w * l - 1 / (w * c1));
        points.push_back({f, series / (1.0 + Complex(0, w * c2) * series)});
    }
    ASSERT_LT(points.front().z.imag(), 0);
    const auto f = touchstone::FirstParallelResonance(points);
    ASSERT_TRUE(f);
    EXPECT_NEAR(*f / parallel, 1, 2e-3);
    EXPECT_FALSE(touchstone::FirstParallelResonance(Tank(1e-6, 1e-12, 1, 1e6, 50e6, 20)));
}

TEST(CoilFigures, InductanceWithoutTheCapacitancesRise) {
    // X / (2 pi f) = L / (1 - (f / f0)^2) rises 1 % by f0 / 10; the fit takes it off.
    const double l = 4.7e-6, c = 3e-12;
    const double f0 = 1 / (2 * kPi * std::sqrt(l * c));
    const auto points = Tank(l, c, 0.5, f0 / 40, f0 * 1.5, 200);
    const auto inductance = touchstone::LowFrequencyInductance(points, f0);
    ASSERT_TRUE(inductance);
    EXPECT_NEAR(*inductance / l, 1, 1e-5);
    EXPECT_FALSE(touchstone::LowFrequencyInductance({{1e6, Complex(1, 5)}, {2e6, Complex(1, 10)}},
                                                    std::nullopt));
}

TEST(CoilFigures, ImpedanceBetweenPoints) {
    const std::vector<ImpedancePoint> points{{1e6, {1, 10}}, {2e6, {3, 30}}, {4e6, {5, -10}}};
    EXPECT_EQ(*touchstone::ImpedanceAt(points, 1.5e6), Complex(2, 20));
    EXPECT_EQ(*touchstone::ImpedanceAt(points, 3e6), Complex(4, 10));
    EXPECT_EQ(*touchstone::ImpedanceAt(points, 4e6), Complex(5, -10));
    EXPECT_FALSE(touchstone::ImpedanceAt(points, 0.9e6));
    EXPECT_FALSE(touchstone::ImpedanceAt(points, 4.1e6));
}

TEST(CircuitFit, RecoversTheCircuitFromAStartOff) {
    const touchstone::EquivalentCircuit truth{2.2e-6, 1.8e-12, 0.2, 3e-5, 0, 0};
    std::vector<ImpedancePoint> points;
    for (int i = 0; i < 150; ++i) {
        const double f = 1e6 * std::pow(1.03, i);
        points.push_back({f, touchstone::CircuitImpedance(truth, f)});
    }
    const double f0 = truth.Resonance();
    const auto fit = touchstone::FitEquivalentCircuit(points, truth.inductance * 1.05, f0 * 0.98);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->inductance / truth.inductance, 1, 1e-7);
    EXPECT_NEAR(fit->capacitance / truth.capacitance, 1, 1e-7);
    EXPECT_NEAR(fit->r0 / truth.r0, 1, 1e-5);
    EXPECT_NEAR(fit->k / truth.k, 1, 1e-5);
    EXPECT_LT(fit->rmsError, 1e-9);
    // The points up to 1.25 f0 only.
    int below = 0;
    for (const ImpedancePoint& p : points) below += p.frequency <= 1.25 * f0;
    EXPECT_EQ(fit->points, below);
    // The circuit's impedance: at f0 (R small) nearly L / (R C), real.
    const Complex z = touchstone::CircuitImpedance(truth, f0);
    const double r = truth.r0 + truth.k * std::sqrt(f0);
    EXPECT_NEAR(z.real() / (truth.inductance / (r * truth.capacitance)), 1, 1e-3);
}

}  // namespace
