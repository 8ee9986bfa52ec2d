#pragma once

// Self-capacitance coefficient H (pF per cm of coil diameter) over the
// length-to-diameter ratio L/D, paired by index: Medhurst's table (Wireless
// Engineer, 1947; see SelfCapacitance).
inline constexpr int kCapTableSize = 33;
extern const double CapRatioNodes[kCapTableSize];
extern const double CapCoefficients[kCapTableSize];
