#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"
#include "cli/batch.h"

struct DesignRecords {
    std::string text;       // the header or nothing, then one record per coil
    bool anyError = false;  // some coil was refused (its turns do not fit)
};

// Coils a design made, written exactly as calc --input writes the same coils
// typed with texts that read back as their exact values; a solved input is
// added to each record's JSON values.
DesignRecords WriteDesignRecords(BatchFormat format, const std::vector<CoilInputs>& coils,
                                 std::optional<CoilField> solved = std::nullopt,
                                 const ModelChoice& model = {});
