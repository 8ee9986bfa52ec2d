#include <cmath>

#include "coil/coil_constants.h"
#include "coil/coil_formulas.h"
#include "numeric/coil_math.h"

namespace {

// μ0/3 with lengths in mm and the result in nH is 4π/30:
// μ0 = 4π·10⁻⁷ H/m = (4π/10) nH/mm, and the formula divides it by 3.
constexpr double kInductanceDivisor = 30;

}  // namespace

// The inductance of a single-layer coil taken as a uniform current sheet
// (Lorenz's ideal solenoid with Nagaoka's end correction):
//   Ls = μ0·N²·(π·D²/4)/L · K_N,
//   K_N = 4/(3π·k') · ((k'²/k²)·(K(k) − E(k)) + E(k) − k),
// with the complete elliptic integrals K and E of the modulus
// k = D/√(L² + D²), and k' = L/√(L² + D²).
// H. Nagaoka, "The inductance coefficients of solenoids", Journal of the
// College of Science, Imperial University of Tokyo, vol. 27, art. 6 (1909).
// With h = √(L² + D²), K_N = 4·B/(3π) for the B below, and Ls = μ0·N²·D²·B/(3·L).
//
// L: winding length (mm); D: coil diameter (mm); N: turns. Result in nH.
// A current sheet: the wire diameter and the frequency play no part. The
// formula holds for every L/D; the elliptic integrals' truncated
// refinement makes the result erratic below L/D = 0.001.
double Inductance(float L, float D, float N) {
    // D squared is kept in single precision; the shown digits depend on it.
    const float D2 = D * D;
    const double h = std::sqrt(static_cast<double>(L) * L + D2);
    const double k = D / h;

    CCoilMath math;
    double K, E;
    math.EllipticFE(k, kCompleteAmplitude, K, E);

    const double B = (K - E) * L * h / D2 + (E * h - D) / L;
    return static_cast<double>(N) * N * D * D * B * kInductanceFourPi /
           (static_cast<double>(L) * kInductanceDivisor);
}
