#pragma once

#include <string>

#include "calc/coil_inputs.h"
#include "design/design_problem.h"

// "--length": the long option of an input, from the inputs' table.
std::string InputOptionName(CoilField field);
// A design input's: the coil input's, "--inductance" or "--pitch".
std::string DesignOptionName(DesignField field);

// "-L,--length": the short and the long option of an input.
std::string InputOptionNames(CoilField field);

// "winding length in mm (0.01 to 100)": its help, with the range it takes;
// with physicalSpan "(0.01 to 100; --model physical: 0.01 to 10000)".
std::string InputOptionHelp(CoilField field, bool physicalSpan = false);
