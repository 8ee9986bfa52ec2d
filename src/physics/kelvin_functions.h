#pragma once

#include <complex>

namespace physics {

// Kelvin functions of the first kind of order 0 and their derivatives, for
// real x >= 0: ber x + i bei x = J0(x e^(3 pi i/4)) = I0(x e^(pi i/4)).
struct KelvinValues {
    double ber;
    double bei;
    double ber_prime;
    double bei_prime;
};

KelvinValues Kelvin(double x);

// I0(z)/I1(z) at z = x e^(pi i/4), x >= 0, the ratio the wire's internal
// impedance needs (finite for x > 0; x = 0 gives infinity).
std::complex<double> KelvinRatio(double x);

}  // namespace physics
