// Reads coils "L D d N MOUNTING" (mm; free or grounded), one a line, and
// prints the physical model's self-resonance (MHz) of each, for the NEC-2
// comparison.
#include <cstdio>
#include <cstring>

#include "physics/physical_model.h"

int main() {
    double L = 0;
    double D = 0;
    double d = 0;
    double N = 0;
    char mounting[16] = {};
    while (std::scanf("%lf %lf %lf %lf %15s", &L, &D, &d, &N, mounting) == 5) {
        physics::CoilSpec coil{L, D, d, N, 1.0};
        coil.mounting = std::strcmp(mounting, "grounded") == 0 ? physics::Mounting::kGrounded
                                                               : physics::Mounting::kFree;
        std::printf("%.9g\n", physics::EvaluatePhysical(coil).resonance);
    }
    return 0;
}
