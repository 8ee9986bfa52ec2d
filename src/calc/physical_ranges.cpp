#include "calc/physical_ranges.h"

#include "calc/coil_calculation.h"
#include "calc/number_reading.h"

WindingRefusal RefusalOf(const CoilInputs& in) {
    if (!(in.d < in.D)) return WindingRefusal::WireAsThickAsCoil;
    if (!TurnsFit(in.L, in.N, in.d)) return WindingRefusal::TurnsDoNotFit;
    return WindingRefusal::None;
}

CoilInputReading ReadCoilInputsIn(const CoilInputTexts& texts, RangeSet set) {
    CoilInputReading reading;
    for (const CoilField field : kReadingOrder) {
        const std::optional<float> value = ReadNumber(TextOf(texts, field));
        if (!value) {
            reading.failure = InputFailure{field, InputFailureKind::Parse, kNotANumberMessage};
            break;
        }
        ValueOf(reading.values, field) = *value;
        const InputRange& range = RangeOf(field, set);
        if (!range.Contains(*value)) {
            reading.failure = InputFailure{field, InputFailureKind::Range, RangeMessage(range)};
            break;
        }
    }
    return reading;
}
