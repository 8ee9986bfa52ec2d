#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/coil_input_reading.h"
#include "design/coil_sweep.h"

// A sweep as typed: the varied input's name, its ends and the number of
// points, and the other inputs' texts (the varied one's is not read).
struct SweepTexts {
    std::string_view vary;
    std::string_view from, to, steps;
    bool logarithmic = false;
    CoilInputTexts fixed;
    RangeSet ranges = RangeSet::Classic;  // the spans the inputs are read in
};

struct SweepReading {
    std::optional<SweepSpec> spec;
    std::string problem;  // "D: “请填入一个在0.1和50之间的数字。”" and the like
};

// Reads the fixed inputs in the calculator's order and rule (in the spans
// of texts.ranges), then the ends
// as the varied input, then the steps; the first failure is the problem.
SweepReading ReadSweep(const SweepTexts& texts);
