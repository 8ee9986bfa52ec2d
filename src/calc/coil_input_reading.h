#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/coil_calculation.h"
#include "calc/input_range.h"

// The five inputs, named as every front end names them.
enum class CoilField { L, D, N, d, f };

// The order in which the inputs are read and checked; the first failure wins.
inline constexpr std::array<CoilField, 5> kReadingOrder{CoilField::L, CoilField::D, CoilField::N,
                                                        CoilField::d, CoilField::f};

// The order in which records, files and commands list the inputs.
inline constexpr std::array<CoilField, 5> kColumnOrder{CoilField::L, CoilField::D, CoilField::d,
                                                       CoilField::N, CoilField::f};

// "L", "D", "N", "d" or "f".
const char* FieldName(CoilField field);
// The field of that name, if any.
std::optional<CoilField> FieldNamed(std::string_view name);
const InputRange& RangeOf(CoilField field);
float& ValueOf(CoilInputs& inputs, CoilField field);
float ValueOf(const CoilInputs& inputs, CoilField field);

enum class InputFailureKind { Parse, Range };

struct InputFailure {
    CoilField field;
    InputFailureKind kind;
    std::string message;  // as the window shows it
};

// The texts as typed (UTF-8).
struct CoilInputTexts {
    std::string_view L, D, d, N, f;
};
std::string_view TextOf(const CoilInputTexts& texts, CoilField field);

struct CoilInputReading {
    // Each field read before the failure, and a failing value that is out of
    // range, replaces the previous value; the others keep it.
    CoilInputs values;
    std::optional<InputFailure> failure;
};

CoilInputReading ReadCoilInputs(const CoilInputTexts& texts, const CoilInputs& previous = {});
