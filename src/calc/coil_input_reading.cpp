#include "calc/coil_input_reading.h"

#include "calc/number_reading.h"

const char* FieldName(CoilField field) {
    switch (field) {
        case CoilField::L:
            return "L";
        case CoilField::D:
            return "D";
        case CoilField::N:
            return "N";
        case CoilField::d:
            return "d";
        case CoilField::f:
            return "f";
    }
    return "";
}

std::optional<CoilField> FieldNamed(std::string_view name) {
    for (const CoilField field : kReadingOrder) {
        if (name == FieldName(field)) return field;
    }
    return std::nullopt;
}

const InputRange& RangeOf(CoilField field) {
    switch (field) {
        case CoilField::L:
            return kRangeLength;
        case CoilField::D:
            return kRangeDiameter;
        case CoilField::N:
            return kRangeTurns;
        case CoilField::d:
            return kRangeWire;
        case CoilField::f:
            break;
    }
    return kRangeFrequency;
}

float& ValueOf(CoilInputs& inputs, CoilField field) {
    switch (field) {
        case CoilField::L:
            return inputs.L;
        case CoilField::D:
            return inputs.D;
        case CoilField::N:
            return inputs.N;
        case CoilField::d:
            return inputs.d;
        case CoilField::f:
            break;
    }
    return inputs.f;
}

float ValueOf(const CoilInputs& inputs, CoilField field) {
    CoilInputs copy = inputs;
    return ValueOf(copy, field);
}

std::string_view TextOf(const CoilInputTexts& texts, CoilField field) {
    switch (field) {
        case CoilField::L:
            return texts.L;
        case CoilField::D:
            return texts.D;
        case CoilField::N:
            return texts.N;
        case CoilField::d:
            return texts.d;
        case CoilField::f:
            break;
    }
    return texts.f;
}

CoilInputReading ReadCoilInputs(const CoilInputTexts& texts, const CoilInputs& previous) {
    CoilInputReading reading{previous, std::nullopt};
    for (const CoilField field : kReadingOrder) {
        const std::optional<float> value = ReadNumber(TextOf(texts, field));
        if (!value) {
            reading.failure = InputFailure{field, InputFailureKind::Parse, kNotANumberMessage};
            break;
        }
        ValueOf(reading.values, field) = *value;
        const InputRange& range = RangeOf(field);
        if (!range.Contains(*value)) {
            reading.failure = InputFailure{field, InputFailureKind::Range, RangeMessage(range)};
            break;
        }
    }
    return reading;
}
