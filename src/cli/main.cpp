// lumivex: the calculator's results from the command line, one coil or a
// batch from CSV or JSON Lines.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/batch.h"
#include "cli/design_commands.h"
#include "cli/input_options.h"
#include "cli/output_file.h"
#include "cli/progress.h"
#include "cli/single_coil.h"
#include "design/plot_request.h"
#include "design/sweep_chart.h"
#include "physics/physical_constants.h"

namespace {

constexpr int kUsageError = 2;

// --model, --former-permittivity and --resistivity, on every command that
// writes coil records.
struct ModelOptions {
    std::string model = "classic";
    double formerPermittivity = 1.0;
    double resistivity = physics::kCopperResistivity;

    ModelChoice Choice() const {
        const ResultModel m = model == "physical" ? ResultModel::Physical
                              : model == "both"   ? ResultModel::Both
                                                  : ResultModel::Classic;
        return {m, formerPermittivity, resistivity};
    }
};

void AddModelOptions(CLI::App* command, ModelOptions& o) {
    CLI::Option* model =
        command
            ->add_option("--model", o.model,
                         "classic, physical or both: which results the records carry "
                         "(default: classic)")
            ->check(CLI::IsMember({"classic", "physical", "both"}));
    command
        ->add_option("--former-permittivity", o.formerPermittivity,
                     "physical model: relative permittivity inside the winding, 1 to 100 "
                     "(default: 1, air)")
        ->check(CLI::Range(1.0, 100.0))
        ->needs(model);
    command
        ->add_option("--resistivity", o.resistivity,
                     "physical model: the wire's resistivity in ohm m, 1e-9 to 1e-5 "
                     "(default: 1.7241e-8, copper)")
        ->check(CLI::Range(1e-9, 1e-5))
        ->needs(model);
}

// An option's text for each input, by CoilField.
using InputOptions = std::array<std::optional<std::string>, 5>;

std::optional<std::string>& InputOption(InputOptions& inputs, CoilField field) {
    return inputs[static_cast<std::size_t>(field)];
}

// The texts of the inputs given; the others are empty.
CoilInputTexts InputTexts(const InputOptions& inputs) {
    CoilInputTexts texts;
    for (const CoilField field : kColumnOrder) {
        if (const auto& text = inputs[static_cast<std::size_t>(field)])
            TextOf(texts, field) = *text;
    }
    return texts;
}

struct Options {
    InputOptions inputs;
    ModelOptions model;
    std::string input;
    std::string format;
    std::string output;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
};

int Fail(const std::string& message) {
    std::cerr << "lumivex: " << message << '\n';
    return kUsageError;
}

// ASCII only, whatever the locale.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

int Report(const CommandReport& report) {
    std::cout << report.out << std::flush;
    std::cerr << report.err;
    return report.status;
}

std::vector<std::string> ResultKeys() {
    std::vector<std::string> keys;
    for (const ChartResult result : kChartResults) keys.emplace_back(ResultKey(result));
    return keys;
}

std::optional<BatchFormat> FormatNamed(const std::string& name) {
    if (name == "csv") return BatchFormat::Csv;
    if (name == "jsonl") return BatchFormat::Jsonl;
    return std::nullopt;
}

std::optional<BatchFormat> FormatOf(const Options& options) {
    std::string name = options.format;
    if (name.empty()) {
        const auto dot = options.input.rfind('.');
        if (dot == std::string::npos || options.input == "-") return std::nullopt;
        name = Lower(options.input.substr(dot + 1));
    }
    return FormatNamed(name);
}

int RunSingle(const Options& o) {
    if (std::find(o.inputs.begin(), o.inputs.end(), std::nullopt) != o.inputs.end()) {
        return Fail("calc needs -L, -D, -d, -N and -f, or --input FILE (see --help)");
    }
    return Report(ReportSingleCoil(InputTexts(o.inputs), o.model.Choice()));
}

int RunFile(const Options& o) {
    const auto format = FormatOf(o);
    const bool standardInput = o.input == "-";
    const std::string name = standardInput ? "standard input" : o.input;
    if (!format) {
        return Fail("cannot tell the format of " + name +
                    "; name it .csv or .jsonl or give --format csv|jsonl");
    }
    const int input = standardInput ? STDIN_FILENO : open(o.input.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0) return Fail(name + ": " + std::generic_category().message(errno));

    InstallCleanupOnSignals();
    std::unique_ptr<OutputTarget> output;
    const std::string outputName = o.output.empty() ? "standard output" : o.output;
    try {
        output = o.output.empty() ? OutputTarget::StandardOutput() : OutputTarget::File(o.output);
    } catch (const OutputError& e) {
        return Fail(outputName + ": " + e.what());
    }

    std::optional<TerminalProgress> progress;
    if (isatty(STDERR_FILENO)) progress.emplace();
    const auto failDuringBatch = [&](const std::string& message) {
        if (progress) progress->EndLine();
        return Fail(message);
    };
    BatchSummary summary;
    try {
        summary = RunBatch(input, *output,
                           {.format = *format,
                            .jobs = o.jobs,
                            .progress = progress ? &*progress : nullptr,
                            .model = o.model.Choice()});
    } catch (const BatchFileError& e) {
        return failDuringBatch(name + ": " + e.what());
    } catch (const OutputError& e) {
        return failDuringBatch(outputName + ": " + e.what());
    } catch (const std::system_error& e) {
        return failDuringBatch(name + ": " + e.what());
    }
    if (progress) progress->Finish(summary.records);
    try {
        output->Commit();
    } catch (const OutputError& e) {
        return Fail(outputName + ": " + e.what());
    }
    return summary.anyError ? 1 : 0;
}

// A chart file must say which image it is.
std::string ImageSuffix(const std::string& path) {
    const auto dot = path.rfind('.');
    const std::string suffix = dot == std::string::npos ? "" : Lower(path.substr(dot + 1));
    return suffix == "png" || suffix == "svg" ? "" : "name the chart file .png or .svg";
}

struct DesignOptions {
    SolveOptions solve;
    std::string solveFormat;
    std::optional<std::string> vary, from, to, steps;
    InputOptions inputs;
    bool log = false;
    std::string sweepFormat = "csv";
    SweepOptions sweep;
    ModelOptions solveModel, sweepModel;
};

void AddRequired(CLI::App* command, const std::string& names, std::string& value,
                 const std::string& help) {
    command->add_option(names, value, help)->required();
}

void AddCoilInput(CLI::App* command, CoilField field, std::string& value) {
    AddRequired(command, InputOptionNames(field), value, InputOptionHelp(field));
}

void AddSolve(CLI::App& app, DesignOptions& o) {
    CLI::App* solve = app.add_subcommand(
        "solve", "Find the turns or the winding length of a coil for a target inductance");
    solve->require_subcommand(1);
    CLI::App* turns = solve->add_subcommand(
        "turns", "Turns in a winding length (-L), at a pitch (--pitch) or close-wound");
    CLI::App* length = solve->add_subcommand("length", "Winding length for a number of turns (-N)");
    for (CLI::App* command : {turns, length}) {
        AddRequired(command, "--inductance", o.solve.inductance, "target inductance in nH");
        AddCoilInput(command, CoilField::D, o.solve.D);
        AddCoilInput(command, CoilField::d, o.solve.d);
        AddCoilInput(command, CoilField::f, o.solve.f);
        command->add_option("--format", o.solveFormat, "csv or jsonl: one record (default: text)")
            ->check(CLI::IsMember({"csv", "jsonl"}));
        AddModelOptions(command, o.solveModel);
    }
    CLI::Option_group* spacing = turns->add_option_group("spacing");
    spacing->add_option(InputOptionNames(CoilField::L), o.solve.L, InputOptionHelp(CoilField::L));
    spacing->add_option("--pitch", o.solve.pitch,
                        "distance of turns centre to centre in mm, at least d");
    spacing->add_flag("--close-wound", o.solve.closeWound, "turns touching: the pitch is d");
    spacing->require_option(1);
    length->add_option(InputOptionNames(CoilField::N), o.solve.N, InputOptionHelp(CoilField::N))
        ->required();
    turns->callback([&o] { o.solve.unknown = Unknown::Turns; });
    length->callback([&o] { o.solve.unknown = Unknown::Length; });
}

void AddSweep(CLI::App& app, DesignOptions& o) {
    CLI::App* sweep = app.add_subcommand(
        "sweep", "The calculator's records with one input stepped from --from to --to");
    std::vector<std::string> keys;
    for (const CoilField field : kColumnOrder) keys.emplace_back(FieldName(field));
    sweep->add_option("--vary", o.vary, "the input stepped: " + FieldNameList())
        ->required()
        ->check(CLI::IsMember(keys));
    sweep->add_option("--from", o.from, "its first value")->required();
    sweep->add_option("--to", o.to, "its last value")->required();
    sweep->add_option("--steps", o.steps, "records, both ends included (2 to 10000)")->required();
    sweep->add_flag("--log", o.log, "steps of equal ratio instead of equal difference");
    for (const CoilField field : kColumnOrder) {
        sweep->add_option(InputOptionNames(field), InputOption(o.inputs, field),
                          InputOptionHelp(field));
    }
    sweep->add_option("--format", o.sweepFormat, "csv or jsonl (default: csv)")
        ->check(CLI::IsMember({"csv", "jsonl"}));
    AddModelOptions(sweep, o.sweepModel);
    CLI::Option* plot =
        sweep->add_option("--plot", o.sweep.plot, "also draw the chart into this .png or .svg file")
            ->check(ImageSuffix);
    sweep
        ->add_option("--results", o.sweep.results,
                     "what the chart shows: inductance, q, resonance, tuning_capacitance "
                     "(default: inductance)")
        ->delimiter(',')
        ->check(CLI::IsMember(ResultKeys()))
        ->needs(plot);
}

// The sweep needs every input but the one it steps.
std::optional<std::string> MissingSweepInput(const DesignOptions& o) {
    for (const CoilField field : kColumnOrder) {
        const std::string name = FieldName(field);
        if (*o.vary != name && !o.inputs[static_cast<std::size_t>(field)]) {
            return "sweep needs -" + name;
        }
    }
    return std::nullopt;
}

int RunSweepCommand(DesignOptions& o) {
    if (const auto missing = MissingSweepInput(o)) return Fail(*missing + " (see --help)");
    o.sweep.texts = {.vary = *o.vary,
                     .from = *o.from,
                     .to = *o.to,
                     .steps = *o.steps,
                     .logarithmic = o.log,
                     .fixed = InputTexts(o.inputs)};
    o.sweep.format = *FormatNamed(o.sweepFormat);
    o.sweep.model = o.sweepModel.Choice();
    return Report(RunSweep(o.sweep));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Coil calculator: inductance, self-capacitance, unloaded Q and self-resonant\n"
        "frequency of single-layer air-core coils, as the Lumivex window gives them.",
        "lumivex"};
    app.set_version_flag("--version", "lumivex " LUMIVEX_VERSION);
    app.require_subcommand(1);
    app.footer(
        "Exit status: 0 all computed, 1 some record refused, 2 usage or file error.\n"
        "See lumivex(1).");

    Options o;
    CLI::App* calc =
        app.add_subcommand("calc", "Compute one coil from -L -D -d -N -f, or a batch with --input");
    std::vector<CLI::Option*> fields;
    for (const CoilField field : kColumnOrder) {
        fields.push_back(calc->add_option(InputOptionNames(field), InputOption(o.inputs, field),
                                          InputOptionHelp(field)));
    }
    CLI::Option* input = calc->add_option(
        "-i,--input", o.input, "batch: CSV or JSON Lines file of coils, - for standard input");
    calc->add_option("--format", o.format, "csv or jsonl (default: from the file name)")
        ->check(CLI::IsMember({"csv", "jsonl"}))
        ->needs(input);
    calc->add_option("-o,--output", o.output,
                     "batch: write here (whole, or not at all) instead of standard output")
        ->needs(input);
    calc->add_option("-j,--jobs", o.jobs, "batch: threads that compute (default: cores)")
        ->check(CLI::Range(1u, 256u))
        ->needs(input);
    for (CLI::Option* field : fields) field->excludes(input);
    AddModelOptions(calc, o.model);

    DesignOptions design;
    AddSolve(app, design);
    AddSweep(app, design);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }
    if (app.got_subcommand("solve")) {
        design.solve.format = FormatNamed(design.solveFormat);
        design.solve.model = design.solveModel.Choice();
        return Report(RunSolve(design.solve));
    }
    if (app.got_subcommand("sweep")) return RunSweepCommand(design);
    return o.input.empty() ? RunSingle(o) : RunFile(o);
}
