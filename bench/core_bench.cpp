#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "coil/capacitance_table.h"
#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"
#include "coil/q_table.h"

// Every measured routine lives in another translation unit, so its constant
// arguments cannot be folded away; only the results are kept alive. (The
// read-write form of DoNotOptimize on a local is miscompiled by GCC here.)

namespace {

// The heaviest coil within the input ranges: both first-kind core calls run
// to their step limit (9 passes) and both second-kind calls take 11 passes,
// 5120 sines in all.
constexpr float kWorstL = 0.05f;
constexpr float kWorstD = 50.0f;
constexpr float kWorstN = 1.0f;

// Exactly the sines and square roots that Inductance(kWorstL, kWorstD, ...)
// evaluates, on the same arguments, prepared beforehand so that running it
// costs those calls and nothing else.
class RefinementFloor {
  public:
    RefinementFloor(float L, float D) {
        const float D2 = D * D;
        const double h2 = static_cast<double>(L) * L + D2;
        double k = D / std::sqrt(h2);
        if (k > 1) k = 1.0 / k;
        extraRoot_ = h2;
        // Both integrals at the coil amplitude: the core at the half period,
        // then at the reflected amplitude. Pass counts as the refinement
        // makes them for this coil.
        const double reflected = 3.1415926 - 1.57079632;
        AddCore(k, 1.5707963, 9);
        AddCore(k, reflected, 9);
        AddCore(k, 1.5707963, 11);
        AddCore(k, reflected, 11);
    }

    void Run() const {
        for (std::size_t i = 0; i < sineArgs_.size(); ++i) {
            benchmark::DoNotOptimize(std::sin(sineArgs_[i]));
            benchmark::DoNotOptimize(std::sqrt(rootArgs_[i]));
        }
        benchmark::DoNotOptimize(std::sqrt(extraRoot_));
    }

    std::size_t Sines() const { return sineArgs_.size(); }

  private:
    void AddCore(double k, double phi, int passes) {
        Add(k, phi);
        double h = phi;
        int n = 1;
        for (int p = 0; p < passes; ++p) {
            for (int i = 0; i < n; ++i) Add(k, (i + 0.5) * h);
            h = h * 0.5;
            n = 2 * n;
        }
    }
    void Add(double k, double t) {
        const double s = std::sin(t);
        sineArgs_.push_back(t);
        rootArgs_.push_back(1.0 - ((s * s) * k) * k);
    }

    std::vector<double> sineArgs_;
    std::vector<double> rootArgs_;
    double extraRoot_ = 0;
};

void BM_Inductance(benchmark::State& state, float L, float D, float N) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Inductance(L, D, N));
    }
}
BENCHMARK_CAPTURE(BM_Inductance, long_100_1_50, 100.0f, 1.0f, 50.0f);
BENCHMARK_CAPTURE(BM_Inductance, square_10_10_10, 10.0f, 10.0f, 10.0f);
BENCHMARK_CAPTURE(BM_Inductance, short_1_10_3, 1.0f, 10.0f, 3.0f);
BENCHMARK_CAPTURE(BM_Inductance, worst_0p05_50_1, kWorstL, kWorstD, kWorstN);

void BM_InductanceWorstFloor(benchmark::State& state) {
    const RefinementFloor floor(kWorstL, kWorstD);
    for (auto _ : state) floor.Run();
    state.counters["sines"] = static_cast<double>(floor.Sines());
}
BENCHMARK(BM_InductanceWorstFloor);

// Thread CPU time, so that preemption by other processes does not count.
double ThreadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Both in turn within one iteration, so that they share the conditions of
// the machine; "ratio" is the worst-case Inductance time over its floor.
void BM_InductanceWorstOverFloor(benchmark::State& state) {
    const RefinementFloor floor(kWorstL, kWorstD);
    double inductance = 0, floorTime = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        benchmark::DoNotOptimize(Inductance(kWorstL, kWorstD, kWorstN));
        const double t1 = ThreadSeconds();
        floor.Run();
        const double t2 = ThreadSeconds();
        inductance += t1 - t0;
        floorTime += t2 - t1;
    }
    state.counters["ratio"] = inductance / floorTime;
}
BENCHMARK(BM_InductanceWorstOverFloor);

void BM_Interpolate1D(benchmark::State& state) {
    const double r = 12.0;  // a full eight-node window in the middle of the table
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            theCoilMath.Interpolate1D(CapRatioNodes, CapCoefficients, kCapTableSize, r));
    }
}
BENCHMARK(BM_Interpolate1D);

void BM_Interpolate2D(benchmark::State& state) {
    const double x = 0.5, y = 3.0;  // eight x nodes, seven y nodes
    for (auto _ : state) {
        benchmark::DoNotOptimize(theCoilMath.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients,
                                                           kQPitchCount, kQShapeCount, x, y));
    }
}
BENCHMARK(BM_Interpolate2D);

void BM_ReadNumber(benchmark::State& state, const char* text) {
    const std::string input = text;
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber(input));
}
BENCHMARK_CAPTURE(BM_ReadNumber, plain, "12.5");
BENCHMARK_CAPTURE(BM_ReadNumber, exponent, "  1.23456D-003\t");

void BM_FormatNumber(benchmark::State& state, double value) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(value));
}
BENCHMARK_CAPTURE(BM_FormatNumber, fixed, 679.44612345678);
BENCHMARK_CAPTURE(BM_FormatNumber, exponent, 9.86542123e-7);

void BM_CalculateCoil(benchmark::State& state, CoilInputs in) {
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCoil(in));
}
BENCHMARK_CAPTURE(BM_CalculateCoil, typical, CoilInputs{10, 10, 0.5f, 10, 10});
BENCHMARK_CAPTURE(BM_CalculateCoil, worst, CoilInputs{kWorstL, kWorstD, 0.01f, kWorstN, 1});

}  // namespace

BENCHMARK_MAIN();
