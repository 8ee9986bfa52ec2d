#include <cmath>

#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"
#include "coil/q_table.h"

namespace {

// Q per millimetre of diameter and per √MHz, for the coefficient Qc.
constexpr double kQScale = 7.5;

// The last shape node before the distant one, and the distant one
// (QShapeNodes[6] and [7]).
constexpr double kLastNearShape = 8.0;
constexpr double kFarShape = 100.0;

double QCoefficient(double x, double y) {
    return theCoilMath.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount,
                                     kQShapeCount, x, y);
}

}  // namespace

// The unloaded Q of a single-layer coil of copper wire, Q = Qc·√f·D·7.5,
// with an empirical coefficient Qc over the wire-to-pitch ratio x = d·N/L
// and the length-to-diameter ratio y = L/D (q_table.cpp). The table
// summarises Medhurst's model of the high-frequency resistance of such
// coils: the skin-effect resistance of the wire raised by the proximity of
// the neighbouring turns, a factor that he gives over the wire-to-pitch
// ratio and the coil's shape.
// R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
// solenoids", Wireless Engineer, vol. 24, pp. 35–43 (February 1947) and
// pp. 80–92 (March 1947).
//
// L: winding length (mm); D: coil diameter (mm); d: wire diameter (mm);
// N: turns; f: working frequency (MHz). Q has no unit. The table spans
// 0.1 ≤ x ≤ 1 and 0.2 ≤ y ≤ 100; the caller keeps x and y at or above the
// lower limits.
double UnloadedQ(float L, float D, float d, float N, float f) {
    const double y = static_cast<double>(L) / D;
    const double x = static_cast<double>(d) * N / L;

    // Beyond L/D = 8 the polynomial along y runs through the distant node
    // 100 and overshoots the table by orders of magnitude (Q in the
    // thousands for ordinary long coils). Blend the two end columns
    // linearly instead, and hold the last one beyond it.
    double Qc;
    if (y <= kLastNearShape) {
        Qc = QCoefficient(x, y);
    } else if (y >= kFarShape) {
        Qc = QCoefficient(x, kFarShape);
    } else {
        const double QcNear = QCoefficient(x, kLastNearShape);
        const double QcFar = QCoefficient(x, kFarShape);
        const double w = (y - kLastNearShape) / (kFarShape - kLastNearShape);
        Qc = QcNear + w * (QcFar - QcNear);
    }
    return Qc * std::sqrt(static_cast<double>(f)) * D * kQScale;
}
