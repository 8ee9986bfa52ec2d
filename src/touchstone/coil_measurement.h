#pragma once

#include <optional>
#include <vector>

#include "touchstone/coil_impedance.h"

namespace touchstone {

// The first parallel resonance in Hz: where the reactance first turns from
// inductive to capacitive. X and the susceptance B = -X / |Z|^2 change sign
// together, and B runs smoothly through a parallel resonance while X leaps:
// the first sign change of B is interpolated linearly between its two points,
// then B f = a + b f^2 (exact for L and C in parallel, as B = 2 pi f C -
// 1 / (2 pi f L)) is fitted by least squares to the points within 10 % of it
// and its root taken, again until it settles, so that noise averages out.
// None when the sweep shows no such turn.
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
