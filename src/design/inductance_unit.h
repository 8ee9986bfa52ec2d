#pragma once

#include <string_view>

// The unit a design's inductances are typed and shown in; the design
// computes in nH throughout.
enum class TargetUnit { Nanohenry, Microhenry };

// nH per unit: 1 nH, 1000 nH.
double NanohenryPer(TargetUnit unit);
// The symbol shown after a value: "nH", "µH".
const char* UnitSymbol(TargetUnit unit);
// An inductance in nH, in the unit.
double InUnit(double nanohenry, TargetUnit unit);

// A target as typed with its unit after it: "680", "680nH", "1uH", "1.5 µH"
// (micro sign or Greek mu); nH when none is written.
struct TargetText {
    std::string_view number;
    TargetUnit unit;
};
TargetText SplitTargetUnit(std::string_view text);
