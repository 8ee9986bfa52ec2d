#include <benchmark/benchmark.h>

#include <algorithm>

#include "design/coil_solver.h"
#include "design/coil_sweep.h"

// Solves for coils across the input ranges, counting the evaluations of the
// inductance through the solver's seam: the mean and the most per solve.

namespace {

void RunSolves(benchmark::State& state, const DesignProblem& problem) {
    long evaluations = 0;
    long solves = 0;
    int most = 0;
    const InductanceFunction counted = [&evaluations](float L, float D, float N) {
        ++evaluations;
        return Inductance(L, D, N);
    };
    for (auto _ : state) {
        const long before = evaluations;
        const SolveResult result = Solve(problem, counted);
        benchmark::DoNotOptimize(result.design);
        most = std::max(most, static_cast<int>(evaluations - before));
        ++solves;
    }
    if (solves == 0) return;
    state.counters["evaluations"] = static_cast<double>(evaluations) / solves;
    state.counters["most_evaluations"] = most;
}

DesignProblem Turns(double target, float L, float D, float d) {
    return {
        Unknown::Turns, target, {.L = L, .D = D, .d = d, .N = 0, .f = 10}, Spacing::FixedLength, 0};
}

DesignProblem TurnsAtPitch(double target, float pitch, float D, float d) {
    return {
        Unknown::Turns, target, {.L = 0, .D = D, .d = d, .N = 0, .f = 10}, Spacing::Pitch, pitch};
}

DesignProblem Length(double target, float N, float D, float d) {
    return {Unknown::Length,
            target,
            {.L = 0, .D = D, .d = d, .N = N, .f = 10},
            Spacing::FixedLength,
            0};
}

void BM_SolveTurnsInLength(benchmark::State& state) {
    RunSolves(state, Turns(679.4, 10, 10, 0.1f));
}
BENCHMARK(BM_SolveTurnsInLength);

void BM_SolveTurnsCloseWound(benchmark::State& state) {
    RunSolves(state, TurnsAtPitch(1000, 0.5f, 10, 0.5f));
}
BENCHMARK(BM_SolveTurnsCloseWound);

void BM_SolveTurnsLongCoil(benchmark::State& state) {
    RunSolves(state, TurnsAtPitch(300, 0.2f, 1, 0.2f));
}
BENCHMARK(BM_SolveTurnsLongCoil);

void BM_SolveLength(benchmark::State& state) { RunSolves(state, Length(679.4, 10, 10, 0.5f)); }
BENCHMARK(BM_SolveLength);

void BM_SolveLengthShortCoil(benchmark::State& state) {
    RunSolves(state, Length(200, 1, 50, 0.01f));
}
BENCHMARK(BM_SolveLengthShortCoil);

void BM_SolveOutOfReach(benchmark::State& state) { RunSolves(state, Turns(1e6, 10, 10, 0.5f)); }
BENCHMARK(BM_SolveOutOfReach);

void BM_Sweep200(benchmark::State& state) {
    const SweepSpec spec{CoilField::N,
                         1,
                         100,
                         200,
                         SweepScale::Logarithmic,
                         {.L = 100, .D = 10, .d = 0.5f, .N = 0, .f = 10}};
    for (auto _ : state) benchmark::DoNotOptimize(Sweep(spec));
}
BENCHMARK(BM_Sweep200);

}  // namespace

BENCHMARK_MAIN();
