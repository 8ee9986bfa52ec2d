#include "physics/helix_impedance.h"

#include <cmath>
#include <numbers>

#include "physics/complex_arithmetic.h"

namespace physics {

namespace {

// arctan z for |z| <= 1: atan z = 2 atan(z / (1 + sqrt(1 + z^2))) three
// times brings |z| below tan(pi/32) < 0.0985, where the series
// z - z^3/3 + z^5/5 - ... to z^25 leaves less than 1e-25.
double ArctanSmall(double z) {
    for (int i = 0; i < 3; ++i) z = z / (1 + std::sqrt(1 + z * z));
    const double z2 = z * z;
    double sum = 0;
    for (int k = 12; k >= 0; --k) sum = 1.0 / (2 * k + 1) - z2 * sum;
    return 8 * z * sum;
}

}  // namespace

double Argument(double x, double y) {
    constexpr double pi = std::numbers::pi;
    if (x == 0 && y == 0) return 0;
    double angle;
    if (std::fabs(y) <= std::fabs(x)) {
        angle = ArctanSmall(y / x);
        if (x < 0) angle += y >= 0 ? pi : -pi;
    } else {
        angle = (y > 0 ? pi / 2 : -pi / 2) - ArctanSmall(x / y);
    }
    return angle;
}

CoilImpedance ImpedanceParts(std::complex<double> z, double f_mhz) {
    const double w = 2 * std::numbers::pi * f_mhz * 1e6;
    return {complex_arithmetic::Magnitude(z), Argument(z.real(), z.imag()) * 180 / std::numbers::pi,
            z.real(), z.imag(), z.imag() / w * 1e9};
}

}  // namespace physics
