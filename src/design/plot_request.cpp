#include "design/plot_request.h"

#include <charconv>

#include "calc/exact_text.h"
#include "calc/number_reading.h"

namespace {

constexpr const char* kResultKeys[] = {"inductance", "q", "resonance", "tuning_capacitance"};
constexpr std::size_t kFixedArguments = 11;  // output to f

}  // namespace

const char* ResultKey(ChartResult result) { return kResultKeys[static_cast<int>(result)]; }

std::optional<ChartResult> ResultFromKey(std::string_view key) {
    for (const ChartResult result : kChartResults) {
        if (key == ResultKey(result)) return result;
    }
    return std::nullopt;
}

std::vector<std::string> PlotArguments(const PlotRequest& request) {
    const SweepSpec& s = request.sweep;
    std::vector<std::string> args{
        request.output,          FieldName(s.field),
        ExactFloatText(s.from),  ExactFloatText(s.to),
        std::to_string(s.steps), s.scale == SweepScale::Logarithmic ? "log" : "lin"};
    for (const CoilField field : kColumnOrder) {
        args.push_back(ExactFloatText(ValueOf(s.fixed, field)));
    }
    for (const ChartResult result : request.results) args.emplace_back(ResultKey(result));
    return args;
}

PlotParse ParsePlotArguments(std::span<const std::string_view> args) {
    if (args.size() <= kFixedArguments) return {std::nullopt, "too few arguments"};
    PlotRequest request;
    request.output = args[0];
    SweepSpec& s = request.sweep;
    const std::optional<CoilField> field = FieldNamed(args[1]);
    if (!field) return {std::nullopt, "no input named " + std::string(args[1])};
    s.field = *field;
    const auto number = [&](std::size_t i) { return ReadNumber(args[i]); };
    const std::optional<float> from = number(2);
    const std::optional<float> to = number(3);
    if (!from || !to) return {std::nullopt, "the sweep's ends are not numbers"};
    s.from = *from;
    s.to = *to;
    const std::string_view steps = args[4];
    const auto [end, error] = std::from_chars(steps.data(), steps.data() + steps.size(), s.steps);
    if (error != std::errc() || end != steps.data() + steps.size()) {
        return {std::nullopt, "the steps are not a whole number"};
    }
    if (args[5] != "lin" && args[5] != "log")
        return {std::nullopt, "the scale is neither lin nor log"};
    s.scale = args[5] == "log" ? SweepScale::Logarithmic : SweepScale::Linear;
    std::size_t at = 6;
    for (const CoilField f : kColumnOrder) {
        const std::optional<float> value = number(at++);
        if (!value)
            return {std::nullopt, std::string("input ") + FieldName(f) + " is not a number"};
        ValueOf(s.fixed, f) = *value;
    }
    for (; at < args.size(); ++at) {
        const std::optional<ChartResult> result = ResultFromKey(args[at]);
        if (!result) return {std::nullopt, "no result named " + std::string(args[at])};
        request.results.push_back(*result);
    }
    return {std::move(request), {}};
}
