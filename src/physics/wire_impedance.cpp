#include "physics/wire_impedance.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "physics/complex_arithmetic.h"
#include "physics/kelvin_functions.h"
#include "physics/physical_constants.h"

namespace physics {

namespace {

// Below this x the series Z/R_dc = 1 + i x^2/8 + x^4/192 - i x^6/3072 ...
// (from the power series of I0 and I1) is used directly: I0/I1 loses all
// digits to 2/z at x -> 0. Four terms leave an error below 1e-17 here.
constexpr double kSmallX = 1e-3;

// The ratio at x = sqrt(2) r / delta with r the wire radius.
double SkinArgument(double d_mm, double f_mhz, double resistivity) {
    return std::numbers::sqrt2 * (d_mm / 2) / SkinDepthMm(f_mhz, resistivity);
}

}  // namespace

double SkinDepthMm(double f_mhz, double resistivity) {
    if (f_mhz <= 0) return std::numeric_limits<double>::infinity();
    return std::sqrt(resistivity / (std::numbers::pi * f_mhz * 1e6 * kMu0)) * 1e3;
}

std::complex<double> WireImpedanceRatio(double d_mm, double f_mhz, double resistivity) {
    const double x = SkinArgument(d_mm, f_mhz, resistivity);
    if (x < kSmallX) {
        const double x2 = x * x;
        const double x4 = x2 * x2;
        return {1 + x4 / 192, x2 / 8 - x4 * x2 / 3072};
    }
    const std::complex<double> z = x * complex_arithmetic::kEighthTurn;
    return complex_arithmetic::Multiply(z / 2.0, KelvinRatio(x));
}

double InternalInductanceFactor(double d_mm, double f_mhz, double resistivity) {
    const double x = SkinArgument(d_mm, f_mhz, resistivity);
    if (x < kSmallX) return 1 - x * x * x * x / 384;
    return WireImpedanceRatio(d_mm, f_mhz, resistivity).imag() * 8 / (x * x);
}

TransverseResponse TransverseFieldResponse(double d_mm, double f_mhz, double resistivity) {
    const double x = SkinArgument(d_mm, f_mhz, resistivity);
    // Below this x the leading terms of the power series: the exact forms lose
    // their digits to cancellation (1/4 - x^4/64 ... in the loss's bracket).
    constexpr double kSeriesX = 0.05;
    const double x4 = x * x * x * x;
    if (x < kSeriesX) return {x4 / 32, x4 / 48};
    using namespace complex_arithmetic;
    const Complex z = x * kEighthTurn;
    const Complex rho = Divide(Complex{1, 0}, KelvinRatio(x));
    const Complex rest = std::conj(Complex{1, 0} - Divide(rho, z));
    const Complex bracket = Divide(Multiply(Complex{0, 1}, Multiply(rho, rest)), z);
    const double reactive = 1 - Divide(2.0 * rho, z).real();
    return {x * x / 2 * bracket.real(), reactive};
}

}  // namespace physics
