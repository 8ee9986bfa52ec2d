#pragma once

#include <string>
#include <vector>

#include "design/coil_sweep.h"

// The numbers behind a sweep's chart as CSV: the five inputs exactly, then
// inductance, capacitance, q, resonance and tuning_capacitance unrounded,
// each in its shortest exact text; a result not computed is left empty.
std::string SweepTableCsv(const std::vector<SweepRecord>& records);
