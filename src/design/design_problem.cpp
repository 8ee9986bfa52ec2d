#include "design/design_problem.h"

#include "calc/coil_inputs.h"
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
    if (const std::optional<CoilField> coil = CoilFieldOf(field)) {
        return OutOfRange(ValueOf(problem.known, *coil), RangeOf(*coil));
    }
    if (field == DesignField::Target) return std::nullopt;
    if (auto failure = OutOfRange(problem.pitch, kRangePitch)) return failure;
    if (problem.pitch < problem.known.d) return kPitchBelowWireMessage;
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

physics::CoilSpec PhysicalCoil(const CoilInputs& coil, double permittivity, double resistivity,
                               physics::Mounting mounting) {
    return {.length = coil.L,
            .diameter = coil.D,
            .wire = coil.d,
            .turns = coil.N,
            .frequency = coil.f,
            .former_permittivity = permittivity,
            .resistivity = resistivity,
            .mounting = mounting};
}

physics::CoilSpec PhysicalSpec(const DesignProblem& problem, const CoilInputs& coil,
                               std::optional<double> permittivity) {
    return PhysicalCoil(coil, permittivity.value_or(1.0), problem.resistivity, problem.mounting);
}
