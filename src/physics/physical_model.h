#pragma once

#include <optional>
#include <string_view>

#include "physics/helix_impedance.h"
#include "physics/helix_network.h"
#include "physics/physical_constants.h"

namespace physics {

// One coil for the physical model: lengths in mm (D to the wire centres),
// frequency in MHz (0 for DC), L > 0, D > 0, d > 0, N > 0.
struct CoilSpec {
    double length;
    double diameter;
    double wire;
    double turns;
    double frequency;
    double former_permittivity = 1.0;         // relative, inside the winding
    double resistivity = kCopperResistivity;  // ohm m
    Mounting mounting = Mounting::kFree;      // sets the self-resonance
};

// Where a result leaves the range its model was made for; one bit each.
enum class ModelFlag : unsigned {
    kThinWire = 1u << 0,       // d/delta < 3
    kNearResonance = 1u << 1,  // f >= f0 / 2
    kPitchOutside = 1u << 2,   // d/p outside 0..1
    kShapeOutside = 1u << 3,   // L/D past the proximity table's last column
};
// Each flag with a short key for records and its one-line reason.
struct ModelFlagFacts {
    ModelFlag flag;
    std::string_view key;
    std::string_view reason;
};
inline constexpr ModelFlagFacts kModelFlags[] = {
    {ModelFlag::kThinWire, "thin_wire",
     "wire thinner than 3 skin depths: the proximity factor does not hold"},
    {ModelFlag::kNearResonance, "near_resonance",
     "frequency at or above half the self-resonance: the lumped model fails"},
    {ModelFlag::kPitchOutside, "pitch_outside",
     "wire diameter over pitch outside 0 to 1: the turns overlap"},
    {ModelFlag::kShapeOutside, "shape_outside",
     "L/D above 10: the proximity factor is read towards the long-coil limit"},
};

struct PhysicalResult {
    double inductance;     // nH at f: current sheet less Rosa's round-wire correction
    double capacitance;    // pF, Knight's self-capacitance with the former's permittivity
    double resistance;     // ohm at f: proximity factor times the straight wire's AC resistance
    double dc_resistance;  // ohm
    double q;              // 2 pi f L / R
    double resonance;      // MHz, first resonance of the network of turns, as mounted
    std::optional<double> effective_inductance;  // nH, L / (1 - (f/f0)^2), below f0 only
    std::optional<double> effective_q;           // Q (1 - (f/f0)^2), below f0 only
    std::optional<CoilImpedance> impedance;      // at f > 0, through resonance, as mounted
    double wire_length;                          // mm, N sqrt((pi D)^2 + p^2)
    double skin_depth;                           // mm; infinite at DC
    unsigned flags;                              // ModelFlag bits

    bool Has(ModelFlag flag) const { return (flags & static_cast<unsigned>(flag)) != 0; }
};

PhysicalResult EvaluatePhysical(const CoilSpec& coil);

}  // namespace physics
