#pragma once

// Numerical routines of the coil model: elliptic integrals by successive
// Simpson refinement and windowed Lagrange interpolation of tables. The
// refinement schedule is deliberately truncated: the displayed inductance
// depends on its exact digits, so no "better" algorithm may replace it.
class CCoilMath {
  public:
    CCoilMath() {}
    ~CCoilMath() {}

    double EllipticF(double k, double phi) const;
    double EllipticE(double k, double phi) const;
    static double EllipticFCore(double k, double phi);
    static double EllipticECore(double k, double phi);

    double Interpolate1D(const double* xs, const double* ys, int n, double x) const;
    double Interpolate2D(const double* xs, const double* ys, const double* z, int nx, int ny,
                         double x, double y) const;
};
