#include "design/model_curves.h"

#include <algorithm>
#include <cmath>

#include "calc/exact_text.h"
#include "calc/tuning_capacitance.h"
#include "design/sweep_table.h"

namespace {

double ImpedancePart(const physics::CoilImpedance& z, ChartResult chart) {
    switch (chart) {
        case ChartResult::Phase:
            return z.phase;
        case ChartResult::SeriesResistance:
            return z.series_resistance;
        case ChartResult::SeriesReactance:
            return z.series_reactance;
        case ChartResult::ApparentInductance:
            return z.apparent_inductance;
        default:
            break;
    }
    return z.magnitude;
}

}  // namespace

std::optional<double> PhysicalResultOf(const physics::PhysicalResult& result, float f,
                                       ChartResult chart) {
    double value = 0;
    switch (chart) {
        case ChartResult::Inductance:
            value = result.inductance;
            break;
        case ChartResult::Q:
            value = result.q;
            break;
        case ChartResult::Resonance:
            value = result.resonance;
            break;
        case ChartResult::TuningCapacitance:
            if (f == 0) return std::nullopt;
            value = TuningCapacitance(result.inductance, result.capacitance, f);
            if (!(value > 0)) return std::nullopt;
            break;
        default:
            if (!result.impedance) return std::nullopt;
            value = ImpedancePart(*result.impedance, chart);
            break;
    }
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

ChartCurve PhysicalCurve(const SweepSpec& spec, const std::vector<SweepRecord>& records,
                         ChartResult result,
                         const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                         TargetUnit unit) {
    const double scale = IsInductance(result) ? NanohenryPer(unit) : 1.0;
    ChartCurve curve;
    std::vector<ChartPoint> run;
    for (const SweepRecord& record : records) {
        // A coil whose turns do not fit is no coil for either model.
        const std::optional<double> y =
            record.outcome.turnsFit
                ? PhysicalResultOf(physics::EvaluatePhysical(coilSpec(record.inputs)),
                                   record.inputs.f, result)
                : std::nullopt;
        if (!y) {
            if (!run.empty()) curve.runs.push_back(std::move(run));
            run.clear();
            continue;
        }
        run.push_back({ValueOf(record.inputs, spec.field), *y / scale});
    }
    if (!run.empty()) curve.runs.push_back(std::move(run));
    return curve;
}

void AddCurve(ChartPlan& plan, const std::string& planName, ChartCurve curve) {
    plan.name = planName;
    bool any = !plan.runs.empty() || plan.mark.has_value();
    double low = plan.yMin, high = plan.yMax;
    for (const auto& run : curve.runs) {
        for (const ChartPoint& p : run) {
            low = any ? std::min(low, p.y) : p.y;
            high = any ? std::max(high, p.y) : p.y;
            any = true;
        }
    }
    if (any) {
        plan.yMin = low;
        plan.yMax = high;
        plan.yLog = low > 0 && high >= 100 * low;
    }
    plan.curves.push_back(std::move(curve));
}

ChartPlan PhysicalPlan(const SweepSpec& spec, const std::vector<SweepRecord>& records,
                       ChartResult result,
                       const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                       TargetUnit unit) {
    ChartPlan plan = PlanChart(spec, {}, result, std::nullopt, unit);
    AddCurve(plan, {}, PhysicalCurve(spec, records, result, coilSpec, unit));
    plan.runs = std::move(plan.curves.front().runs);
    plan.curves.clear();
    plan.name.clear();
    if (spec.field == CoilField::f)
        MarkResonance(plan, physics::EvaluatePhysical(coilSpec(spec.fixed)).resonance);
    return plan;
}

std::string BothModelsTableCsv(const std::vector<SweepRecord>& records,
                               const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                               TargetUnit unit) {
    const std::string classic = SweepTableCsv(records, unit);
    const std::string prefix = "物理模型 ";
    std::string out;
    std::size_t at = classic.find('\n');
    out += classic.substr(0, at);
    for (const std::string& name :
         {AxisTitle(ChartResult::Inductance, unit), std::string("自分布电容 (pF)"),
          AxisTitle(ChartResult::Q), AxisTitle(ChartResult::Resonance),
          AxisTitle(ChartResult::TuningCapacitance)}) {
        out += ',' + prefix + name;
    }
    out += '\n';
    for (const SweepRecord& record : records) {
        const std::size_t from = at + 1;
        at = classic.find('\n', from);
        out += classic.substr(from, at - from);
        if (!record.outcome.turnsFit) {
            out += ",,,,,\n";
            continue;
        }
        const physics::PhysicalResult result = physics::EvaluatePhysical(coilSpec(record.inputs));
        const auto append = [&out](const std::optional<double>& value) {
            out += ',';
            if (value) out += ShortestText(*value);
        };
        const auto inductance = PhysicalResultOf(result, record.inputs.f, ChartResult::Inductance);
        append(inductance ? std::optional(InUnit(*inductance, unit)) : std::nullopt);
        append(std::isfinite(result.capacitance) ? std::optional(result.capacitance)
                                                 : std::nullopt);
        append(PhysicalResultOf(result, record.inputs.f, ChartResult::Q));
        append(PhysicalResultOf(result, record.inputs.f, ChartResult::Resonance));
        append(PhysicalResultOf(result, record.inputs.f, ChartResult::TuningCapacitance));
        out += '\n';
    }
    return out;
}
