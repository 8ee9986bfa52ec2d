#pragma once

namespace physics {

// The first self-resonant frequency (MHz) of a helix of axial length L and
// diameter D (mm, to the wire centres) with N turns standing on a ground
// plane, one end grounded and the other open: the quarter-wave resonance
// beta L = pi/2 of the sheath helix, whose phase constant beta follows from
// the sheath-helix dispersion relation
//   (g a)^2 I0(g a) K0(g a) / (I1(g a) K1(g a)) = (k a cot psi)^2,
//   g^2 = beta^2 - k^2, k = 2 pi f / c, a = D/2, cot psi = pi D / p
// (J. R. Pierce, Traveling-Wave Tubes, 1950, ch. 3, eq. 3.17; S. Sensiper,
// Proc. IRE 43, 1955, pp. 149-161; used for coil resonance by K. L. Corum and
// J. F. Corum, "RF coils, helical resonators and voltage magnification by
// coherent spatial modes", TELSIKS 2001). Valid while the turns are many and
// close against the wavelength; it ignores the leads and the wire's
// thickness. Solved exactly for g a by bracketed root finding.
double SheathHelixResonanceMhz(double L_mm, double D_mm, double N);

}  // namespace physics
