#include "physics/current_sheet.h"

#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <cmath>
#include <numbers>

#include "physics/physical_constants.h"

namespace physics {

double NagaokaCoefficient(double L, double D) {
    const double m = D * D / (D * D + L * L);
    const double k = std::sqrt(m);
    const double kp = L / std::hypot(D, L);
    const double K = boost::math::ellint_1(k);
    const double E = boost::math::ellint_2(k);
    return 4 / (3 * std::numbers::pi * kp) * ((kp * kp / m) * (K - E) + E - k);
}

double CurrentSheetInductanceNh(double L_mm, double D_mm, double N) {
    const double a = D_mm / 2 * 1e-3;
    return kMu0 * std::numbers::pi * a * a * N * N / (L_mm * 1e-3) *
           NagaokaCoefficient(L_mm, D_mm) * 1e9;
}

}  // namespace physics
