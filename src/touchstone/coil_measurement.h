#pragma once

#include <optional>
#include <vector>

#include "touchstone/coil_impedance.h"

namespace touchstone {

// The first parallel resonance in Hz: the first frequency where the
// reactance turns from inductive to capacitive. X and the susceptance
// B = -X / |Z|^2 change sign together; B is the one interpolated linearly
// between the two points, as it runs smoothly through a parallel resonance
// while X leaps. None when the sweep shows no such turn.
std::optional<double> FirstParallelResonance(const std::vector<ImpedancePoint>& points);

// The inductance in H from the reactance at the lowest frequencies: the
// apparent inductance X / (2 pi f) of the points below a tenth of the
// resonance (at least the lowest three, at most the lowest 50) fitted by
// least squares as L + a f^2 (a coil with capacitance C across it has
// X / (2 pi f) = L / (1 - (2 pi f)^2 L C) = L + L^2 C (2 pi f)^2 + ...), so
// the self-capacitance's rise is taken off. None without three inductive
// points.
std::optional<double> LowFrequencyInductance(const std::vector<ImpedancePoint>& points,
                                             std::optional<double> resonance);

// The impedance at f (Hz), resistance and reactance each interpolated
// linearly between the two points around it; none outside the sweep.
std::optional<std::complex<double>> ImpedanceAt(const std::vector<ImpedancePoint>& points,
                                                double frequency);

}  // namespace touchstone
