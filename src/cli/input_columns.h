#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/coil_inputs.h"

// The input that a CSV header names: with blanks trimmed, the input's key
// (L, D, d, N, f; case matters) or the window's label (线圈长度L, ...), alone
// or followed by the input's own unit as "(mm)", "[mm]" or " mm".
std::optional<CoilField> InputColumnOfHeader(std::string_view header);

// How each input's column may be named, for a message.
std::string InputColumnNamesText();

// One line for each input: name, meaning, unit and range.
std::string InputsHelpText();
