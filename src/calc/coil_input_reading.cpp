#include "calc/coil_input_reading.h"

#include "calc/number_reading.h"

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
