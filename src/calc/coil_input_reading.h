#pragma once

#include <optional>
#include <string>

#include "calc/coil_inputs.h"

enum class InputFailureKind { Parse, Range };

struct InputFailure {
    CoilField field;
    InputFailureKind kind;
    std::string message;  // as the window shows it
};

struct CoilInputReading {
    // Each field read before the failure, and a failing value that is out of
    // range, replaces the previous value; the others keep it.
    CoilInputs values;
    std::optional<InputFailure> failure;
};

// The five texts in kReadingOrder; the first failure wins.
CoilInputReading ReadCoilInputs(const CoilInputTexts& texts, const CoilInputs& previous = {});
