#pragma once

#include <array>
#include <string>
#include <string_view>

#include "physics/physical_model.h"

// The physical model's results in records: the keys of the JSON object
// "physical", in their order; CSV columns are the same names after
// "physical_".
inline constexpr std::array<std::string_view, 15> kPhysicalNames{
    "inductance",           "capacitance",         "resistance",  "q",          "resonance",
    "effective_inductance", "effective_q",         "impedance",   "phase",      "series_resistance",
    "series_reactance",     "apparent_inductance", "wire_length", "skin_depth", "flags"};
inline constexpr std::string_view kPhysicalKey = "physical";
inline constexpr std::string_view kPhysicalColumnPrefix = "physical_";

// A result rounded to six significant digits as printf's %.6g writes it
// ("inf" for the skin depth at DC).
std::string PhysicalNumberText(double value);

// The keys of the flags that are set, separated by spaces.
std::string PhysicalFlagsText(const physics::PhysicalResult& result);

// The CSV fields in kPhysicalNames order: the numbers, empty where an
// effective value is absent, then the flags.
using PhysicalCsvTexts = std::array<std::string, kPhysicalNames.size()>;
PhysicalCsvTexts PhysicalCsvFields(const physics::PhysicalResult& result);

// "physical":{...}: numbers to six significant digits, null where a value
// is absent or infinite, the flags as an array of keys.
void AppendPhysicalJson(std::string& out, const physics::PhysicalResult& result);

// The lines of the one-coil form, after a heading line.
void AppendPhysicalLines(std::string& out, const physics::PhysicalResult& result);
