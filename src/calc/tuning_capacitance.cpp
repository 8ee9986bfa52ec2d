#include "calc/tuning_capacitance.h"

#include <cmath>

#include "coil/coil_constants.h"

double TuningCapacitance(double Lnh, double Cpf, double fMHz) {
    // f = 100000 / (2π·sqrt(10·L·C)) solved for C.
    const double w = fMHz * kResonanceTwoPi;
    const double total = 1e9 / (w * w * Lnh);
    return total - Cpf;
}

std::optional<double> TuningCapacitanceOf(const CoilOutcome& outcome, float f) {
    if (!outcome.turnsFit || f == 0 || !outcome.values.capacitance) return std::nullopt;
    const double c = TuningCapacitance(outcome.values.inductance, *outcome.values.capacitance, f);
    if (!(c > 0) || !std::isfinite(c)) return std::nullopt;
    return c;
}
