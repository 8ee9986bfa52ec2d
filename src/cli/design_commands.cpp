#include "cli/design_commands.h"

#include "calc/exact_text.h"
#include "cli/design_records.h"
#include "cli/plot_launch.h"
#include "cli/single_coil.h"
#include "design/coil_solver.h"
#include "design/design_reading.h"
#include "design/plot_request.h"

namespace {

const char* OptionName(DesignField field) {
    if (const std::optional<CoilField> coil = CoilFieldOf(field)) return FieldName(*coil);
    return field == DesignField::Target ? "inductance" : "pitch";
}

CommandReport Refused(const std::string& message) { return {{}, "lumivex: " + message + "\n", 1}; }

// The solved value first, exactly; the coil as calc shows it after that.
std::string SolvedLine(const Design& design, const DesignProblem& problem) {
    const CoilInputs& coil = design.coil;
    if (problem.unknown == Unknown::Length) return "L = " + ExactFloatText(coil.L) + " mm\n";
    std::string line = "N = " + ExactFloatText(coil.N);
    if (problem.spacing == Spacing::Pitch) line += ", L = " + ExactFloatText(coil.L) + " mm";
    return line + "\n";
}

}  // namespace

CommandReport RunSolve(const SolveOptions& o) {
    const bool turns = o.unknown == Unknown::Turns;
    const bool atPitch = turns && (o.pitch || o.closeWound);
    DesignTexts texts{
        .unknown = o.unknown,
        .spacing = atPitch ? Spacing::Pitch : Spacing::FixedLength,
        .unit = TargetUnit::Nanohenry,
        .target = o.inductance,
        .pitch = o.closeWound ? std::string_view(o.d) : (o.pitch ? *o.pitch : std::string_view()),
        .coil = {.L = o.L ? *o.L : std::string_view(),
                 .D = o.D,
                 .d = o.d,
                 .N = o.N ? *o.N : std::string_view(),
                 .f = o.f}};
    const DesignReading reading = ReadDesignInputs(texts);
    if (reading.failure) {
        return Refused(std::string(OptionName(reading.failure->field)) + ": " +
                       reading.failure->message);
    }
    const SolveResult result = Solve(reading.problem);
    if (result.failure) return Refused(result.failure->message);
    const Design& design = *result.design;
    const CoilField solved = turns ? CoilField::N : CoilField::L;

    if (o.format) {
        return {
            WriteDesignRecords(*o.format, {{design.coil, design.outcome}}, solved, o.model).text,
            {},
            0};
    }
    CoilRecord record;
    RecordOfCoil(design.coil, design.outcome, record, o.model);
    const CommandReport report = ReportCoilRecord(record, o.model);
    return {SolvedLine(design, reading.problem) + report.out, report.err, report.status};
}

CommandReport RunSweep(const SweepOptions& o) {
    const SweepReading reading = ReadSweep(o.texts);
    if (!reading.spec) return Refused(reading.problem);
    const SweepSpec& spec = *reading.spec;

    const DesignRecords records = WriteDesignRecords(o.format, Sweep(spec), std::nullopt, o.model);
    CommandReport report{records.text, {}, records.anyError ? 1 : 0};
    if (o.plot.empty()) return report;

    PlotRequest request{spec, {}, o.plot};
    for (const std::string& key : o.results) {
        if (const auto result = ResultFromKey(key)) request.results.push_back(*result);
    }
    if (request.results.empty()) request.results.push_back(ChartResult::Inductance);
    const std::string program = FindPlotProgram();
    const std::string problem = program.empty()
                                    ? "lumivex-plot, which draws charts, is not installed"
                                    : RunPlotProgram(program, PlotArguments(request));
    if (!problem.empty()) {
        report.err += "lumivex: " + o.plot + ": " + problem + "\n";
        report.status = 2;
    }
    return report;
}
