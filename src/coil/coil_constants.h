#pragma once

// The program's own decimal approximations of π and its multiples, used as
// they are: none is an exact multiple of π, and the shown digits of the
// results depend on their last digits.

// The amplitude at which the inductance takes both elliptic integrals for
// the complete ones, K(k) and E(k); below π/2 = 1.5707963268 (radians).
inline constexpr double kCompleteAmplitude = 1.57079632;

// 4π in the inductance (4π = 12.566370614).
inline constexpr double kInductanceFourPi = 12.56637056;

// 2π in the self-resonant frequency and its inverse, the tuning capacitance
// (2π = 6.283185307).
inline constexpr double kResonanceTwoPi = 6.28318528;
