#include <gtest/gtest.h>

#include <algorithm>

#include "calc/number_text.h"
#include "coil/coil_formulas.h"

namespace {

struct QCase {
    float L, D, d, N, f;
    const char* expected;
};

const QCase kCases[] = {
    // Up to L/D = 8 the table polynomial decides, swings included.
    {10, 10, 0.5, 10, 10, "154.161"},  // grid point x = 0.5, y = 1
    {10, 10, 0.5, 10, 1, "48.75"},
    {10, 10, 0.5, 10, 0, "0"},
    {20, 10, 1, 10, 4, "111"},
    {10, 50, 0.25, 4, 1, "37.5"},  // both lower limits of the caller
    {10, 10, 1, 10, 100, "285"},   // close-wound
    {10, 10, 0.25, 10, 1, "34.6641"},
    {30, 5, 0.5, 30, 1, "37.5958"},  // y = 6, above both neighbouring nodes
    {30, 5, 1, 30, 1, "10.1194"},    // y = 6, below both
    // Off the nodes on both axes, so that every coefficient carries weight in
    // some text: x = 0.45 reads the rows x = 0.1 to 0.8, x = 0.85 the rows 0.5
    // to 1.0.
    {15, 10, 0.75, 9, 1, "54.5165"},   // x = 0.45, y = 1.5: columns y = 0.2 to 2
    {15, 10, 0.85, 15, 1, "50.369"},   // x = 0.85, y = 1.5: columns y = 0.2 to 2
    {50, 10, 0.75, 30, 1, "64.9994"},  // x = 0.45, y = 5: columns y = 0.8 to 8
    {50, 10, 0.85, 50, 1, "61.0103"},  // x = 0.85, y = 5: columns y = 0.8 to 8
    // Long coils: blended between the columns at 8 and 100, held beyond.
    {20, 1, 0.5, 20, 1, "6.14022"},
    {60, 1, 0.5, 60, 1, "6.10761"},
    {75, 1, 0.5, 75, 1, "6.09538"},
    {50, 5, 1, 20, 10, "90.1249"},   // x = 0.4
    {100, 1, 0.5, 100, 1, "6.075"},  // the last node
    {100, 0.5, 0.5, 100, 1, "3.0375"},
    {100, 0.1f, 1, 100, 100, "6.9"},  // y just below 1000
    {50, 1, 0.75, 30, 1, "5.92412"},  // x = 0.45, y = 50: columns y = 8 and 100
    {50, 1, 0.85, 50, 1, "6.83358"},  // x = 0.85, y = 50: columns y = 8 and 100
};

TEST(UnloadedQTest, ShowsReferenceTexts) {
    for (const QCase& c : kCases) {
        EXPECT_EQ(FormatNumber(UnloadedQ(c.L, c.D, c.d, c.N, c.f)), c.expected)
            << "L=" << c.L << " D=" << c.D << " d=" << c.d << " N=" << c.N << " f=" << c.f;
    }
}

TEST(UnloadedQTest, LongCoilsStayBetweenTheEndColumns) {
    // Qc read back from Q with D = 1 mm and f = 1 MHz; the table's columns
    // at L/D = 8 and 100 for x = 0.1, 0.5 and 1.0 (0.1f lies a hair off its
    // node, hence the margin).
    const struct {
        float d;
        double at8, at100;
    } rows[] = {{0.1f, 0.29, 0.3}, {0.5f, 0.82, 0.81}, {1.0f, 0.93, 0.92}};
    for (const auto& row : rows) {
        const double low = std::min(row.at8, row.at100) * (1 - 1e-6);
        const double high = std::max(row.at8, row.at100) * (1 + 1e-6);
        for (float L = 8.5f; L <= 100; L += 0.5f) {
            const float N = L;  // x = d
            const double Qc = UnloadedQ(L, 1, row.d, N, 1) / 7.5;
            EXPECT_GE(Qc, low) << "x=" << row.d << " L/D=" << L;
            EXPECT_LE(Qc, high) << "x=" << row.d << " L/D=" << L;
        }
    }
}

}  // namespace
