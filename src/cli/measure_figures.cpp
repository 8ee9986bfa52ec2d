#include "cli/measure_figures.h"

#include <numbers>

#include "touchstone/coil_measurement.h"

MeasuredFigures MeasureCoil(const std::vector<touchstone::ImpedancePoint>& points,
                            std::optional<double> f) {
    MeasuredFigures m;
    const std::optional<double> resonance = touchstone::FirstParallelResonance(points);
    const std::optional<double> inductance = touchstone::LowFrequencyInductance(points, resonance);
    if (resonance) m.resonance = *resonance / 1e6;
    if (inductance) m.inductance = *inductance * 1e9;
    if (f) {
        if (const auto z = touchstone::ImpedanceAt(points, *f * 1e6)) {
            m.resistance = z->real();
            m.q = z->imag() / z->real();
            m.apparentInductance = z->imag() / (2 * std::numbers::pi * *f * 1e6) * 1e9;
        }
    }
    if (resonance && inductance) {
        m.circuit = touchstone::FitEquivalentCircuit(points, *inductance, *resonance);
    }
    return m;
}
