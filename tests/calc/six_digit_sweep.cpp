// The quick six-digit rounding held to the exact one on random doubles and
// floats of every magnitude (uniform bit patterns: every binary exponent,
// subnormals included) and on every tie a double can hold: n × 10^p exactly,
// n a seven-digit integer ending in 5, with its neighbours one unit in the
// last place either side.
//
//   six_digit_sweep RANDOM_COUNT TIE_STRIDE [SEED]
//
// checks RANDOM_COUNT doubles and as many floats, and every TIE_STRIDE-th
// tie. It fails on any disagreement, and when the quick path declines more
// than one random value in ten thousand that is not an exact tie.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>

#include "calc/decimal_conversion.h"
#include "calc/six_digit_rounding.h"
#include "numeric/bit_cast.h"

namespace {

struct Tally {
    const char* name;
    std::uint64_t checked = 0;
    std::uint64_t answered = 0;
    std::uint64_t disagreements = 0;
    std::uint64_t declinedTies = 0;  // declined values that are exact ties

    void Check(double magnitude) {
        ++checked;
        const std::optional<SixDigits> quick = QuickSixDigits(magnitude);
        if (!quick) {
            const DecimalNumber exact = ExactDecimal(magnitude);
            if (exact.digits.size() == 7 && exact.digits.back() == '5') ++declinedTies;
            return;
        }
        ++answered;
        const SixDigits exact = ExactSixDigits(magnitude);
        if (*quick == exact) return;
        if (++disagreements <= 10) {
            std::printf("%s %a: quick %ue%d, exact %ue%d\n", name, magnitude, quick->significand,
                        quick->exponent, exact.significand, exact.exponent);
        }
    }

    void Report() const {
        std::printf(
            "%-7s %11llu checked, %11llu answered by the quick path, %llu disagree; "
            "%llu declined, %llu of them exact ties\n",
            name, static_cast<unsigned long long>(checked),
            static_cast<unsigned long long>(answered),
            static_cast<unsigned long long>(disagreements),
            static_cast<unsigned long long>(checked - answered),
            static_cast<unsigned long long>(declinedTies));
    }
};

// A finite positive value from random bits.
template <class Float, class Bits, class Engine>
Float RandomMagnitude(Engine& engine) {
    for (;;) {
        const auto bits = static_cast<Bits>(engine()) & (std::numeric_limits<Bits>::max() >> 1);
        const auto value = BitCast<Float>(bits);
        if (std::isfinite(value) && value != 0) return value;
    }
}

// n × 10^p as a double where it is exact: n × 5^p × 2^p below 2^53 for p >= 0,
// and (n / 5^-p) × 2^p when 5^-p divides n.
std::optional<double> ExactTie(std::uint64_t n, int p) {
    std::uint64_t odd = n;
    for (int i = 0; i < (p < 0 ? -p : p); ++i) {
        if (p > 0) {
            odd *= 5;
            if (odd >= (std::uint64_t{1} << 53)) return std::nullopt;
        } else {
            if (odd % 5 != 0) return std::nullopt;
            odd /= 5;
        }
    }
    return std::ldexp(static_cast<double>(odd), p);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RANDOM_COUNT TIE_STRIDE [SEED]\n", argv[0]);
        return 2;
    }
    const std::uint64_t count = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t stride = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261216;
    if (stride == 0) return 2;
    std::mt19937_64 engine(seed);

    Tally doubles{"doubles"}, floats{"floats"}, ties{"ties"}, nearTies{"near"};
    for (std::uint64_t i = 0; i < count; ++i) {
        doubles.Check(RandomMagnitude<double, std::uint64_t>(engine));
        floats.Check(RandomMagnitude<float, std::uint32_t>(engine));
    }
    // 5^10 is the largest power of 5 among seven-digit numbers, and
    // 1000005 × 5^15 exceeds 2^53.
    std::uint64_t index = 0;
    for (int p = -10; p <= 14; ++p) {
        for (std::uint64_t n = 1000005; n <= 9999995; n += 10) {
            const std::optional<double> tie = ExactTie(n, p);
            if (!tie || index++ % stride != 0) continue;
            ties.Check(*tie);
            nearTies.Check(std::nextafter(*tie, 0.0));
            nearTies.Check(std::nextafter(*tie, 1e308));
        }
    }
    for (const Tally* tally : {&doubles, &floats, &ties, &nearTies}) tally->Report();

    const bool agree = doubles.disagreements + floats.disagreements + ties.disagreements +
                           nearTies.disagreements ==
                       0;
    const auto quickEnough = [](const Tally& t) {
        return (t.checked - t.answered - t.declinedTies) * 10000 <= t.checked;
    };
    const bool answers = quickEnough(doubles) && quickEnough(floats);
    if (!answers) std::printf("the quick path declines too many random values\n");
    return agree && answers ? 0 : 1;
}
