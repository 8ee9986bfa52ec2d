#pragma once

#include <optional>
#include <vector>

#include "touchstone/coil_impedance.h"

namespace touchstone {

// The equivalent circuit of a coil: L in series with R(f) = R0 + k sqrt(f),
// the wire's resistance growing as the skin effect makes it, and C across
// both.
struct EquivalentCircuit {
    double inductance;   // H
    double capacitance;  // F
    double r0;           // ohm
    double k;            // ohm per sqrt(Hz)
    double rmsError;     // the rms of |Z_fit - Z| / |Z| over the points fitted
    int points;          // the points fitted

    double Resonance() const;  // Hz, 1 / (2 pi sqrt(L C))
};

std::complex<double> CircuitImpedance(const EquivalentCircuit& circuit, double frequency);

// The circuit fitted by nonlinear least squares (GSL's trust-region
// Levenberg-Marquardt) to the points up to 1.25 times the resonance, the
// residuals relative to |Z| so that every point counts alike; it starts from
// the low-frequency inductance and the capacitance that resonates with it at
// the resonance. None when the fit does not converge or lacks points.
std::optional<EquivalentCircuit> FitEquivalentCircuit(const std::vector<ImpedancePoint>& points,
                                                      double inductance, double resonance);

}  // namespace touchstone
