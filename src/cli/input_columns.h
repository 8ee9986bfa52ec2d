#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Index in kColumnOrder of the input that a CSV header names: with blanks
// trimmed, the input's name (L, D, d, N, f; case matters) or the window's
// label (线圈长度L, ...), alone or followed by the input's own unit as
// "(mm)", "[mm]" or " mm".
std::optional<std::size_t> InputColumnOfHeader(std::string_view header);

// How each input's column may be named, for a message.
std::string InputColumnNamesText();

// The command-line options of an input, in kColumnOrder order: "-L,--length"
// and what it takes, "winding length in mm (0.01 to 100)".
struct InputOptionText {
    std::string names;
    std::string help;
};
InputOptionText InputOption(std::size_t column);

// One line for each input: name, meaning, unit and range.
std::string InputsHelpText();
