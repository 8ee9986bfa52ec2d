// Reads coils "L D d N f" (mm, MHz), one a line, and prints the physical
// model's inductance (nH), resistance (ohm), Q, flag bits and self-resonance
// (MHz) of each, for the comparison with the exact references
// (reference/helix_reference.py compare).
#include <cstdio>

#include "physics/physical_model.h"

int main() {
    double L = 0;
    double D = 0;
    double d = 0;
    double N = 0;
    double f = 0;
    while (std::scanf("%lf %lf %lf %lf %lf", &L, &D, &d, &N, &f) == 5) {
        const physics::PhysicalResult r = physics::EvaluatePhysical({L, D, d, N, f});
        std::printf("%.17g %.17g %.17g %u %.17g\n", r.inductance, r.resistance, r.q, r.flags,
                    r.resonance);
    }
    return 0;
}
