#pragma once

#include <string>

#include "calc/coil_inputs.h"

// "-L,--length": the short and the long option of an input.
std::string InputOptionNames(CoilField field);

// "winding length in mm (0.01 to 100)": its help, with the range it takes.
std::string InputOptionHelp(CoilField field);
