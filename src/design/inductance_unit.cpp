#include "design/inductance_unit.h"

double NanohenryPer(TargetUnit unit) { return unit == TargetUnit::Microhenry ? 1000.0 : 1.0; }

const char* UnitSymbol(TargetUnit unit) {
    return unit == TargetUnit::Microhenry ? "\xC2\xB5H" : "nH";
}

double InUnit(double nanohenry, TargetUnit unit) { return nanohenry / NanohenryPer(unit); }
