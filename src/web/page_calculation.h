#pragma once

#include <array>
#include <string>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"

// What the Calculate button of the page leads to, in the window's order: a
// field that fails to read ends it; otherwise the winding test, the results,
// the frequency warning and the texts written back into the five inputs.
struct PageCalculation {
    CoilInputReading reading;  // failure: its message, then focus on that field
    CoilOutcome outcome;       // only when the reading passed
    // Six-digit texts of the values read, by CoilField; only when the turns fit.
    std::array<std::string, 5> writeBack;
};

PageCalculation CalculateFromTexts(const CoilInputTexts& texts);
