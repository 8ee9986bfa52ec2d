#include "physics/self_capacitance.h"

#include <cmath>
#include <numbers>

#include "physics/physical_constants.h"

namespace physics {

double KnightSelfCapacitancePf(double L_mm, double D_mm, double N, double former_permittivity,
                               double outer_permittivity) {
    const double r = D_mm / L_mm;
    const double kc = 0.717439 * r + 0.933048 * r * std::sqrt(r) + 0.106 * r * r;
    const double sheath = 4 * kEps0 * outer_permittivity * (L_mm * 1e-3) / std::numbers::pi *
                          (1 + kc * (1 + former_permittivity / outer_permittivity) / 2);
    const double turn = std::numbers::pi * D_mm;
    const double pitch = L_mm / N;
    const double cos2 = turn * turn / (turn * turn + pitch * pitch);
    return sheath / cos2 * 1e12;
}

}  // namespace physics
