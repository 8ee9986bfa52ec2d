#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "cli/measure_command.h"

// The measure command and its options, filling request.
struct MeasureOptions {
    MeasureRequest request;
    std::string format = "text";
    std::string mounting = "free";
};

CLI::App* AddMeasureCommand(CLI::App& app, MeasureOptions& o);

// Runs it once parsed.
CommandReport RunMeasureCommand(MeasureOptions& o);
