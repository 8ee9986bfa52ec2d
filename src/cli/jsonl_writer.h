#pragma once

#include <string>

#include "cli/coil_record.h"
#include "cli/jsonl_reader.h"
#include "cli/record.h"

// One output line for one input line: the input's members in their order
// (L, D, d, N and f as texts, the others as written; any named like a result
// dropped), then the results and their unrounded values, or the error.
// error is set when the record has no results.
// The model choice says whether the classic results, the object "physical"
// or both are written.
void AppendJsonlRecord(std::string& out, const RecordView& record, JsonObject& object,
                       CoilRecord& coil, bool& error, const ModelChoice& model = {});
