#pragma once

namespace physics {

// Nagaoka's coefficient K of a current sheet of length L and diameter D (any
// units, L > 0, D > 0), from complete elliptic integrals of modulus
// k = D / sqrt(D^2 + L^2), k' = sqrt(1 - k^2):
//   K = 4 / (3 pi k') * ((k'^2 / k^2) (K(k) - E(k)) + E(k) - k)
// (H. Nagaoka, "The inductance coefficients of solenoids", J. Coll. Sci.
// Tokyo 27, 1909, art. 6; F. W. Grover, Inductance Calculations, 1946,
// ch. 13, eq. 118). Exact for a uniform current sheet of any shape.
double NagaokaCoefficient(double L, double D);

// Inductance of the current sheet, nH, for L and D in mm:
//   L_s = mu0 pi (D/2)^2 N^2 / L * K.
double CurrentSheetInductanceNh(double L_mm, double D_mm, double N);

}  // namespace physics
