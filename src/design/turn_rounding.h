#pragma once

#include <optional>
#include <string>

#include "calc/coil_calculation.h"
#include "design/coil_solver.h"
#include "design/design_problem.h"

// How a solved number of turns is rounded for winding.
enum class TurnStep { Exact, Whole, Half, Quarter };

// N rounded to the nearest multiple of the step (ties away from zero), and
// never below one step, so a coil keeps some turns; Exact leaves N as it is.
// Every multiple of a quarter up to 100 is exact in single precision.
float RoundTurns(float N, TurnStep step);

struct RoundedDesign {
    CoilInputs coil;
    CoilOutcome outcome;  // the calculator's, for this coil; the turns may no longer fit
    // At a pitch, more turns may need a length beyond the calculator's range:
    // its range message, and the coil cannot be used.
    std::optional<std::string> lengthProblem;
};

// The designed coil with its turns rounded, as it would be wound: at a pitch
// the length follows the turns (LengthAtPitch), in a given length it stays.
// A design solved for its length keeps its given turns.
RoundedDesign RoundDesign(const DesignProblem& problem, const Design& design, TurnStep step);
