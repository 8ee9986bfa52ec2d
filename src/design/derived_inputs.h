#pragma once

#include <optional>

#include "calc/coil_calculation.h"
#include "design/design_problem.h"

// What a design shows in an input it does not read (a greyed field), for the
// coil it designed: the solved N or L, the length a pitch gives, and the
// pitch the coil is wound at (the given pitch, which is d close-wound; L/N
// where the length is given or solved). Nothing for the inputs it reads,
// except the pitch: close-wound, it is read from d and still shown.
std::optional<double> DerivedValue(const DesignProblem& problem, const CoilInputs& designed,
                                   DesignField field);
