#pragma once

namespace physics {

// Medhurst's proximity factor Phi = R(coil) / R(the same wire straight, same
// frequency) of a single-layer solenoid in the fully developed skin effect
// (R. G. Medhurst, "H.F. resistance and self-capacitance of single-layer
// solenoids", Wireless Engineer 24, Feb. 1947, pp. 35-43, and Mar. 1947,
// pp. 80-92, table of Phi against d/p and L/D).
//
// Read piecewise linearly in d/p (0 to 1, clamped there) and in L/D (0 to 10);
// past L/D = 10 linearly in D/L towards the table's long-coil column.
double MedhurstProximityFactor(double length_over_diameter, double wire_over_pitch);

// The share eta(N) of Medhurst's proximity loss (Phi - 1) that a winding of N
// turns has: eta = 0.788 (1 - 1/N)^2.48 (0 up to one turn), fitted to the
// exact ring-filament solution (tests/physics/reference/helix_reference.py,
// the coils with d/delta >= 0.5 of its table; least squares in R). Medhurst's
// coils had many turns; the end turns have fewer neighbours, and the ring
// solution gives even a long coil about 0.79 of his measured proximity loss.
double ProximityShareOfTurns(double N);

// The largest finite L/D of the table.
inline constexpr double kMedhurstLastShape = 10.0;

}  // namespace physics
