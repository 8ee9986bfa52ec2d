#include <cmath>

#include "coil/capacitance_table.h"
#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"

double SelfCapacitance(float L, float D) {
    const double r = static_cast<double>(L) / D;
    // The table is flat at 0.46 here; its polynomial would dip below it.
    if (r >= 0.8 && r <= 1.0) return D * 0.046;
    const double H = theCoilMath.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, r);
    return H * D * 0.1;
}

double SelfResonance(double Lnh, double Cpf) {
    const double p = Lnh * Cpf * 10;
    const double s = std::sqrt(p) * 6.28318528;
    return 100000 / s;
}
