#pragma once

#include "calc/coil_inputs.h"
#include "cli/coil_record.h"
#include "cli/command_report.h"

// The one-coil form: the results on standard output with labels and units,
// the window's message on standard error, and the exit status.
CommandReport ReportSingleCoil(const CoilInputTexts& texts);

// The same for a record already evaluated.
CommandReport ReportCoilRecord(const CoilRecord& coil);
