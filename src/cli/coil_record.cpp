#include "cli/coil_record.h"

#include <algorithm>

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

void EvaluateCoil(const CoilInputTexts& texts, CoilRecord& out, const ModelChoice& model) {
    out.error.reset();
    out.tuning.reset();
    out.physical.reset();
    const CoilInputReading reading = ReadCoilInputs(texts);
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
