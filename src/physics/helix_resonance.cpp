#include "physics/helix_resonance.h"

#include <cmath>

#include "physics/physical_constants.h"

namespace physics {

double HelixQuarterWaveResonanceMhz(double L_mm, double D_mm, double N) {
    // With t = sqrt(f) (f in Hz) the condition f^2 (1 + A sqrt(f)) = F^2,
    // F = c / (4 L), A = 20 (D/p)^2.5 sqrt(D/c), is A t^5 + t^4 - F^2 = 0:
    // increasing and convex for t > 0, so Newton's method from the
    // velocity factor 1 (t = sqrt(F), above the root) falls monotonically
    // onto it.
    const double pitch = L_mm / N;
    const double F = kLightSpeed / (4 * L_mm * 1e-3);
    const double ratio = D_mm / pitch;  // (D/p)^2.5 without the C library's pow
    const double A = 20 * (ratio * ratio * std::sqrt(ratio)) * std::sqrt(D_mm * 1e-3 / kLightSpeed);
    const double F2 = F * F;
    double t = std::sqrt(F);
    for (int i = 0; i < 100; ++i) {
        const double t3 = t * t * t;
        const double g = (A * t + 1) * t3 * t - F2;
        const double slope = (5 * A * t + 4) * t3;
        const double step = g / slope;
        t -= step;
        if (step <= 1e-15 * t) break;
    }
    return t * t / 1e6;
}

}  // namespace physics
