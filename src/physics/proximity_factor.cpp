#include "physics/proximity_factor.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "numeric/logarithm.h"

namespace physics {

namespace {

// The table of Medhurst (1947) as commonly reproduced: rows d/p, columns L/D,
// the last column the very long coil.
constexpr std::array<double, 11> kPitchNodes = {0,   0.1, 0.2, 0.3, 0.4, 0.5,
                                                0.6, 0.7, 0.8, 0.9, 1.0};
constexpr std::array<double, 11> kShapeNodes = {0, 0.2, 0.4, 0.6, 0.8, 1, 2, 4, 6, 8, 10};
constexpr std::size_t kColumns = kShapeNodes.size() + 1;

// clang-format off
constexpr std::array<std::array<double, kColumns>, kPitchNodes.size()> kPhi = {{
    // L/D: 0    0.2   0.4   0.6   0.8   1     2     4     6     8      10    long
    {1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,  1.0,   1.0,  1.0},    // d/p 0
    {1.02, 1.02, 1.03, 1.03, 1.03, 1.03, 1.04, 1.04, 1.04, 1.04,  1.04, 1.05},   // 0.1
    {1.07, 1.08, 1.08, 1.1,  1.1,  1.1,  1.13, 1.15, 1.16, 1.165, 1.17, 1.19},   // 0.2
    {1.16, 1.19, 1.21, 1.22, 1.23, 1.24, 1.28, 1.32, 1.34, 1.34,  1.35, 1.395},  // 0.3
    {1.2,  1.29, 1.33, 1.38, 1.42, 1.45, 1.5,  1.54, 1.56, 1.57,  1.58, 1.65},   // 0.4
    {1.44, 1.48, 1.54, 1.6,  1.64, 1.67, 1.74, 1.78, 1.8,  1.81,  1.83, 1.93},   // 0.5
    {1.74, 1.77, 1.83, 1.89, 1.92, 1.94, 1.98, 2.01, 2.03, 2.08,  2.1,  2.22},   // 0.6
    {2.12, 2.2,  2.28, 2.38, 2.44, 2.47, 2.32, 2.27, 2.29, 2.34,  2.27, 2.51},   // 0.7
    {2.74, 2.83, 2.97, 3.1,  3.2,  3.17, 2.74, 2.6,  2.6,  2.62,  2.65, 2.815},  // 0.8
    {3.73, 3.84, 3.99, 4.11, 4.17, 4.1,  3.36, 3.05, 2.92, 2.9,   2.93, 3.11},   // 0.9
    {5.31, 5.45, 5.65, 5.8,  5.8,  5.55, 4.1,  3.54, 3.31, 3.2,   3.23, 3.41},   // 1.0
}};
// clang-format on

// The node interval holding v in an increasing list, and the fraction along it.
template <std::size_t n>
void Locate(const std::array<double, n>& nodes, double v, std::size_t& i, double& t) {
    i = 0;
    while (i + 2 < n && v > nodes[i + 1]) ++i;
    t = (v - nodes[i]) / (nodes[i + 1] - nodes[i]);
}

}  // namespace

double MedhurstProximityFactor(double length_over_diameter, double wire_over_pitch) {
    const double dp = std::clamp(wire_over_pitch, kPitchNodes.front(), kPitchNodes.back());
    std::size_t row = 0;
    double u = 0;
    Locate(kPitchNodes, dp, row, u);
    auto column = [&](std::size_t c) {
        return kPhi[row][c] + u * (kPhi[row + 1][c] - kPhi[row][c]);
    };
    const double ld = std::max(length_over_diameter, 0.0);
    if (ld >= kMedhurstLastShape) {
        const double t = 1 - kMedhurstLastShape / ld;  // D/L from 1/10 down to 0
        const double a = column(kColumns - 2);
        return a + t * (column(kColumns - 1) - a);
    }
    std::size_t c = 0;
    double t = 0;
    Locate(kShapeNodes, ld, c, t);
    const double a = column(c);
    return a + t * (column(c + 1) - a);
}

double ProximityShareOfTurns(double N) {
    if (N <= 1) return 0;
    // (1 - 1/N)^2.48 = e^(2.48 ln(1 - 1/N))
    return 0.788 * Exponential(2.48 * Logarithm(1 - 1 / N));
}

}  // namespace physics
