#include "physics/round_wire_correction.h"

#include <algorithm>
#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <cmath>
#include <numbers>

#include "numeric/logarithm.h"
#include "physics/current_sheet.h"

namespace physics {

double SelfTermKs(double pitch, double d, double fi) {
    return 1.5 - fi / 4 - Logarithm(2 * pitch / d);
}

double MutualTermKm(double N) {
    if (N <= 1) return 0;
    const double n2 = N * N;
    const double n3 = n2 * N;
    const double n5 = n3 * n2;
    const double n7 = n5 * n2;
    const double n9 = n7 * n2;
    return Logarithm(2 * std::numbers::pi) - 1.5 - Logarithm(N) / (6 * N) - 0.33084236 / N -
           1 / (120 * n3) + 1 / (504 * n5) - 0.0011923 / n7 + 0.0005068 / n9;
}

namespace {

// The complete integrals in double throughout (as current_sheet.cpp does).
using InDouble = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

// The exact ring sum's k_m less Knight's series, for n whole turns at the
// pitch p (in units of D), given the ring mutuals' running sums.
double RingKmExcess(int n, double p, double S) {
    const double a = 0.5;
    const double exact = std::numbers::pi * a * NagaokaCoefficient(n * p, 1.0) / p - S / n -
                         Logarithm(8 * a / p) + 0.5;
    return exact - MutualTermKm(n);
}

}  // namespace

double PitchCorrectionKm(double N, double pitch_over_diameter) {
    // Below p/D = 1e-4 the correction is under 1e-5 (it vanishes with the
    // pitch), and near p/D = 1e-8 the modulus of the nearest rings rounds to 1.
    constexpr double kSmallestPitch = 1e-4;
    if (N < 1 || pitch_over_diameter < kSmallestPitch) return 0;
    constexpr int kLastTurns = 32;
    const double p = pitch_over_diameter;
    const int low = static_cast<int>(std::min(std::floor(N), static_cast<double>(kLastTurns)));
    const int high = std::min(low + 1, kLastTurns);
    // M(j p)/(mu0 a) for j = 1 .. high - 1, a = 1/2; S(n) = 2 sum (n - j) M_j.
    double s_low = 0;
    double s_high = 0;
    for (int j = 1; j < high; ++j) {
        const double sep = j * p;
        const double k = 1 / std::sqrt(1 + sep * sep);
        const double K = boost::math::ellint_1(k, InDouble());
        const double E = boost::math::ellint_2(k, InDouble());
        const double m = (2 / k - k) * K - 2 / k * E;
        if (j < low) s_low += 2 * (low - j) * m;
        s_high += 2 * (high - j) * m;
    }
    const double at_low = RingKmExcess(low, p, s_low);
    if (N >= kLastTurns) return at_low * std::sqrt(kLastTurns / N);
    const double at_high = RingKmExcess(high, p, s_high);
    return at_low + (N - low) * (at_high - at_low);
}

}  // namespace physics
