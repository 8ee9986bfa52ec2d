#include <cmath>

#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"
#include "coil/q_table.h"

namespace {

double QCoefficient(double x, double y) {
    return theCoilMath.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount,
                                     kQShapeCount, x, y);
}

}  // namespace

double UnloadedQ(float L, float D, float d, float N, float f) {
    const double y = static_cast<double>(L) / D;
    const double x = static_cast<double>(d) * N / L;

    // Beyond L/D = 8 the polynomial along y runs through the distant node
    // 100 and overshoots the table by orders of magnitude (Q in the
    // thousands for ordinary long coils). Blend the two end columns
    // linearly instead, and hold the last one beyond it.
    double Qc;
    if (y <= 8.0) {
        Qc = QCoefficient(x, y);
    } else if (y >= 100.0) {
        Qc = QCoefficient(x, 100.0);
    } else {
        const double Qc8 = QCoefficient(x, 8.0);
        const double Qc100 = QCoefficient(x, 100.0);
        const double w = (y - 8.0) / 92.0;
        Qc = Qc8 + w * (Qc100 - Qc8);
    }
    return Qc * std::sqrt(static_cast<double>(f)) * D * 7.5;
}
