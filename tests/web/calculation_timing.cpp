#include "calculation_timing.h"

#include <chrono>

#include "calc/text_calculation.h"

double NanosecondsPerCalculation(const CoilInputTexts& texts, int iterations) {
    if (iterations < 1) iterations = 1;
    // The calculation lives in another translation unit and allocates its
    // texts, so no optimiser drops a run.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) CalculateFromTexts(texts);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / iterations;
}
