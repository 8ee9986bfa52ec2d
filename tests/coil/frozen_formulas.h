#pragma once

// The plain forms of the elliptic integrals, the two-dimensional
// interpolation, the inductance and the unloaded Q (frozen_formulas.cpp).
namespace frozen {

double EllipticF(double k, double phi);
double EllipticE(double k, double phi);
double Interpolate2D(const double* xs, const double* ys, const double* z, int nx, int ny, double x,
                     double y);
double Inductance(float L, float D, float N);
double UnloadedQ(float L, float D, float d, float N, float f);

}  // namespace frozen
