#include "design/winding_geometry.h"

#include <cmath>
#include <numbers>

double WindingPitch(const CoilInputs& coil) {
    return static_cast<double>(coil.L) / static_cast<double>(coil.N);
}

double LengthToDiameter(const CoilInputs& coil) {
    return static_cast<double>(coil.L) / static_cast<double>(coil.D);
}

double WireLength(float D, float N, double pitch, double lead) {
    const double circumference = std::numbers::pi * D;
    return N * std::sqrt(circumference * circumference + pitch * pitch) + lead;
}
