#include <cmath>

#include "coil/coil_formulas.h"
#include "coil/q_table.h"
#include "numeric/table_2d.h"

namespace {

// Q per millimetre of diameter and per √MHz, for the coefficient Qc.
constexpr double kQScale = 7.5;

// CCoilMath::Interpolate2D over the table, bit for bit.
double QCoefficient(double x, double y) {
    static const Table2D table(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount, kQShapeCount);
    return table.At(x, y);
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

    // From L/D = 2 on, the polynomial along y runs through distant nodes and
    // swings far outside the table (at close winding it reads 1.005 at
    // L/D 3.5 and 0.197 at 6.5, where the neighbouring columns hold 0.63 to
    // 0.93). There the table is read linearly between its columns at 2, 4, 8
    // and 100, and held beyond the last one. A NaN falls through to the last
    // segment and stays NaN.
    constexpr int kFirstLinear = 4;  // the column L/D = 2
    constexpr int kLast = kQShapeCount - 1;
    double Qc;
    if (y < QShapeNodes[kFirstLinear]) {
        Qc = QCoefficient(x, y);
    } else if (y >= QShapeNodes[kLast]) {
        Qc = QCoefficient(x, QShapeNodes[kLast]);
    } else {
        int i = kFirstLinear;
        while (i + 1 < kLast && y >= QShapeNodes[i + 1]) ++i;
        const double a = QShapeNodes[i];
        const double b = QShapeNodes[i + 1];
        const double Qa = QCoefficient(x, a);
        const double Qb = QCoefficient(x, b);
        const double w = (y - a) / (b - a);
        Qc = Qa + w * (Qb - Qa);
    }
    return Qc * std::sqrt(static_cast<double>(f)) * D * kQScale;
}
