#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/coil_sweep.h"
#include "design/sweep_chart.h"

// What the command line asks the chart renderer (lumivex-plot) to draw: the
// sweep, computed again there by the same library, the results one chart
// each, and the image file.
struct PlotRequest {
    SweepSpec sweep;
    std::vector<ChartResult> results;
    std::string output;  // .png or .svg
};

// A result as the record schema names it: inductance, q, resonance,
// tuning_capacitance.
const char* ResultKey(ChartResult result);
std::optional<ChartResult> ResultFromKey(std::string_view key);

// The renderer's arguments, in order: OUTPUT FIELD FROM TO STEPS lin|log
// L D d N f RESULT..., every number in a text that reads back exactly.
std::vector<std::string> PlotArguments(const PlotRequest& request);

// The request those arguments make, or why they make none.
struct PlotParse {
    std::optional<PlotRequest> request;
    std::string problem;
};
PlotParse ParsePlotArguments(std::span<const std::string_view> args);
