#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/command_report.h"
#include "design/design_problem.h"
#include "design/sweep_reading.h"

// lumivex solve turns|length: the given inputs as typed.
struct SolveOptions {
    Unknown unknown = Unknown::Turns;
    std::string inductance, D, d, f;
    std::optional<std::string> L, N, pitch;  // L or the pitch for turns, N for length
    bool closeWound = false;                 // turns at a pitch of d
    std::optional<BatchFormat> format;       // none: the one-coil text
    ModelChoice
        model;  // the records' results; physical alone: the target is the physical inductance
};

CommandReport RunSolve(const SolveOptions& options);

// lumivex sweep: the records of every step, and the chart when asked for.
struct SweepOptions {
    SweepTexts texts;
    BatchFormat format = BatchFormat::Csv;
    std::string plot;                  // .png or .svg; empty: none
    std::vector<std::string> results;  // as ResultKey names them
    // The records' results; the chart's are classic but for those the
    // physical model alone gives (the impedance's), drawn with its options.
    ModelChoice model;
};

CommandReport RunSweep(const SweepOptions& options);
