// Reads coils "L D d N" (mm), one a line, and prints the physical model's
// self-resonance (MHz) of each, for the NEC-2 comparison.
#include <cstdio>

#include "physics/physical_model.h"

int main() {
    double L = 0;
    double D = 0;
    double d = 0;
    double N = 0;
    while (std::scanf("%lf %lf %lf %lf", &L, &D, &d, &N) == 4) {
        const physics::PhysicalResult r = physics::EvaluatePhysical({L, D, d, N, 1.0});
        std::printf("%.9g\n", r.resonance);
    }
    return 0;
}
