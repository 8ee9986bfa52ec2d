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

void CalculateCoil(const CoilInputs& in, CoilOutcome& out) {
    out.turnsFit = false;
    out.aboveResonance = false;
    out.values = CoilValues{};
    if (!TurnsFit(in.L, in.N, in.d)) {
        out.results.inductance.clear();
        out.results.capacitance.clear();
        out.results.q.clear();
        out.results.resonance.clear();
        return;
    }
    out.turnsFit = true;

    const double ind = Inductance(in.L, in.D, in.N);
    FormatNumberInto(ind, out.results.inductance);
    out.values.inductance = ind;

    const double r = static_cast<double>(in.L) / in.D;
    const bool capacitanceInRange = kMinRatioCapacitance <= r && r <= kMaxRatioCapacitance;
    double cap = 0;
    if (capacitanceInRange) {
        cap = SelfCapacitance(in.L, in.D);
        FormatNumberInto(cap, out.results.capacitance);
        out.values.capacitance = cap;
    } else {
        out.results.capacitance = kNotComputed;
    }

    if (r >= kMinRatioQ && static_cast<double>(in.d) * in.N / in.L >= kMinPitchRatioQ) {
        const double q = UnloadedQ(in.L, in.D, in.d, in.N, in.f);
        FormatNumberInto(q, out.results.q);
        out.values.q = q;
    } else {
        out.results.q = kNotComputed;
    }

    if (capacitanceInRange) {
        const double srf = SelfResonance(ind, cap);
        FormatNumberInto(srf, out.results.resonance);
        out.values.resonance = srf;
        out.aboveResonance = in.f > srf;
    } else {
        out.results.resonance = kNotComputed;
    }
}

CoilOutcome CalculateCoil(const CoilInputs& in) {
    CoilOutcome out;
    CalculateCoil(in, out);
    return out;
}
