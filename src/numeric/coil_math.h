#pragma once

#include <cfloat>

// Every result must come out of IEEE double arithmetic with one rounding per
// operation (and the inductance formula's single-precision D² out of one
// float rounding): no wider intermediate precision. Checked in every source
// that includes this header, which is every numeric and coil-formula source.
static_assert(FLT_EVAL_METHOD == 0, "float and double operations must round to their own type");

// Numerical routines of the coil model: elliptic integrals by successive
// Simpson refinement and windowed Lagrange interpolation of tables. The
// refinement schedule is deliberately truncated: the displayed inductance
// depends on its exact digits, so no "better" algorithm may replace it.
//
// Arguments outside the calculator's domain give defined results at once:
// - EllipticF, EllipticE: a NaN amplitude gives NaN. An infinite amplitude
//   gives infinity of its sign (NaN when the modulus is NaN): that is the
//   limit of both integrals and of the folded sum, where each half period
//   adds the core's value at the half period, positive for every folded
//   modulus. A function with a limit at infinity returns it, as exp and
//   cosh do; NaN is for those without one, such as sin. Amplitudes below
//   2^24 are folded exactly as removing one period at a time folded them,
//   with that loop's rounding in every step; from 2^24 up the remainder is
//   the exact fmod by the period and the period count a double, taken in
//   one step, so no amplitude overflows a counter.
// - EllipticFCore, EllipticECore: a NaN or infinite amplitude gives NaN. The
//   refinement ends after at most 20 passes with the last Simpson sum. Only
//   an amplitude of at least 0.01·2^19 (first kind) or 0.001·2^19 (second
//   kind) handed straight to a core reaches that bound; the step limits end
//   every folded amplitude by pass 12.
// - Interpolate2D: a node count below 1 on either axis gives NaN and reads
//   no table. The window search ends for every argument: a NaN argument
//   gives NaN, except on an axis of a single node, where the argument takes
//   no part (as in Interpolate1D with n = 1). Interpolate1D gives 0.0 for
//   n <= 0.
class CCoilMath {
  public:
    CCoilMath() {}
    ~CCoilMath() {}

    double EllipticF(double k, double phi) const;
    double EllipticE(double k, double phi) const;
    // EllipticF and EllipticE of the same arguments, bit for bit, quicker.
    void EllipticFE(double k, double phi, double& F, double& E) const;
    static double EllipticFCore(double k, double phi);
    static double EllipticECore(double k, double phi);

    double Interpolate1D(const double* xs, const double* ys, int n, double x) const;
    double Interpolate2D(const double* xs, const double* ys, const double* z, int nx, int ny,
                         double x, double y) const;
};
