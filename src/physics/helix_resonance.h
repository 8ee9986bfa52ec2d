#pragma once

namespace physics {

// The first self-resonant frequency (MHz) of a coil of axial length L and
// diameter D (mm, to the wire centres) with N turns standing on a ground
// plane, its lower end grounded and the upper end open: the quarter wave
// along the axis, L = VF c / (4 f), at the helix's velocity factor
//   VF = 1 / sqrt(1 + 20 (D/p)^2.5 (D/lambda)^0.5),  lambda = c / f
// (K. L. Corum and J. F. Corum, "RF coils, helical resonators and voltage
// magnification by coherent spatial modes", TELSIKS 2001, after A. G. Kandoian
// and W. Sichak, Electrical Communication 30, 1953, pp. 294-299). Made for
// helices of many close turns against the wavelength; it ignores the leads
// and the wire's thickness. Against NEC-2 (README, Accuracy) it lies 4 to 8 %
// low for L/D 1 to 10, closer there than the sheath helix's quarter wave
// (Pierce and Sensiper), which lies 1 to 10 % high.
double HelixQuarterWaveResonanceMhz(double L_mm, double D_mm, double N);

}  // namespace physics
