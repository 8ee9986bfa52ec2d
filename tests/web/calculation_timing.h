#pragma once

#include "calc/coil_input_reading.h"

// Mean time of one page calculation from the five texts, in nanoseconds,
// over the given number of runs: the figure that compares builds.
double NanosecondsPerCalculation(const CoilInputTexts& texts, int iterations);
