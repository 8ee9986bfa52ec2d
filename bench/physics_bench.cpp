// The whole physical model of one coil: a typical coil (20 mm long, 10 mm
// across, 1 mm wire, 20 turns, 10 MHz), goal at most 10 us; a coil of 200
// turns; and a coil of 10000 turns (a long secondary: 1000 mm long, 100 mm
// across, 0.08 mm wire, at 0.1 MHz), goal at most 100 us; a coil of 1.5 turns,
// which takes Neumann's integral too.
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

void BM_PhysicalModel200Turns(benchmark::State& state) { Evaluate(state, {200, 20, 0.5, 200, 1}); }
BENCHMARK(BM_PhysicalModel200Turns);

void BM_PhysicalModel10000Turns(benchmark::State& state) {
    Evaluate(state, {1000, 100, 0.08, 10000, 0.1});
}
BENCHMARK(BM_PhysicalModel10000Turns);

// The same at DC, where the model takes the network's resonance but no
// impedance.
void BM_PhysicalModel10000TurnsDc(benchmark::State& state) {
    Evaluate(state, {1000, 100, 0.08, 10000, 0});
}
BENCHMARK(BM_PhysicalModel10000TurnsDc);

void BM_PhysicalModelFewTurns(benchmark::State& state) { Evaluate(state, {3, 20, 0.5, 1.5, 10}); }
BENCHMARK(BM_PhysicalModelFewTurns);

}  // namespace

BENCHMARK_MAIN();
