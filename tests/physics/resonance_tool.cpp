// Reads coils "L D d N MOUNTING F" (mm; free or grounded; MHz), one a line,
// and prints the physical model's self-resonance (MHz) of each and its |Z|
// (ohm) at F, for the NEC-2 comparison.
#include <cstdio>
#include <cstring>

#include "physics/physical_model.h"

int main() {
    double L = 0;
    double D = 0;
    double d = 0;
    double N = 0;
    double f = 0;
    char mounting[16] = {};
    while (std::scanf("%lf %lf %lf %lf %15s %lf", &L, &D, &d, &N, mounting, &f) == 6) {
        physics::CoilSpec coil{L, D, d, N, f};
        coil.mounting = std::strcmp(mounting, "grounded") == 0 ? physics::Mounting::kGrounded
                                                               : physics::Mounting::kFree;
        const physics::PhysicalResult r = physics::EvaluatePhysical(coil);
        std::printf("%.9g %.9g\n", r.resonance, r.impedance ? r.impedance->magnitude : 0.0);
    }
    return 0;
}
