#pragma once

#include <string>
#include <string_view>

#include "cli/coil_record.h"
#include "cli/jsonl_reader.h"

// One output line for an evaluated record: the members of its object in
// their order (L, D, d, N and f as texts, the others as written; any named
// like a result dropped), then the results and their unrounded values, or
// the error. The model choice says whether the classic results, the object
// "physical" or both are written.
void AppendJsonlRecord(std::string& out, const JsonObject& object, const CoilRecord& coil,
                       const ModelChoice& model = {});

// Whether a key is one the records gain (a result, values, error,
// physical): such a member of the input is replaced.
bool IsJsonlResultKey(std::string_view key);

// Members of an input object named like what the records gain (a measured
// q) are renamed input_NAME; but an object with error, values or physical
// is an earlier output, whose such members are left to be replaced. Answers
// what was done, for standard error; empty where nothing is so named.
std::string KeepResultNamedMembers(JsonObject& object);
