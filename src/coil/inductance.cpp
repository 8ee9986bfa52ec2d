#include <cmath>

#include "coil/coil_formulas.h"
#include "numeric/coil_math.h"

double Inductance(float L, float D, float N) {
    // D squared is kept in single precision; the shown digits depend on it.
    const float D2 = D * D;
    const double h = std::sqrt(static_cast<double>(L) * L + D2);
    const double k = D / h;

    CCoilMath math;
    const double K = math.EllipticF(k, 1.57079632);
    const double E = math.EllipticE(k, 1.57079632);

    const double B = (K - E) * L * h / D2 + (E * h - D) / L;
    return static_cast<double>(N) * N * D * D * B * 12.56637056 / (static_cast<double>(L) * 30);
}
