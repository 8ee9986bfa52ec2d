#include "cli/coil_record.h"

#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calc/tuning_capacitance.h"
#include "design/design_problem.h"

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Parse:
            return "parse";
        case ErrorKind::Range:
            return "range";
        case ErrorKind::Winding:
            return "winding";
        case ErrorKind::Solve:
            return "solve";
        case ErrorKind::Record:
            break;
    }
    return "record";
}

std::string ErrorFieldName(const RecordError& error) {
    return error.field ? FieldName(*error.field) : std::string(error.otherField);
}

namespace {

// The physical model of the coil whose inputs are these values, when the
// choice asks for it.
void EvaluatePhysicalOf(const CoilInputs& in, const ModelChoice& model, CoilRecord& out) {
    if (!model.Physical()) return;
    out.physical = physics::EvaluatePhysical(
        PhysicalCoil(in, model.formerPermittivity, model.resistivity, model.mounting));
}

// The first input in reading order whose text the window's field could not hold.
std::optional<CoilField> FirstTooLong(const CoilInputTexts& texts) {
    for (const CoilField field : kReadingOrder) {
        if (TextOf(texts, field).size() > kFieldBytes) return field;
    }
    return std::nullopt;
}

}  // namespace

std::string TooLongMessage(std::size_t bytes) {
    return "a text of " + std::to_string(bytes) + " bytes; an input field holds at most " +
           std::to_string(kFieldBytes);
}

void EvaluateCoil(const CoilInputTexts& texts, CoilRecord& out, const ModelChoice& model) {
    out.error.reset();
    out.tuning.reset();
    out.physical.reset();
    CalculateFromTexts(texts, {}, out.calculation);
    const CoilInputReading& reading = out.calculation.reading;
    // The window never holds a longer text, so it is refused where the window
    // would first meet it, rather than read cut short.
    const std::optional<CoilField> tooLong = FirstTooLong(texts);
    if (tooLong && (!reading.failure ||
                    FactsOf(*tooLong).reading <= FactsOf(reading.failure->field).reading)) {
        out.error =
            RecordError{*tooLong, ErrorKind::Parse, TooLongMessage(TextOf(texts, *tooLong).size())};
        return;
    }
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
    EvaluatePhysicalOf(reading.values, model, out);
}

void EvaluateRecord(std::string&& problem, const CoilInputTexts& texts, CoilRecord& out,
                    const ModelChoice& model) {
    if (problem.empty()) {
        EvaluateCoil(texts, out, model);
        return;
    }
    out.tuning.reset();
    out.physical.reset();
    out.error = RecordError{std::nullopt, ErrorKind::Record, std::move(problem)};
}

void RecordOfCoil(const CoilInputs& coil, const CoilOutcome& outcome, CoilRecord& out,
                  const ModelChoice& model) {
    out.error.reset();
    out.tuning.reset();
    out.physical.reset();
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
    EvaluatePhysicalOf(coil, model, out);
}
