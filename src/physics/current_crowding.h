#pragma once

namespace physics {

// The current crowding of round wire in a winding: with the skin effect
// complete the current of each turn gathers on the side that the coil's own
// field and the neighbouring turns leave free (mostly the inside of the
// winding), and the inductance falls by mu0 N (D/2) k_c below Rosa's
// uniform-current value. k_c with the skin effect complete is read from a
// table computed by the exact ring-filament solution
// (tests/physics/reference/helix_reference.py grid: N coaxial rings of round
// wire, each cross-section in graded filaments, Maxwell's mutual inductances,
// solved at d/delta = 60) at N = 3 and 10 turns, d/p 0.25 to 0.95 and d/D
// 0.02 to 0.45: piecewise linear in d/p and d/D, linear in 1/N through 0 at
// one turn (and below) and the two turn counts, the 10-turn value above 10
// turns, clamped at the table's edges in d/D and at d/p 0.95, and as
// (d/p)^2 below d/p 0.25. Below complete skin effect k_c is scaled by the
// wire's reactive response to a transverse field (TransverseFieldResponse).
double CrowdingTermKc(double N, double wire_over_pitch, double wire_over_diameter);

}  // namespace physics
