// The quick elliptic integrals (both kinds in lockstep), the Q table read
// through Table2D, and the inductance and unloaded Q built on them, held bit
// for bit to their plain forms (frozen_formulas.cpp) on random coils.
//
//   equivalence_sweep COILS [SEED]
//
// Each draw is a coil within the input ranges (half of them with typed
// values of one to three significant digits, so that the Q table is often
// read on its nodes, and some with L/D exactly a column of the table), a
// modulus and amplitude anywhere (NaN, infinities and folded amplitudes
// included), a point of the Q table (on its nodes, beyond it, NaN), and a
// number text of up to 25 significant digits read against the C library's
// correctly rounded strtod in the "C" locale. It fails on any difference.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>

#include "calc/number_reading.h"
#include "coil/coil_formulas.h"
#include "coil/q_table.h"
#include "frozen_formulas.h"
#include "numeric/bit_cast.h"
#include "numeric/coil_math.h"
#include "numeric/table_2d.h"

namespace {

std::uint64_t gDifferences = 0;

void Compare(const char* what, double quick, double plain, double a, double b, double c) {
    if (BitCast<std::uint64_t>(quick) == BitCast<std::uint64_t>(plain)) return;
    if (++gDifferences <= 20) {
        std::printf("%s(%.17g, %.17g, %.17g): %.17g against %.17g\n", what, a, b, c, quick, plain);
    }
}

class Draws {
  public:
    explicit Draws(std::uint64_t seed) : engine_(seed) {}

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    int Index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

    // A float in [low, high], either anywhere or as typed with a few digits.
    float Input(float low, float high, bool typed) {
        const double v = Uniform(low, high);
        if (!typed) return static_cast<float>(v);
        const int digits = 1 + Index(3);
        const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(v)));
        const float rounded = static_cast<float>(std::round(v * scale) / scale);
        return rounded < low ? low : (rounded > high ? high : rounded);
    }

    // Anything: a value in range, beyond it, or not finite.
    double Argument(double low, double high, const double* nodes, int n) {
        switch (Index(8)) {
            case 0:
                return nodes[Index(n)];
            case 1:
                return std::numeric_limits<double>::quiet_NaN();
            case 2:
                return Index(2) ? std::numeric_limits<double>::infinity()
                                : -std::numeric_limits<double>::infinity();
            case 3:
                return Uniform(-1e12, 1e12);
            default:
                return Uniform(low, high);
        }
    }

  private:
    std::mt19937_64 engine_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: equivalence_sweep COILS [SEED]\n");
        return 2;
    }
    const std::uint64_t coils = std::strtoull(argv[1], nullptr, 10);
    Draws draws(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const CCoilMath math;
    const Table2D qTable(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount, kQShapeCount);
    if (!qTable.Tame()) {
        std::printf("the Q table is not tame\n");
        return 1;
    }
    const double kModuli[] = {0.0, 1.0, -1.0, 0.5, 2.0};
    for (std::uint64_t i = 0; i < coils; ++i) {
        const bool typed = draws.Index(2) == 0;
        const float L = draws.Input(0.01f, 100.0f, typed);
        float D = draws.Input(0.1f, 50.0f, typed);
        if (draws.Index(8) == 0) D = static_cast<float>(L / QShapeNodes[draws.Index(kQShapeCount)]);
        const float d = draws.Input(0.01f, 3.0f, typed);
        const float N = draws.Input(0.1f, 100.0f, typed);
        const float f = draws.Input(0.0f, 1000.0f, typed);
        Compare("Inductance", Inductance(L, D, N), frozen::Inductance(L, D, N), L, D, N);
        Compare("UnloadedQ", UnloadedQ(L, D, d, N, f), frozen::UnloadedQ(L, D, d, N, f), L, D,
                d * N);

        const double k = draws.Argument(-1.5, 1.5, kModuli, 5);
        const double phi = draws.Index(4) ? draws.Uniform(-2.0, 2.0) : draws.Uniform(-40.0, 40.0);
        double F, E;
        math.EllipticFE(k, phi, F, E);
        Compare("EllipticF", F, frozen::EllipticF(k, phi), k, phi, 0);
        Compare("EllipticE", E, frozen::EllipticE(k, phi), k, phi, 0);

        const double x = draws.Argument(0.0, 1.2, QPitchNodes, kQPitchCount);
        const double y = draws.Argument(0.0, 110.0, QShapeNodes, kQShapeCount);
        Compare("Q table", qTable.At(x, y),
                frozen::Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount,
                                      kQShapeCount, x, y),
                x, y, 0);
        // A plain number text: the digits of a random value, some typed
        // with few digits, some with more than a 64-bit integer holds.
        char text[40];
        const int digits = 1 + draws.Index(25);
        const double magnitude = std::pow(10.0, draws.Uniform(-8.0, 6.0));
        std::snprintf(text, sizeof text, draws.Index(2) ? "%.*g" : "%.*e", digits - 1, magnitude);
        const std::optional<float> read = ReadNumber(text);
        const float expected = static_cast<float>(std::strtod(text, nullptr));
        if (!read || BitCast<std::uint32_t>(*read) != BitCast<std::uint32_t>(expected)) {
            if (++gDifferences <= 20)
                std::printf("ReadNumber(%s): %.9g\n", text, read.value_or(-1));
        }
    }
    std::printf("%llu coils: %llu differences\n", static_cast<unsigned long long>(coils),
                static_cast<unsigned long long>(gDifferences));
    return gDifferences == 0 ? 0 : 1;
}
