#include "physics/axial_current.h"

#include <cmath>
#include <numbers>

#include "numeric/logarithm.h"
#include "numeric/sine.h"
#include "physics/gauss_legendre.h"
#include "physics/physical_constants.h"

namespace physics {

double AxialSheetInductanceNh(double L_mm, double D_mm) {
    const double l = L_mm * 1e-3;
    const double a = D_mm / 2 * 1e-3;
    // (2/pi) int_0^(pi/2) [l ln(l + sqrt(l^2 + s^2)) - sqrt(l^2 + s^2) + s] dt, s = 2a sin t.
    const double half = std::numbers::pi / 4;
    double sum = 0;
    for (std::size_t i = 0; i < kGaussNodes16.size(); ++i) {
        for (const double sign : {-1.0, 1.0}) {
            const double s = 2 * a * Sine(half * (1 + sign * kGaussNodes16[i]));
            const double root = std::sqrt(l * l + s * s);
            sum += kGaussWeights16[i] * (l * Logarithm(l + root) - root + s);
        }
    }
    const double mean = sum * half * 2 / std::numbers::pi;
    return kMu0 / (2 * std::numbers::pi) * (mean - l * Logarithm(a)) * 1e9;
}

}  // namespace physics
