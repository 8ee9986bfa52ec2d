#include "calc/coil_calculation.h"

#include "calc/number_text.h"
#include "coil/coil_formulas.h"

namespace {

// Proportions for which the coefficient tables hold.
constexpr double kMinRatioCapacitance = 0.1;
constexpr double kMaxRatioCapacitance = 50;
constexpr double kMinRatioQ = 0.2;
constexpr double kMinPitchRatioQ = 0.1;

}  // namespace

bool TurnsFit(float L, float N, float d) {
    // The product of two floats is exact in double; rounding it to float
    // would let a coil that is a hair too long pass.
    return !(L < static_cast<double>(N) * d);
}

CoilOutcome CalculateCoil(const CoilInputs& in) {
    CoilOutcome out;
    if (!TurnsFit(in.L, in.N, in.d)) return out;
    out.turnsFit = true;

    const double ind = Inductance(in.L, in.D, in.N);
    out.results.inductance = FormatNumber(ind);
    out.values.inductance = ind;

    const double r = static_cast<double>(in.L) / in.D;
    const bool capacitanceInRange = kMinRatioCapacitance <= r && r <= kMaxRatioCapacitance;
    double cap = 0;
    if (capacitanceInRange) {
        cap = SelfCapacitance(in.L, in.D);
        out.results.capacitance = FormatNumber(cap);
        out.values.capacitance = cap;
    } else {
        out.results.capacitance = kNotComputed;
    }

    if (r >= kMinRatioQ && static_cast<double>(in.d) * in.N / in.L >= kMinPitchRatioQ) {
        const double q = UnloadedQ(in.L, in.D, in.d, in.N, in.f);
        out.results.q = FormatNumber(q);
        out.values.q = q;
    } else {
        out.results.q = kNotComputed;
    }

    if (capacitanceInRange) {
        const double srf = SelfResonance(ind, cap);
        out.results.resonance = FormatNumber(srf);
        out.values.resonance = srf;
        out.aboveResonance = in.f > srf;
    } else {
        out.results.resonance = kNotComputed;
    }
    return out;
}
