// The rate of CalculateCoil alone on the rows of a batch file, the floor
// that the whole program's batch rate is measured against.
//   calculate_rows_bench FILE.csv [benchmark options]
// FILE: a header row L,D,d,N,f and plain rows, as make_coils.py writes them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"

namespace {

std::vector<CoilInputs> gRows;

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
