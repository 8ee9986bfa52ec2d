#pragma once

#include <string>

#include "calc/coil_input_reading.h"

// The one-coil form: the results on standard output with labels and units,
// the window's message on standard error, and the exit status.
struct SingleCoilReport {
    std::string out;
    std::string err;
    int status = 0;
};

SingleCoilReport ReportSingleCoil(const CoilInputTexts& texts);
