#include "cli/coil_record.h"

#include "calc/tuning_capacitance.h"

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Parse:
            return "parse";
        case ErrorKind::Range:
            return "range";
        case ErrorKind::Winding:
            return "winding";
        case ErrorKind::Record:
            break;
    }
    return "record";
}

std::optional<std::size_t> FieldColumnNamed(std::string_view name) {
    const std::optional<CoilField> field = FieldNamed(name);
    if (!field) return std::nullopt;
    return ColumnOf(*field);
}

void EvaluateCoil(const CoilInputTexts& texts, CoilRecord& out) {
    out.error.reset();
    out.tuning.reset();
    CalculateFromTexts(texts, {}, out.calculation);
    const CoilInputReading& reading = out.calculation.reading;
    if (reading.failure) {
        const InputFailure& failure = *reading.failure;
        out.error = RecordError{
            failure.field,
            failure.kind == InputFailureKind::Parse ? ErrorKind::Parse : ErrorKind::Range,
            failure.message};
        return;
    }
    if (!out.calculation.outcome.turnsFit) {
        out.error = RecordError{std::nullopt, ErrorKind::Winding, kWindingMessage};
        return;
    }
    out.tuning = TuningCapacitanceOf(out.calculation.outcome, reading.values.f);
}
