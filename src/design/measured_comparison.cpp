#include "design/measured_comparison.h"

MeasuredComparison CompareWithModels(const std::optional<CoilValues>& classic,
                                     const std::optional<physics::PhysicalResult>& physical) {
    MeasuredComparison c;
    if (classic) {
        c.resonance.classic = classic->resonance;
        c.inductance.classic = classic->inductance;
        c.capacitance.classic = classic->capacitance;
        c.q.classic = classic->q;
    }
    if (physical) {
        c.resonance.physical = physical->resonance;
        c.inductance.physical = physical->inductance;
        c.capacitance.physical = physical->capacitance;
        c.q.physical = physical->effective_q;
        c.resistance.physical = physical->resistance;
        c.apparentInductance.physical = physical->effective_inductance;
    }
    return c;
}

std::optional<double> DifferencePercent(std::optional<double> model,
                                        std::optional<double> measured) {
    if (!model || !measured || *measured == 0) return std::nullopt;
    return (*model / *measured - 1) * 100;
}
