#include "design/design_reading.h"

#include "calc/input_range.h"
#include "calc/number_reading.h"

std::string_view DesignTextOf(const DesignTexts& texts, DesignField field) {
    if (const std::optional<CoilField> coil = CoilFieldOf(field)) return TextOf(texts.coil, *coil);
    return field == DesignField::Target ? texts.target : texts.pitch;
}

namespace {

void Store(DesignProblem& problem, DesignField field, float value, TargetUnit unit) {
    if (const std::optional<CoilField> coil = CoilFieldOf(field)) {
        ValueOf(problem.known, *coil) = value;
    } else if (field == DesignField::Target) {
        problem.target = value * NanohenryPer(unit);
    } else {
        problem.pitch = value;
    }
}

}  // namespace

DesignReading ReadDesignInputs(const DesignTexts& texts) {
    DesignReading reading;
    reading.problem.unknown = texts.unknown;
    reading.problem.spacing = texts.spacing;
    reading.problem.unit = texts.unit;
    reading.problem.model = texts.model;
    for (const DesignField field : DesignReadingOrder(reading.problem)) {
        const std::optional<float> value = ReadNumber(DesignTextOf(texts, field));
        if (!value) {
            reading.failure =
                DesignInputFailure{field, DesignInputFault::NotANumber, kNotANumberMessage};
            break;
        }
        Store(reading.problem, field, *value, texts.unit);
        if (auto failure = CheckDesignInput(reading.problem, field)) {
            reading.failure = std::move(failure);
            break;
        }
    }
    return reading;
}
