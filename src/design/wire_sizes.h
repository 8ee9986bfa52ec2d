#pragma once

#include <optional>
#include <string>
#include <vector>

// The standard series of round winding wire, by bare (conductor) diameter.
enum class WireGauge { Awg, Swg, Metric };
inline constexpr WireGauge kWireGauges[] = {WireGauge::Awg, WireGauge::Swg, WireGauge::Metric};

struct WireSize {
    std::string name;  // "AWG 24", "SWG 30", "0.25 mm"
    double diameter;   // bare, mm
};

// The gauge's name as a picker shows it.
std::string GaugeName(WireGauge gauge);

// The sizes of a gauge whose bare diameter the calculator accepts for d
// (0.01 to 3 mm), thickest first.
//  - AWG: ASTM B258, "Standard Specification for Standard Nominal Diameters
//    and Cross-Sectional Areas of AWG Sizes of Solid Round Wires Used as
//    Electrical Conductors", the defining rule d(n) = 0.005 in · 92^((36 − n)/39)
//    (0.46 in for 0000, 0.005 in for 36), rounded here to four significant
//    digits in mm, as its metric table gives them; AWG 9 to 40.
//  - SWG: the Imperial Standard Wire Gauge, Board of Trade Order in Council
//    of 23 August 1883 (BS 3737:1964), diameters in inches, × 25.4 to mm
//    exactly; SWG 11 to 50.
//  - Metric: IEC 60317-0-1, "Specifications for particular types of winding
//    wires — Part 0-1: General requirements — Enamelled round copper wire",
//    nominal conductor diameters of the R 20 series (ISO 3), 0.020 to 2.80 mm.
const std::vector<WireSize>& WireSizes(WireGauge gauge);

// The size of a gauge whose bare diameter is nearest d (mm); the thicker on a tie.
std::optional<WireSize> NearestWireSize(WireGauge gauge, double d);
