// The whole physical model of one coil. Goals: a typical coil (20 mm long,
// 10 mm across, 1 mm wire, 20 turns, 10 MHz) at most 10 us, a coil of 10000
// turns at most 100 us. A coil of 1.5 turns takes Neumann's integral too.
#include <benchmark/benchmark.h>

#include "physics/physical_model.h"

namespace {

void Evaluate(benchmark::State& state, physics::CoilSpec coil) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(coil);
        benchmark::DoNotOptimize(physics::EvaluatePhysical(coil));
    }
}

void BM_PhysicalModelOneCoil(benchmark::State& state) { Evaluate(state, {20, 10, 1.0, 20, 10}); }
BENCHMARK(BM_PhysicalModelOneCoil);

void BM_PhysicalModelTenThousandTurns(benchmark::State& state) {
    Evaluate(state, {1000, 100, 0.08, 10000, 0.1});
}
BENCHMARK(BM_PhysicalModelTenThousandTurns);

void BM_PhysicalModelFewTurns(benchmark::State& state) { Evaluate(state, {3, 20, 0.5, 1.5, 10}); }
BENCHMARK(BM_PhysicalModelFewTurns);

}  // namespace

BENCHMARK_MAIN();
