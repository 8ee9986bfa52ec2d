#include "physics/current_sheet.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/ellint_1.hpp>
#include <boost/math/special_functions/ellint_2.hpp>
#include <cmath>
#include <numbers>

#include "physics/physical_constants.h"

namespace physics {

namespace {

// The complete integrals in double throughout: by default Boost works in
// long double, which is 80 bits natively and 128 bits in WebAssembly. In
// double, K and E take the arithmetic-geometric mean (square roots and the
// four operations), the same to the last bit everywhere.
using InDouble = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

}  // namespace

double NagaokaCoefficient(double L, double D) {
    const double sum = D * D + L * L;
    const double m = D * D / sum;
    const double k = std::sqrt(m);
    const double kp = L / std::sqrt(sum);
    const double K = boost::math::ellint_1(k, InDouble());
    const double E = boost::math::ellint_2(k, InDouble());
    return 4 / (3 * std::numbers::pi * kp) * ((kp * kp / m) * (K - E) + E - k);
}

double CurrentSheetInductanceNh(double L_mm, double D_mm, double N) {
    const double a = D_mm / 2 * 1e-3;
    return kMu0 * std::numbers::pi * a * a * N * N / (L_mm * 1e-3) *
           NagaokaCoefficient(L_mm, D_mm) * 1e9;
}

}  // namespace physics
