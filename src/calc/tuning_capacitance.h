#pragma once

#include <optional>

#include "calc/coil_calculation.h"

// The capacitance in pF that, added to the coil's own Cpf, resonates Lnh (nH)
// at fMHz; the inverse of SelfResonance, with its 2π, so it is 0 at that
// frequency and negative above it.
double TuningCapacitance(double Lnh, double Cpf, double fMHz);

// The tuning capacitance of a computed coil at its working frequency, absent
// where f is 0, the self-capacitance is not computed, or none would tune it.
std::optional<double> TuningCapacitanceOf(const CoilOutcome& outcome, float f);
