#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"
#include "cli/model_choice.h"
#include "physics/physical_model.h"

// Why a record has no results: the window's refusals (parse, range,
// winding) or a record that could not be read (record).
enum class ErrorKind { Parse, Range, Winding, Record };

const char* ErrorKindName(ErrorKind kind);

struct RecordError {
    std::optional<CoilField> field;  // absent for winding and record
    ErrorKind kind;
    std::string message;
};

// Index in kColumnOrder of the input that a column or key names, if any.
std::optional<std::size_t> FieldColumnNamed(std::string_view name);

// One coil as the batch writes it: the error, or the window's results with
// the inputs written back as the window shows them after Calculate.
struct CoilRecord {
    std::optional<RecordError> error;
    std::array<std::string, 5> writtenBack;  // in kColumnOrder order
    CoilOutcome outcome;
    std::optional<double> tuning;                     // pF
    std::optional<physics::PhysicalResult> physical;  // when the model choice asks for it
    // The input a design solved for, kept exactly in JSON's values; set by
    // the one who writes the record, untouched by EvaluateCoil.
    std::optional<std::pair<CoilField, float>> solved;
};

// Why a text of that many bytes is refused: the window's field holds fewer.
std::string TooLongMessage(std::size_t bytes);

// What Calculate in the window makes of these texts, plus the tuning
// capacitance, and the physical model of the same coil (the values as read)
// when the choice asks for it; a text the window's field could not hold is a
// parse error.
void EvaluateCoil(const CoilInputTexts& texts, CoilRecord& out, const ModelChoice& model = {});
