#include <cmath>

#include "coil/capacitance_table.h"
#include "coil/coil_constants.h"
#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"

namespace {

// Medhurst's H is per centimetre of diameter; D arrives in millimetres.
constexpr double kCentimetresPerMillimetre = 0.1;

// Over 0.8 ≤ L/D ≤ 1 the table is flat at H = 0.46 pF/cm; its polynomial
// would dip below it. The band's coefficient in pF/mm: 0.46 × 0.1 folded
// into one number.
constexpr double kFlatBandLow = 0.8;
constexpr double kFlatBandHigh = 1.0;
constexpr double kFlatBandCoefficient = 0.046;

// f = 1/(2π·√(Ls·C)) in MHz from Ls in nH and C in pF:
// Ls·C = (10·Lnh·Cpf)·10⁻²² s², so f = 10⁵/(2π·√(10·Lnh·Cpf)) MHz.
constexpr double kResonanceUnitFactor = 10;
constexpr double kResonanceNumerator = 100000;

}  // namespace

// The self-capacitance of a single-layer coil, C = H·D (pF, D in cm), with
// Medhurst's coefficient H over the length-to-diameter ratio L/D
// (capacitance_table.cpp).
// R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
// solenoids", Wireless Engineer, vol. 24, pp. 35–43 (February 1947) and
// pp. 80–92 (March 1947).
//
// L: winding length (mm); D: coil diameter (mm). Result in pF. The table,
// and so the formula, spans 0.1 ≤ L/D ≤ 50.
double SelfCapacitance(float L, float D) {
    const double r = static_cast<double>(L) / D;
    if (r >= kFlatBandLow && r <= kFlatBandHigh) return D * kFlatBandCoefficient;
    const double H = theCoilMath.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, r);
    return H * D * kCentimetresPerMillimetre;
}

// The frequency at which the coil resonates with its own capacitance, that
// of a lossless LC circuit: f = 1/(2π·√(Ls·C)).
//
// Lnh: inductance (nH); Cpf: self-capacitance (pF). Result in MHz.
double SelfResonance(double Lnh, double Cpf) {
    const double p = Lnh * Cpf * kResonanceUnitFactor;
    const double s = std::sqrt(p) * kResonanceTwoPi;
    return kResonanceNumerator / s;
}
