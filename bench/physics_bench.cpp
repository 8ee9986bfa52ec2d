// The whole physical model of one typical coil (20 mm long, 10 mm across,
// 1 mm wire, 20 turns, 10 MHz): goal at most 20 us.
#include <benchmark/benchmark.h>

#include "physics/physical_model.h"

namespace {

void BM_PhysicalModelOneCoil(benchmark::State& state) {
    physics::CoilSpec coil{20, 10, 1.0, 20, 10};
    for (auto _ : state) {
        benchmark::DoNotOptimize(coil);
        benchmark::DoNotOptimize(physics::EvaluatePhysical(coil));
    }
}
BENCHMARK(BM_PhysicalModelOneCoil);

}  // namespace

BENCHMARK_MAIN();
