#include "design/design_problem.h"

#include "calc/coil_input_reading.h"
#include "design/float_order.h"

float LengthAtPitch(float N, float pitch) {
    // A product of two floats is exact in double.
    return RoundUpToFloat(static_cast<double>(N) * pitch);
}

std::vector<DesignField> DesignReadingOrder(const DesignProblem& problem) {
    std::vector<DesignField> order{DesignField::Target, DesignField::D, DesignField::d};
    if (problem.unknown == Unknown::Length) {
        order.push_back(DesignField::N);
    } else if (problem.spacing == Spacing::FixedLength) {
        order.push_back(DesignField::L);
    } else {
        order.push_back(DesignField::Pitch);
    }
    order.push_back(DesignField::f);
    return order;
}

namespace {

std::optional<std::string> OutOfRange(float value, const InputRange& range) {
    if (range.Contains(value)) return std::nullopt;
    return RangeMessage(range);
}

}  // namespace

std::optional<std::string> CheckDesignInput(const DesignProblem& problem, DesignField field) {
    const CoilInputs& in = problem.known;
    switch (field) {
        case DesignField::Target:
            return std::nullopt;
        case DesignField::L:
            return OutOfRange(in.L, RangeOf(CoilField::L));
        case DesignField::D:
            return OutOfRange(in.D, RangeOf(CoilField::D));
        case DesignField::d:
            return OutOfRange(in.d, RangeOf(CoilField::d));
        case DesignField::N:
            return OutOfRange(in.N, RangeOf(CoilField::N));
        case DesignField::f:
            return OutOfRange(in.f, RangeOf(CoilField::f));
        case DesignField::Pitch:
            break;
    }
    if (auto failure = OutOfRange(problem.pitch, kRangePitch)) return failure;
    if (problem.pitch < in.d) return kPitchBelowWireMessage;
    return std::nullopt;
}

std::optional<DesignInputFailure> CheckDesignInputs(const DesignProblem& problem) {
    for (const DesignField field : DesignReadingOrder(problem)) {
        if (auto message = CheckDesignInput(problem, field)) {
            return DesignInputFailure{field, std::move(*message)};
        }
    }
    return std::nullopt;
}
