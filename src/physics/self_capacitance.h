#pragma once

namespace physics {

// Self-capacitance (pF) of a single-layer solenoid, L and D in mm (D to the
// wire centres), N turns, the former's relative permittivity eps_i inside the
// winding (1 for air) and eps_x outside (1 for air):
//   C = 4 eps0 eps_x L / pi * (1 + k_c (1 + eps_i/eps_x) / 2) / cos^2 psi,
//   k_c = 0.717439 (D/L) + 0.933048 (D/L)^1.5 + 0.106 (D/L)^2,
// psi the pitch angle, tan psi = p / (pi D)
// (D. W. Knight, "The self-resonance and self-capacitance of solenoid
// coils: applicable theory, models and calculation methods", 2016, sec. 3,
// eqs. for C_L and k_c). With eps_i = 2.56 (polystyrene) it reproduces
// Medhurst's table of coils on polystyrene rods (L/D 0.1 to 50) within 2 %
// rms. It is the capacitance of the isolated coil, the one that sets its
// half-wave (floating) resonance.
double KnightSelfCapacitancePf(double L_mm, double D_mm, double N, double former_permittivity,
                               double outer_permittivity = 1.0);

}  // namespace physics
