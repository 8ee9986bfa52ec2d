#pragma once

namespace physics {

// Rosa's correction from a current sheet to a helix of round wire (E. B. Rosa,
// "The self and mutual inductances of linear conductors", Bull. Bureau of
// Standards 4, 1908, pp. 301-344, eq. 60 with the tables of A and B; SI form
// from D. W. Knight, "An introduction to the art of solenoid inductance
// calculation", 2016, sec. 5): L = L_s - mu0 N (D/2) (k_s + k_m), with D to
// the wire centres.

// Self-inductance term k_s = 3/2 - f_i/4 - ln(2p/d): Rosa's A at DC
// (5/4 - ln(2p/d)) with the wire's internal inductance mu0 f_i/(8 pi) per
// length, which adds mu0 N (D/2) f_i/4 to L and so enters the subtracted term
// with a minus: k_s grows, and L falls, as f_i falls from 1 at DC to 0. p the
// pitch and d the wire diameter in the same unit, d > 0.
double SelfTermKs(double pitch, double d, double fi);

// Mutual-inductance term k_m (Rosa's B, Grover's correction) by Knight's
// series in the number of turns N:
//   k_m = ln(2 pi) - 3/2 - ln N / (6N) - 0.33084236/N - 1/(120 N^3)
//         + 1/(504 N^5) - 0.0011923/N^7 + 0.0005068/N^9
// (D. W. Knight, "An introduction to the art of solenoid inductance
// calculation", 2010/2016, sec. 5.3). Within 1e-6 of Rosa's table for N >= 1;
// it is 0 for one turn and below, where there is no neighbouring turn.
double MutualTermKm(double N);

// The correction to k_m for a pitch that is not small against D: Knight's
// series (Rosa's B) takes the mutual inductance of two turns as
// mu0 (D/2) (ln(4D/s) - 2), which holds only for s << D. Against the exact
// sum over coaxial rings with Maxwell's mutual inductance
//   M(s) = mu0 (D/2) ((2/k - k) K(k) - (2/k) E(k)),  k^2 = D^2 / (D^2 + s^2)
// (J. C. Maxwell, A Treatise on Electricity and Magnetism, 1873, art. 701),
// k_m of n rings at pitch p is
//   k_m,rings = pi (D/2) K_n / p - S/n - ln(4D/p) + 1/2,
//   S = 2 sum_{j=1}^{n-1} (n - j) M(j p) / (mu0 D/2),
// K_n Nagaoka's coefficient of length n p. The correction is
// k_m,rings - k_m(n), linear in N between whole turn counts, from 32 turns on
// the 32-turn value times sqrt(32/N); 0 below one turn and below p/D 1e-4.
double PitchCorrectionKm(double N, double pitch_over_diameter);

}  // namespace physics
