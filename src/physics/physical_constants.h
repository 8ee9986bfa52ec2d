#pragma once

#include <numbers>

// SI constants of the physical model.
namespace physics {

// Permeability of free space, H/m (the defined value of SI before 2019; the
// 2019 value differs by 1e-10 relative, far below every model's accuracy).
inline constexpr double kMu0 = 4e-7 * std::numbers::pi;
// Permittivity of free space, F/m (CODATA 2018).
inline constexpr double kEps0 = 8.8541878128e-12;
// Speed of light in vacuum, m/s (exact).
inline constexpr double kLightSpeed = 299792458.0;
// Resistivity of annealed copper at 20 °C, ohm m (IACS, IEC 60028).
inline constexpr double kCopperResistivity = 1.7241e-8;

}  // namespace physics
