#include "design/design_reading.h"

#include "calc/input_range.h"
#include "calc/number_reading.h"

namespace {

std::string_view TextOf(const DesignTexts& texts, DesignField field) {
    switch (field) {
        case DesignField::Target:
            return texts.target;
        case DesignField::L:
            return texts.L;
        case DesignField::D:
            return texts.D;
        case DesignField::d:
            return texts.d;
        case DesignField::N:
            return texts.N;
        case DesignField::f:
            return texts.f;
        case DesignField::Pitch:
            break;
    }
    return texts.pitch;
}

void Store(DesignProblem& problem, DesignField field, float value, TargetUnit unit) {
    switch (field) {
        case DesignField::Target:
            problem.target = value * NanohenryPer(unit);
            return;
        case DesignField::L:
            problem.known.L = value;
            return;
        case DesignField::D:
            problem.known.D = value;
            return;
        case DesignField::d:
            problem.known.d = value;
            return;
        case DesignField::N:
            problem.known.N = value;
            return;
        case DesignField::f:
            problem.known.f = value;
            return;
        case DesignField::Pitch:
            problem.pitch = value;
            return;
    }
}

}  // namespace

DesignReading ReadDesignInputs(const DesignTexts& texts) {
    DesignReading reading;
    reading.problem.unknown = texts.unknown;
    reading.problem.spacing = texts.spacing;
    reading.problem.unit = texts.unit;
    for (const DesignField field : DesignReadingOrder(reading.problem)) {
        const std::optional<float> value = ReadNumber(TextOf(texts, field));
        if (!value) {
            reading.failure = DesignInputFailure{field, kNotANumberMessage};
            break;
        }
        Store(reading.problem, field, *value, texts.unit);
        if (auto message = CheckDesignInput(reading.problem, field)) {
            reading.failure = DesignInputFailure{field, std::move(*message)};
            break;
        }
    }
    return reading;
}
