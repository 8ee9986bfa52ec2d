#pragma once

#include <emscripten/val.h>

#include <optional>

#include "calc/coil_inputs.h"

// The coil the page's physical model reads from the five texts {L, D, d, N,
// f}: the classic calculation's when it computes; when it refuses a field
// for its range alone, the texts read in the physical model's spans
// (RangeSet::Physical), as the command line's physical model reads them.
// None when neither reads a coil or the classic winding test fails; a coil
// read in the physical spans may still fail RefusalOf.
std::optional<CoilInputs> PhysicalInputs(const emscripten::val& texts);
