#pragma once

#include <complex>

namespace physics {

// Skin depth delta = sqrt(rho / (pi f mu0)) in mm, for f in MHz and the
// resistivity rho in ohm m; infinite at f = 0. Valid for a good conductor
// (displacement current negligible) of relative permeability 1.
double SkinDepthMm(double f_mhz, double resistivity);

// The internal impedance of a straight round wire of diameter d (mm) over
// its DC resistance, Z / R_dc = (z/2) I0(z) / I1(z), z = x e^(i pi/4),
// x = sqrt(2) (d/2) / delta; that is x/2 (ber x + i bei x) / (bei' x - i ber' x)
// (S. Ramo, J. R. Whinnery, T. Van Duzer, Fields and Waves in Communication
// Electronics, 3rd ed. 1994, sec. 5.6, eqs. 5.6(6)-(7); A. E. Kennelly,
// F. A. Laws, P. H. Pierce, Trans. AIEE 34, 1915, p. 1953). The real part is
// R_ac/R_dc; the imaginary part is omega L_i / R_dc. Any f >= 0 (1 at f = 0).
std::complex<double> WireImpedanceRatio(double d_mm, double f_mhz, double resistivity);

// The wire's internal inductance over its DC value mu0/(8 pi) per metre:
// 1 at DC, about 4 delta/d for d >> delta. Derived from WireImpedanceRatio:
// f_i = Im(Z/R_dc) * 8 / x^2.
double InternalInductanceFactor(double d_mm, double f_mhz, double resistivity);

// The response of the same wire to a uniform magnetic field across it, the
// field the neighbouring turns put on each turn. With rho = I1(z)/I0(z):
// - loss: the eddy-current loss in a transverse field H0 (peak), over the
//   high-frequency limit's, P(x) = (x^2/2) Re[i rho conj(1 - rho/z) / z];
//   x^4/32 at low x, tending to Re(Z/R_dc) as x grows (both ~ x/(2 sqrt 2)),
//   so that R/R_dc = Re(Z/R_dc) + (Phi - 1) P(x) is Phi Re(Z/R_dc) with the
//   skin effect complete and the straight wire's value as d/delta -> 0;
// - reactive: the field the wire shuts out, Re(1 - 2 rho/z): 0 at DC
//   (x^4/48), 1 when the skin effect is complete.
// (S. Butterworth, "On the alternating current resistance of solenoidal
// coils", Proc. Roy. Soc. A 107, 1925, pp. 693-715: the round wire in a
// uniform transverse field; the potential inside C I1(kr) sin(phi) with
// C = 2 mu0 H0 / (k I0(kr)), the loss from Poynting's vector at the surface.)
struct TransverseResponse {
    double loss;
    double reactive;
};
TransverseResponse TransverseFieldResponse(double d_mm, double f_mhz, double resistivity);

}  // namespace physics
