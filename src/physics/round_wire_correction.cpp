#include "physics/round_wire_correction.h"

#include <numbers>

#include "numeric/logarithm.h"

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

}  // namespace physics
