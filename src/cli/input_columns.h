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
