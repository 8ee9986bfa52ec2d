// The rate of CalculateCoil alone, and of CalculateFromTexts alone, on the
// rows of a batch file: the floors that the whole program's batch rate is
// measured against.
//   calculate_rows_bench FILE.csv [benchmark options]
// FILE: a header row L,D,d,N,f and plain rows, as make_coils.py writes them.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"
#include "calc/text_calculation.h"

namespace {

std::vector<CoilInputs> gRows;
std::vector<std::array<std::string, 5>> gTexts;

bool Load(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || line != "L,D,d,N,f") return false;
    while (std::getline(in, line)) {
        std::string texts[5];
        std::istringstream fields(line);
        for (auto& text : texts) std::getline(fields, text, ',');
        const CoilInputReading reading = ReadCoilInputs(
            {.L = texts[0], .D = texts[1], .d = texts[2], .N = texts[3], .f = texts[4]});
        if (reading.failure) return false;
        gRows.push_back(reading.values);
        gTexts.push_back({texts[0], texts[1], texts[2], texts[3], texts[4]});
    }
    return !gRows.empty();
}

void BM_CalculateCoilOnRows(benchmark::State& state) {
    for (auto _ : state) {
        for (const CoilInputs& row : gRows) {
            const CoilOutcome outcome = CalculateCoil(row);
            benchmark::DoNotOptimize(outcome.results.inductance.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(gRows.size()));
}
BENCHMARK(BM_CalculateCoilOnRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the five texts of each row to its result texts and written-back
// inputs, the strings reused as a batch reuses them.
void BM_CalculateFromTextsOnRows(benchmark::State& state) {
    TextCalculation out;
    for (auto _ : state) {
        for (const auto& t : gTexts) {
            CalculateFromTexts({.L = t[0], .D = t[1], .d = t[2], .N = t[3], .f = t[4]}, {}, out);
            benchmark::DoNotOptimize(out.outcome.results.inductance.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(gTexts.size()));
}
BENCHMARK(BM_CalculateFromTextsOnRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !Load(argv[1])) {
        std::cerr << "usage: calculate_rows_bench FILE.csv [benchmark options]\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
