#include "cli/coil_record.h"

#include "calc/number_text.h"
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

void EvaluateRecord(std::string&& problem, const CoilInputTexts& texts, CoilRecord& out) {
    if (problem.empty()) {
        EvaluateCoil(texts, out);
        return;
    }
    out.tuning.reset();
    out.error = RecordError{std::nullopt, ErrorKind::Record, std::move(problem)};
}

void RecordOfCoil(const CoilInputs& coil, const CoilOutcome& outcome, CoilRecord& out) {
    out.error.reset();
    out.tuning.reset();
    for (const CoilField field : kReadingOrder) {
        const InputRange& range = RangeOf(field);
        if (!range.Contains(ValueOf(coil, field))) {
            out.error = RecordError{field, ErrorKind::Range, RangeMessage(range)};
            return;
        }
    }
    if (!outcome.turnsFit) {
        out.error = RecordError{std::nullopt, ErrorKind::Winding, kWindingMessage};
        return;
    }
    out.calculation.reading = {coil, std::nullopt};
    out.calculation.outcome = outcome;
    for (const CoilField field : kReadingOrder) {
        out.calculation.writtenBack[static_cast<std::size_t>(field)] =
            FormatNumber(static_cast<double>(ValueOf(coil, field)));
    }
    out.tuning = TuningCapacitanceOf(outcome, coil.f);
}
