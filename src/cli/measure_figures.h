#pragma once

#include <optional>
#include <string>
#include <vector>

#include "touchstone/circuit_fit.h"
#include "touchstone/coil_impedance.h"

// The figures lumivex measure gives of a coil's impedance sweep, in the
// units it writes them.
struct MeasuredFigures {
    std::optional<double> resonance;           // MHz, first parallel resonance
    std::optional<double> inductance;          // nH, from the lowest frequencies
    std::optional<double> q;                   // X / R at f
    std::optional<double> resistance;          // ohm, R at f
    std::optional<double> apparentInductance;  // nH, X / (2 pi f) at f
    std::optional<touchstone::EquivalentCircuit> circuit;
};

// f in MHz; none: no figures at f.
MeasuredFigures MeasureCoil(const std::vector<touchstone::ImpedancePoint>& points,
                            std::optional<double> f);
