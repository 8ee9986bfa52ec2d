#include "design/derived_inputs.h"

#include <algorithm>

#include "design/winding_geometry.h"

std::optional<double> DerivedValue(const DesignProblem& problem, const CoilInputs& designed,
                                   DesignField field) {
    const std::vector<DesignField> read = DesignReadingOrder(problem);
    const bool isRead = std::find(read.begin(), read.end(), field) != read.end();
    if (isRead && field != DesignField::Pitch) return std::nullopt;
    switch (field) {
        case DesignField::L:
            return designed.L;
        case DesignField::N:
            return designed.N;
        case DesignField::Pitch:
            if (problem.unknown == Unknown::Turns && problem.spacing == Spacing::Pitch)
                return problem.pitch;
            return WindingPitch(designed);
        case DesignField::Target:
        case DesignField::D:
        case DesignField::d:
        case DesignField::f:
            break;
    }
    return std::nullopt;
}
