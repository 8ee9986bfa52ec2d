#include "physics/helix_resonance.h"

#include <boost/math/special_functions/bessel.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "physics/physical_constants.h"

namespace physics {

namespace {

// u^2 I0(u) K0(u) / (I1(u) K1(u)), the sheath helix's left-hand side.
double SheathLeft(double u) {
    using boost::math::cyl_bessel_i;
    using boost::math::cyl_bessel_k;
    return u * u * cyl_bessel_i(0, u) * cyl_bessel_k(0, u) /
           (cyl_bessel_i(1, u) * cyl_bessel_k(1, u));
}

}  // namespace

double SheathHelixResonanceMhz(double L_mm, double D_mm, double N) {
    const double a = D_mm / 2 * 1e-3;
    const double cot = std::numbers::pi * D_mm * N / L_mm;
    const double cot2 = cot * cot;
    // beta a at the quarter wave; u = g a lies in (0, beta a).
    const double B = std::numbers::pi / 2 * a / (L_mm * 1e-3);
    const double B2 = B * B;
    auto residual = [&](double u) { return SheathLeft(u) - (B2 - u * u) * cot2; };
    std::uintmax_t iterations = 100;
    const double start = B * 1e-12;
    const auto [lo, hi] = boost::math::tools::toms748_solve(
        residual, start, B, residual(start), residual(B),
        boost::math::tools::eps_tolerance<double>(52), iterations);
    const double u = (lo + hi) / 2;
    const double ka = std::sqrt(B2 - u * u);
    return ka / a * kLightSpeed / (2 * std::numbers::pi) / 1e6;
}

}  // namespace physics
