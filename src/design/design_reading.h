#pragma once

#include <optional>
#include <string_view>

#include "design/design_problem.h"
#include "design/inductance_unit.h"

// A design's inputs as typed (UTF-8); only those the problem reads are used.
struct DesignTexts {
    Unknown unknown = Unknown::Turns;
    Spacing spacing = Spacing::FixedLength;
    TargetUnit unit = TargetUnit::Nanohenry;
    TargetModel model = TargetModel::Classic;  // the physical model reads its own spans
    std::string_view target, pitch;
    CoilInputTexts coil;
};

// The text typed for one of the design's inputs.
std::string_view DesignTextOf(const DesignTexts& texts, DesignField field);

struct DesignReading {
    DesignProblem problem;  // the values read up to the failure
    std::optional<DesignInputFailure> failure;
};

// Reads the texts as the calculator reads its fields, in the design's
// reading order; the first text that is not a number or not accepted fails.
DesignReading ReadDesignInputs(const DesignTexts& texts);
