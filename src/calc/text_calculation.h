#pragma once

#include <array>
#include <string>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"

// What Calculate makes of the five texts, in the window's order: a field
// that fails to read ends it; otherwise the winding test, the results, the
// frequency warning and the texts written back into the five inputs.
struct TextCalculation {
    CoilInputReading reading;  // failure: its message, then focus on that field
    CoilOutcome outcome;       // only when the reading passed
    // The six-digit texts of the values read, by CoilField; only when the
    // turns fit.
    std::array<std::string, 5> writtenBack;

    // Read and computed: the results, the warning and the written-back texts hold.
    bool Computed() const { return !reading.failure && outcome.turnsFit; }
    const std::string& WrittenBack(CoilField field) const {
        return writtenBack[static_cast<std::size_t>(field)];
    }
};

// previous: the values a field keeps when the reading fails before it, as
// the window keeps them.
TextCalculation CalculateFromTexts(const CoilInputTexts& texts, const CoilInputs& previous = {});

// The same into out, whose strings are reused.
void CalculateFromTexts(const CoilInputTexts& texts, const CoilInputs& previous,
                        TextCalculation& out);
