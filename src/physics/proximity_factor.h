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

// The largest finite L/D of the table.
inline constexpr double kMedhurstLastShape = 10.0;

}  // namespace physics
