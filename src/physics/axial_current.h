#pragma once

namespace physics {

// Self-inductance, nH, of the helix's axial current spread evenly over the
// winding's cylinder (length L, diameter D in mm, L > 0, D > 0): the current
// I that each turn carries one pitch along the axis. It adds to the current
// sheet's circumferential inductance (the two currents are at right angles,
// so they have no mutual inductance). From Neumann's formula with the mutual
// inductance of two parallel filaments of length l at distance s
// (F. W. Grover, Inductance Calculations, 1946, ch. 3, eq. 1),
//   M(s) = mu0/(2 pi) (l asinh(l/s) - sqrt(l^2 + s^2) + s),
// averaged over the chords s = D sin(t) of the cylinder's circle, t in 0..pi/2.
// The logarithm's mean over the chords is ln(D/2) exactly; the rest is smooth
// and taken by 16-point Gauss-Legendre quadrature (gauss_legendre.h).
double AxialSheetInductanceNh(double L_mm, double D_mm);

}  // namespace physics
