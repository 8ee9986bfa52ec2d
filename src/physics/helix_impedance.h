#pragma once

#include <complex>

namespace physics {

// The coil's impedance at f as the sweep shows it: Z = R + jX between its
// terminals (free) or end to ground (grounded).
struct CoilImpedance {
    double magnitude;            // |Z|, ohm
    double phase;                // arg Z, degrees, -180 to 180
    double series_resistance;    // R, ohm
    double series_reactance;     // X, ohm
    double apparent_inductance;  // X / (2 pi f), nH (negative where capacitive)
};

// The parts of Z (ohm) at f (MHz > 0).
CoilImpedance ImpedanceParts(std::complex<double> z, double f_mhz);

// arg(x + jy) in radians from the four operations and square roots alone
// (three argument halvings, then the arctangent's series), the same to the
// last bit on every platform.
double Argument(double x, double y);

}  // namespace physics
