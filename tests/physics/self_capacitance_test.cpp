#include "physics/self_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "coil/capacitance_table.h"

namespace {

// Knight's formula with polystyrene inside (eps_i = 2.56) against Medhurst's
// table of coils on polystyrene rods (pF per cm of diameter, the classic
// table): within 2 % rms over L/D 0.1 to 10 (1.8 %; 2.06 % with the nodes to
// 50) and 5 % worst over the whole table (Knight 2016 gives 2 % rms). A very
// large N leaves the pitch angle's factor at 1, as in the table.
TEST(KnightSelfCapacitance, ReproducesMedhurstsTableOnPolystyrene) {
    double sum_sq = 0;
    int counted = 0;
    double worst = 0;
    for (int i = 0; i < kCapTableSize; ++i) {
        const double D = 10.0;  // mm: 1 cm, so C in pF equals the table's coefficient
        const double L = CapRatioNodes[i] * D;
        const double c = physics::KnightSelfCapacitancePf(L, D, 1e9, 2.56);
        const double err = c / CapCoefficients[i] - 1;
        if (CapRatioNodes[i] <= 10) {
            sum_sq += err * err;
            ++counted;
        }
        worst = std::max(worst, std::abs(err));
    }
    EXPECT_LT(std::sqrt(sum_sq / counted), 0.02);
    EXPECT_LT(worst, 0.05);
}

// The air-cored coil (eps_i = 1) against Medhurst's polystyrene values:
// 1.5 to 1.8 times lower for L/D 0.1 to 1, about 1.06 at 10. Rows from
// physics_reference.py; the pitch angle enters through 1/cos^2 psi.
TEST(KnightSelfCapacitance, AirCoreAndPitch) {
    struct Row {
        double L, D, N, eps_i, pf;
    };
    const Row rows[] = {
        {1, 10, 1e9, 1.0, 0.5442842111742272},   {10, 10, 1e9, 1.0, 0.31075261872226745},
        {100, 10, 1e9, 1.0, 1.2426888063216641}, {20, 10, 20, 1.0, 0.38709588303046344},
        {50, 5, 60, 2.56, 0.6682018179993242},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(physics::KnightSelfCapacitancePf(r.L, r.D, r.N, r.eps_i), r.pf, 1e-12 * r.pf)
            << r.L << " " << r.D << " " << r.N << " " << r.eps_i;
    }
}

}  // namespace
