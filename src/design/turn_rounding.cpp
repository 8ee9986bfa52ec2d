#include "design/turn_rounding.h"

#include <algorithm>
#include <cmath>

#include "calc/input_range.h"

namespace {

double StepOf(TurnStep step) {
    switch (step) {
        case TurnStep::Whole:
            return 1;
        case TurnStep::Half:
            return 0.5;
        case TurnStep::Quarter:
            return 0.25;
        case TurnStep::Exact:
            break;
    }
    return 0;
}

}  // namespace

float RoundTurns(float N, TurnStep step) {
    const double size = StepOf(step);
    if (size == 0) return N;
    const double steps = std::max(1.0, std::round(N / size));
    return static_cast<float>(steps * size);
}

RoundedDesign RoundDesign(const DesignProblem& problem, const Design& design, TurnStep step) {
    if (problem.unknown != Unknown::Turns || step == TurnStep::Exact)
        return {design.coil, design.outcome, std::nullopt};
    CoilInputs coil = design.coil;
    coil.N = RoundTurns(coil.N, step);
    if (problem.spacing == Spacing::Pitch) coil.L = LengthAtPitch(coil.N, problem.pitch);
    std::optional<std::string> lengthProblem;
    const InputRange& length = RangeOf(CoilField::L, RangeSetOf(problem));
    if (!length.Contains(coil.L)) lengthProblem = RangeMessage(length);
    return {coil, CalculateCoil(coil), std::move(lengthProblem)};
}
