#include "physics/axial_current.h"

#include <array>
#include <cmath>
#include <numbers>

#include "numeric/logarithm.h"
#include "numeric/sine.h"
#include "physics/physical_constants.h"

namespace physics {

namespace {

// Gauss-Legendre nodes and weights on [-1, 1], the positive half (16 points;
// Abramowitz and Stegun, Handbook of Mathematical Functions, 1964, table 25.4).
constexpr std::array<double, 8> kNodes = {
    0.0950125098376374, 0.2816035507792589, 0.4580167776572274, 0.6178762444026438,
    0.7554044083550030, 0.8656312023878318, 0.9445750230732326, 0.9894009349916499};
constexpr std::array<double, 8> kWeights = {
    0.1894506104550685, 0.1826034150449236, 0.1691565193950025, 0.1495959888165767,
    0.1246289712555339, 0.0951585116824928, 0.0622535239386479, 0.0271524594117541};

}  // namespace

double AxialSheetInductanceNh(double L_mm, double D_mm) {
    const double l = L_mm * 1e-3;
    const double a = D_mm / 2 * 1e-3;
    // (2/pi) int_0^(pi/2) [l ln(l + sqrt(l^2 + s^2)) - sqrt(l^2 + s^2) + s] dt, s = 2a sin t.
    const double half = std::numbers::pi / 4;
    double sum = 0;
    for (std::size_t i = 0; i < kNodes.size(); ++i) {
        for (const double sign : {-1.0, 1.0}) {
            const double s = 2 * a * Sine(half * (1 + sign * kNodes[i]));
            const double root = std::sqrt(l * l + s * s);
            sum += kWeights[i] * (l * Logarithm(l + root) - root + s);
        }
    }
    const double mean = sum * half * 2 / std::numbers::pi;
    return kMu0 / (2 * std::numbers::pi) * (mean - l * Logarithm(a)) * 1e9;
}

}  // namespace physics
