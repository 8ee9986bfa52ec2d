// lumivex: the calculator's results from the command line, one coil or a
// batch from CSV or JSON Lines.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "cli/batch.h"
#include "cli/output_file.h"
#include "cli/progress.h"
#include "cli/single_coil.h"

namespace {

constexpr int kUsageError = 2;

struct Options {
    std::optional<std::string> L, D, d, N, f;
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

std::optional<BatchFormat> FormatOf(const Options& options) {
    std::string name = options.format;
    if (name.empty()) {
        const auto dot = options.input.rfind('.');
        if (dot == std::string::npos || options.input == "-") return std::nullopt;
        name = Lower(options.input.substr(dot + 1));
    }
    if (name == "csv") return BatchFormat::Csv;
    if (name == "jsonl") return BatchFormat::Jsonl;
    return std::nullopt;
}

int RunSingle(const Options& o) {
    if (!o.L || !o.D || !o.d || !o.N || !o.f) {
        return Fail("calc needs -L, -D, -d, -N and -f, or --input FILE (see --help)");
    }
    const SingleCoilReport report =
        ReportSingleCoil({.L = *o.L, .D = *o.D, .d = *o.d, .N = *o.N, .f = *o.f});
    std::cout << report.out << std::flush;
    std::cerr << report.err;
    return report.status;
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
    BatchSummary summary;
    try {
        summary = RunBatch(
            input, *output,
            {.format = *format, .jobs = o.jobs, .progress = progress ? &*progress : nullptr});
    } catch (const BatchFileError& e) {
        if (progress) progress->Finish(0);
        return Fail(name + ": " + e.what());
    } catch (const OutputError& e) {
        return Fail(outputName + ": " + e.what());
    } catch (const std::system_error& e) {
        return Fail(name + ": " + e.what());
    }
    if (progress) progress->Finish(summary.records);
    try {
        output->Commit();
    } catch (const OutputError& e) {
        return Fail(outputName + ": " + e.what());
    }
    return summary.anyError ? 1 : 0;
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
    CLI::Option* fields[] = {
        calc->add_option("-L,--length", o.L, "winding length in mm (0.01 to 100)"),
        calc->add_option("-D,--diameter", o.D, "coil diameter in mm (0.1 to 50)"),
        calc->add_option("-d,--wire", o.d, "wire diameter in mm (0.01 to 3)"),
        calc->add_option("-N,--turns", o.N, "number of turns (0.1 to 100)"),
        calc->add_option("-f,--frequency", o.f, "working frequency in MHz (0 to 1000)"),
    };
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? 0 : kUsageError;
    }
    return o.input.empty() ? RunSingle(o) : RunFile(o);
}
