#include <gtest/gtest.h>

#include "physics/current_sheet.h"
#include "physics/round_wire_correction.h"

namespace {

// Nagaoka's coefficient against the published table (F. W. Grover, Inductance
// Calculations, 1946, the table of K against diameter over length, to four decimals), D/L from 0.1
// to 10.
TEST(CurrentSheet, NagaokaMatchesPublishedTable) {
    struct Row {
        double diameter_over_length, k;
    };
    const Row table[] = {
        {0.1, 0.9588}, {0.5, 0.8181}, {1.0, 0.6884}, {2.0, 0.5255}, {10.0, 0.2033}};
    for (const Row& row : table) {
        EXPECT_NEAR(physics::NagaokaCoefficient(1.0, row.diameter_over_length), row.k, 5e-5)
            << "D/L = " << row.diameter_over_length;
    }
}

// Long and short limits: K -> 1 - 4D/(3 pi L) for a long coil (Grover 1946,
// eq. 120), and the current sheet of 10 turns, L = D = 10 mm, is
// mu0 pi (5 mm)^2 100 / 10 mm * 0.68842 (physics_reference.py).
TEST(CurrentSheet, LongCoilLimitAndOneInductance) {
    const double ratio = 1e-3;
    EXPECT_NEAR(physics::NagaokaCoefficient(1.0, ratio), 1 - 4 * ratio / (3 * 3.141592653589793),
                1e-6);
    EXPECT_NEAR(physics::CurrentSheetInductanceNh(10, 10, 10), 679.4458795018602, 1e-9);
}

// Published values of Knight's series for k_m (D. W. Knight, 2016, table of
// Rosa's B) and of k_s at DC for p = 3 mm, d = 1.2 mm.
TEST(RoundWireCorrection, MatchesPublishedValues) {
    EXPECT_NEAR(physics::MutualTermKm(10), 0.26641, 5e-6);
    EXPECT_NEAR(physics::MutualTermKm(50), 0.31822, 5e-6);
    EXPECT_NEAR(physics::MutualTermKm(100), 0.32689, 5e-6);
    EXPECT_NEAR(physics::SelfTermKs(3, 1.2, 1.0), -0.3594, 5e-5);
    EXPECT_NEAR(physics::MutualTermKm(1), 0.0, 1e-5);
    EXPECT_EQ(physics::MutualTermKm(0.5), 0.0);
}

}  // namespace
