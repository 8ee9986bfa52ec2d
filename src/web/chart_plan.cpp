#include "web/chart_plan.h"

#include <optional>
#include <string>

#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calc/text_calculation.h"
#include "design/sweep_chart.h"
#include "web/js_texts.h"

using emscripten::val;

namespace {

// The steps of the design window's sweeps.
constexpr int kChartSteps = 121;

ChartResult ResultNamed(const std::string& name) {
    if (name == "q") return ChartResult::Q;
    if (name == "resonance") return ChartResult::Resonance;
    if (name == "tuning") return ChartResult::TuningCapacitance;
    return ChartResult::Inductance;
}

val Point(const ChartPoint& point) {
    val out = val::object();
    out.set("x", point.x);
    out.set("y", point.y);
    return out;
}

// An axis title's name and unit: "调谐电容 (pF)" is "调谐电容" in "pF".
std::string NameOf(const std::string& title) { return title.substr(0, title.find(" (")); }
std::string UnitOf(const std::string& title) {
    const std::size_t open = title.find(" (");
    return open == std::string::npos ? std::string()
                                     : title.substr(open + 2, title.size() - open - 3);
}

// Why a chart shows no curve, or a flat one, in Chinese; empty when it
// shows a curve that varies.
std::string ChartNotice(const ChartPlan& plan, ChartResult result) {
    std::size_t points = 0;
    for (const auto& run : plan.runs) points += run.size();
    const std::string name = ResultName(result);
    if (points == 0) return "在此范围内无法计算" + name + "。";
    if (plan.yMin == plan.yMax) {
        const std::string unit = UnitOf(plan.yTitle);
        return name + "不随" + NameOf(plan.xTitle) + "变化:处处为 " + FormatNumber(plan.yMin) +
               (unit.empty() ? "" : " " + unit) + "。";
    }
    return {};
}

}  // namespace

val ChartPlanOf(const val& texts) {
    const TextCalculation page = CalculateFromTexts(JsTexts(texts).View());
    if (!page.Computed()) return val::null();
    const CoilInputs& coil = page.reading.values;
    const CoilField input = FieldNamed(TextMember(texts, "input")).value_or(CoilField::N);
    const std::optional<float> pitch =
        input == CoilField::N ? ReadNumber(TextMember(texts, "pitch")) : std::nullopt;
    const TargetUnit unit =
        TextMember(texts, "unit") == "uH" ? TargetUnit::Microhenry : TargetUnit::Nanohenry;
    const SweepSpec spec = SweepAround(coil, input, kChartSteps, pitch);
    const ChartResult result = ResultNamed(TextMember(texts, "result"));
    const ChartPlan plan =
        PlanChart(spec, Sweep(spec), result, SweepRecord{coil, page.outcome}, unit);
    val runs = val::array();
    for (const auto& run : plan.runs) {
        val points = val::array();
        for (const ChartPoint& point : run) points.call<void>("push", Point(point));
        runs.call<void>("push", points);
    }
    val lines = val::array();
    for (const ChartLine& line : plan.lines) {
        val entry = val::object();
        entry.set("x", line.x);
        entry.set("label", line.label);
        lines.call<void>("push", entry);
    }
    val out = val::object();
    out.set("xTitle", plan.xTitle);
    out.set("yTitle", plan.yTitle);
    out.set("xLog", plan.xLog);
    out.set("yLog", plan.yLog);
    out.set("xMin", plan.xMin);
    out.set("xMax", plan.xMax);
    out.set("yMin", plan.yMin);
    out.set("yMax", plan.yMax);
    out.set("runs", runs);
    out.set("mark", plan.mark ? Point(*plan.mark) : val::null());
    out.set("lines", lines);
    out.set("notice", ChartNotice(plan, result));
    return out;
}
