#include <benchmark/benchmark.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calc/text_calculation.h"
#include "coil/capacitance_table.h"
#include "coil/coil_constants.h"
#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"
#include "coil/q_table.h"
#include "numeric/coil_math_probe.h"
#include "numeric/sine.h"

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

// Takes down the argument of every sine and square root the refinement
// evaluates, in order.
class SineRecorder final : public EllipticProbe {
  public:
    void Integrand(double t, double radicand) override {
        sineArgs.push_back(t);
        rootArgs.push_back(radicand);
    }
    void SingularEndSine(double phi) override { singularSineArgs.push_back(phi); }

    std::vector<double> sineArgs;
    std::vector<double> rootArgs;
    std::vector<double> singularSineArgs;
};

// Exactly the sines and square roots that Inductance(L, D, ...) evaluates,
// on the same arguments, prepared beforehand so that running it costs those
// calls and nothing else. The arguments come from the real refinement (its
// probed form), so its pass counts and constants are the code's own.
class RefinementFloor {
  public:
    RefinementFloor(float L, float D) {
        // The modulus as Inductance forms it, D squared in single precision.
        const float D2 = D * D;
        const double h2 = static_cast<double>(L) * L + D2;
        const double k = D / std::sqrt(h2);
        extraRoot_ = h2;
        // Both integrals at the coil amplitude, as Inductance takes them.
        SineRecorder recorder;
        ProbedEllipticF(k, kCompleteAmplitude, recorder);
        ProbedEllipticE(k, kCompleteAmplitude, recorder);
        sineArgs_ = std::move(recorder.sineArgs);
        rootArgs_ = std::move(recorder.rootArgs);
        singularSineArgs_ = std::move(recorder.singularSineArgs);
    }

    void Run() const {
        for (std::size_t i = 0; i < sineArgs_.size(); ++i) {
            benchmark::DoNotOptimize(Sine(sineArgs_[i]));
            benchmark::DoNotOptimize(std::sqrt(rootArgs_[i]));
        }
        for (double t : singularSineArgs_) benchmark::DoNotOptimize(Sine(t));
        benchmark::DoNotOptimize(std::sqrt(extraRoot_));
    }

    std::size_t Sines() const { return sineArgs_.size() + singularSineArgs_.size(); }

  private:
    std::vector<double> sineArgs_;
    std::vector<double> rootArgs_;
    std::vector<double> singularSineArgs_;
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

// The number texts, and the C library's "%.6g" on the same values as the
// reference (its exponent has two digits, and it rounds ties to even: the
// cost, not the text, is compared). The tie takes the exact path.
constexpr double kFixedText = 679.44612345678;
constexpr double kExponentText = 9.86542123e-7;
constexpr double kTieText = 2.890625;

void BM_FormatNumber(benchmark::State& state, double value) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatNumber(value));
}
BENCHMARK_CAPTURE(BM_FormatNumber, fixed, kFixedText);
BENCHMARK_CAPTURE(BM_FormatNumber, exponent, kExponentText);
BENCHMARK_CAPTURE(BM_FormatNumber, tie, kTieText);

void BM_Snprintf6g(benchmark::State& state, double value) {
    // Read through a volatile, so that the compiler cannot work out the
    // text of a constant.
    const volatile double source = value;
    char text[32];
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.6g", source));
        benchmark::DoNotOptimize(text[0]);
    }
}
BENCHMARK_CAPTURE(BM_Snprintf6g, fixed, kFixedText);
BENCHMARK_CAPTURE(BM_Snprintf6g, exponent, kExponentText);
BENCHMARK_CAPTURE(BM_Snprintf6g, tie, kTieText);

// The typical coil's mandated work: every integrand evaluation that its
// inductance makes (its probed form gives the arguments), each a sine, a
// square root and a division, on arguments prepared beforehand.
class IntegrandFloor {
  public:
    IntegrandFloor(float L, float D) {
        const float D2 = D * D;
        const double k = D / std::sqrt(static_cast<double>(L) * L + D2);
        SineRecorder recorder;
        ProbedEllipticF(k, kCompleteAmplitude, recorder);
        ProbedEllipticE(k, kCompleteAmplitude, recorder);
        sineArgs_ = std::move(recorder.sineArgs);
        rootArgs_ = std::move(recorder.rootArgs);
    }

    void Run() const {
        for (std::size_t i = 0; i < sineArgs_.size(); ++i) {
            benchmark::DoNotOptimize(Sine(sineArgs_[i]));
            benchmark::DoNotOptimize(1.0 / std::sqrt(rootArgs_[i]));
        }
    }

    std::size_t Evaluations() const { return sineArgs_.size(); }

  private:
    std::vector<double> sineArgs_;
    std::vector<double> rootArgs_;
};

const CoilInputs kTypical{10, 10, 0.5f, 10, 10};
const CoilInputTexts kTypicalTexts{.L = "10", .D = "10", .d = "0.5", .N = "10", .f = "10"};

void BM_TypicalFloor(benchmark::State& state) {
    const IntegrandFloor floor(kTypical.L, kTypical.D);
    for (auto _ : state) floor.Run();
    state.counters["evaluations"] = static_cast<double>(floor.Evaluations());
}
BENCHMARK(BM_TypicalFloor);

void BM_CalculateFromTexts(benchmark::State& state) {
    TextCalculation out;
    for (auto _ : state) {
        CalculateFromTexts(kTypicalTexts, {}, out);
        benchmark::DoNotOptimize(out.outcome.results.inductance.data());
    }
}
BENCHMARK(BM_CalculateFromTexts);

// The typical calculation from its five texts and its floor in turn within
// one iteration, each repeated so that reading the clock weighs nothing;
// "ratio" is the calculation's time over the floor's (goal at most 2).
void BM_TypicalOverFloor(benchmark::State& state) {
    constexpr int kRepeats = 100;
    const IntegrandFloor floor(kTypical.L, kTypical.D);
    TextCalculation out;
    double calculation = 0, floorTime = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        for (int i = 0; i < kRepeats; ++i) {
            CalculateFromTexts(kTypicalTexts, {}, out);
            benchmark::DoNotOptimize(out.outcome.results.inductance.data());
        }
        const double t1 = ThreadSeconds();
        for (int i = 0; i < kRepeats; ++i) floor.Run();
        const double t2 = ThreadSeconds();
        calculation += t1 - t0;
        floorTime += t2 - t1;
    }
    state.counters["ratio"] = calculation / floorTime;
}
BENCHMARK(BM_TypicalOverFloor);

void BM_CalculateCoil(benchmark::State& state, CoilInputs in) {
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCoil(in));
}
BENCHMARK_CAPTURE(BM_CalculateCoil, typical, kTypical);
BENCHMARK_CAPTURE(BM_CalculateCoil, worst, CoilInputs{kWorstL, kWorstD, 0.01f, kWorstN, 1});

}  // namespace

BENCHMARK_MAIN();
