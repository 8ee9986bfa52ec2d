#pragma once

#include "calc/coil_input_reading.h"
#include "cli/command_report.h"
#include "cli/model_choice.h"

// The one-coil form: the results on standard output with labels and units,
// the window's message on standard error, and the exit status; the classic
// results, the physical model's (after the line "physical model") or both.
CommandReport ReportSingleCoil(const CoilInputTexts& texts, const ModelChoice& model = {});
