#include "cli/coil_record.h"

#include <algorithm>

#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calc/tuning_capacitance.h"
#include "cli/write_back.h"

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
    return static_cast<std::size_t>(std::find(kColumnOrder.begin(), kColumnOrder.end(), *field) -
                                    kColumnOrder.begin());
}

namespace {

std::size_t ReadingPosition(CoilField field) {
    return static_cast<std::size_t>(std::find(kReadingOrder.begin(), kReadingOrder.end(), field) -
                                    kReadingOrder.begin());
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
    const CoilInputReading reading = ReadCoilInputs(texts);
    // The window never holds a longer text, so it is refused where the window
    // would first meet it, rather than read cut short.
    const std::optional<CoilField> tooLong = FirstTooLong(texts);
    if (tooLong && (!reading.failure ||
                    ReadingPosition(*tooLong) <= ReadingPosition(reading.failure->field))) {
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
    const CoilInputs& in = reading.values;
    out.outcome = CalculateCoil(in);
    if (!out.outcome.turnsFit) {
        out.error = RecordError{std::nullopt, ErrorKind::Winding, kWindingMessage};
        return;
    }
    for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
        out.writtenBack[i] =
            WriteBackText(TextOf(texts, kColumnOrder[i]), ValueOf(in, kColumnOrder[i]));
    }
    out.tuning = TuningCapacitanceOf(out.outcome, in.f);
    if (model.Physical()) {
        out.physical = physics::EvaluatePhysical({.length = in.L,
                                                  .diameter = in.D,
                                                  .wire = in.d,
                                                  .turns = in.N,
                                                  .frequency = in.f,
                                                  .former_permittivity = model.formerPermittivity,
                                                  .resistivity = model.resistivity});
    }
}
