#pragma once

#include "calc/coil_inputs.h"
#include "cli/batch.h"
#include "cli/coil_record.h"
#include "cli/command_report.h"
#include "cli/model_choice.h"

// The one-coil form: the results on standard output with labels and units,
// the window's message on standard error, and the exit status; the classic
// results, the physical model's (after the line "physical model") or both.
CommandReport ReportSingleCoil(const CoilInputTexts& texts, const ModelChoice& model = {});

// The same for a record already evaluated with this model choice.
CommandReport ReportCoilRecord(const CoilRecord& coil, const ModelChoice& model = {});

// The one coil as the record a batch of it gives, in CSV (with its header)
// or JSON Lines, with the chosen model's columns; status 1 when it has no
// results.
CommandReport ReportSingleCoilRecord(BatchFormat format, const CoilInputTexts& texts,
                                     const ModelChoice& model = {});
