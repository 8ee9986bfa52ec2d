#pragma once

#include <string>

#include "cli/coil_record.h"
#include "cli/jsonl_reader.h"

// One output line for an evaluated record: the members of its object in
// their order (L, D, d, N and f as texts, the others as written; any named
// like a result dropped), then the results and their unrounded values, or
// the error. The model choice says whether the classic results, the object
// "physical" or both are written.
void AppendJsonlRecord(std::string& out, const JsonObject& object, const CoilRecord& coil,
                       const ModelChoice& model = {});
