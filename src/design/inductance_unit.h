#pragma once

// The unit a design's inductances are typed and shown in; the design
// computes in nH throughout.
enum class TargetUnit { Nanohenry, Microhenry };

// nH per unit: 1 nH, 1000 nH.
double NanohenryPer(TargetUnit unit);
// The symbol shown after a value: "nH", "µH".
const char* UnitSymbol(TargetUnit unit);
// An inductance in nH, in the unit.
double InUnit(double nanohenry, TargetUnit unit);
