#pragma once

#include <optional>

#include "calc/coil_calculation.h"
#include "physics/physical_model.h"

// The models' values that stand beside a measured coil's figures: the same
// pairing for the command line, the window and the page.
struct ModelValues {
    std::optional<double> classic;
    std::optional<double> physical;
};

struct MeasuredComparison {
    ModelValues resonance;           // MHz
    ModelValues inductance;          // nH
    ModelValues capacitance;         // pF, beside the fitted self-capacitance
    ModelValues q;                   // Q at f: the classic Q, the physical effective Q
    ModelValues resistance;          // ohm at f: the physical model's alone
    ModelValues apparentInductance;  // nH at f: the physical effective inductance alone
};

MeasuredComparison CompareWithModels(const std::optional<CoilValues>& classic,
                                     const std::optional<physics::PhysicalResult>& physical);

// (model / measured - 1) in per cent; none where either is missing or the
// measured value is 0.
std::optional<double> DifferencePercent(std::optional<double> model,
                                        std::optional<double> measured);
