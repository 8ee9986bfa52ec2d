#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "calc/number_text.h"
#include "coil/coil_formulas.h"
#include "coil/coil_math_instance.h"
#include "coil/q_table.h"

namespace {

struct QCase {
    float L, D, d, N, f;
    const char* expected;
};

const QCase kCases[] = {
    // Below L/D = 2 the table polynomial decides.
    {10, 10, 0.5, 10, 10, "154.161"},  // grid point x = 0.5, y = 1
    {10, 10, 0.5, 10, 1, "48.75"},
    {10, 10, 0.5, 10, 0, "0"},
    {10, 50, 0.25, 4, 1, "37.5"},  // both lower limits of the caller
    {10, 10, 1, 10, 100, "285"},   // close-wound
    {10, 10, 0.25, 10, 1, "34.6641"},
    // Off the nodes on both axes, so that every coefficient carries weight in
    // some text: x = 0.45 reads the rows x = 0.1 to 0.8, x = 0.85 the rows 0.5
    // to 1.0.
    {15, 10, 0.75, 9, 1, "54.5165"},  // x = 0.45, y = 1.5: columns y = 0.2 to 2
    {15, 10, 0.85, 15, 1, "50.369"},  // x = 0.85, y = 1.5: columns y = 0.2 to 2
    // From L/D = 2 on: linear between the columns 2, 4, 8 and 100.
    {20, 10, 1, 10, 4, "111"},      // the column y = 2
    {20, 10, 0.5, 20, 1, "55.5"},   // y = 2, x = 0.5: 0.74 * 75
    {40, 10, 0.5, 40, 1, "60"},     // y = 4: 0.8 * 75
    {80, 10, 0.5, 80, 1, "61.5"},   // y = 8: 0.82 * 75
    {25, 10, 1, 25, 1, "50.4375"},  // y = 2.5
    {25, 10, 0.5, 12.5, 1, "40.6941"},
    {35, 10, 1, 35, 1, "56.8125"},  // y = 3.5
    {35, 10, 0.5, 17.5, 1, "42.1604"},
    {50, 10, 1, 50, 1, "62.4375"},     // y = 5
    {50, 10, 0.75, 30, 1, "58.3229"},  // x = 0.45, y = 5: columns y = 4 and 8
    {50, 10, 0.85, 50, 1, "65.5583"},  // x = 0.85, y = 5: columns y = 4 and 8
    {30, 5, 0.5, 30, 1, "30.375"},     // y = 6
    {30, 5, 1, 30, 1, "32.4375"},      // y = 6
    {60, 10, 1, 60, 10, "205.153"},    // y = 6, close-wound, at 10 MHz
    {65, 10, 1, 65, 1, "66.0938"},     // y = 6.5
    {65, 10, 0.5, 32.5, 1, "44.2211"},
    {79, 10, 1, 79, 1, "69.5063"},        // y = 7.9
    {79, 10, 0.25, 19.75, 1, "14.5016"},  // x = 0.0625, below the first row
    {20, 1, 0.5, 20, 1, "6.14022"},
    {60, 1, 0.5, 60, 1, "6.10761"},
    {75, 1, 0.5, 75, 1, "6.09538"},
    {50, 5, 1, 20, 10, "90.1249"},   // x = 0.4
    {100, 1, 0.5, 100, 1, "6.075"},  // the last column, held beyond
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

// Qc read back from Q with D = 1 mm and f = 1 MHz.
double QcAt(float LD, float x) { return UnloadedQ(LD, 1, x, LD, 1) / 7.5; }

double TableQc(double x, double LD) {
    return theCoilMath.Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount,
                                     kQShapeCount, x, LD);
}

TEST(UnloadedQTest, FromLD2OnStaysBetweenTheNeighbouringColumns) {
    const double columns[] = {2, 4, 8, 100};
    for (float x = 0.1f; x <= 1.0f; x += 0.05f) {
        for (float LD = 2; LD <= 100; LD += 0.25f) {
            int i = 0;
            while (i < 2 && LD >= columns[i + 1]) ++i;
            const double a = TableQc(x, columns[i]);
            const double b = TableQc(x, columns[i + 1]);
            const double Qc = QcAt(LD, x);
            EXPECT_GE(Qc, std::min(a, b) * (1 - 1e-6)) << "x=" << x << " L/D=" << LD;
            EXPECT_LE(Qc, std::max(a, b) * (1 + 1e-6)) << "x=" << x << " L/D=" << LD;
        }
    }
    // On the table's rows the bounds are the table's own entries: columns
    // L/D = 2, 4, 8 and 100 at x = 0.1, 0.5 and 1.0 (0.1f lies a hair off
    // its row, hence the margin).
    const struct {
        float x;
        double at[4];
    } rows[] = {{0.1f, {0.25, 0.27, 0.29, 0.3}},
                {0.5f, {0.74, 0.8, 0.82, 0.81}},
                {1.0f, {0.63, 0.8, 0.93, 0.92}}};
    for (const auto& row : rows) {
        for (float LD = 2; LD <= 100; LD += 0.5f) {
            int i = 0;
            while (i < 2 && LD >= columns[i + 1]) ++i;
            const double low = std::min(row.at[i], row.at[i + 1]) * (1 - 1e-6);
            const double high = std::max(row.at[i], row.at[i + 1]) * (1 + 1e-6);
            const double Qc = QcAt(LD, row.x);
            EXPECT_GE(Qc, low) << "x=" << row.x << " L/D=" << LD;
            EXPECT_LE(Qc, high) << "x=" << row.x << " L/D=" << LD;
        }
    }
}

TEST(UnloadedQTest, IsContinuousAtTheColumns) {
    for (const float column : {2.0f, 4.0f, 8.0f}) {
        for (const float x : {0.1f, 0.45f, 1.0f}) {
            const float below = std::nextafter(column, 0.0f);
            const float above = std::nextafter(column, 100.0f);
            const double at = QcAt(column, x);
            EXPECT_NEAR(QcAt(below, x), at, 1e-6 * at) << "x=" << x << " L/D=" << column;
            EXPECT_NEAR(QcAt(above, x), at, 1e-6 * at) << "x=" << x << " L/D=" << column;
        }
    }
}

}  // namespace
