#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "coil/coil_formulas.h"

namespace {

TEST(SelfCapacitanceTest, ShowsReferenceTexts) {
    const struct {
        float L, D;
        const char* expected;
    } cases[] = {
        {1, 10, "0.96"},        {2, 10, "0.7"},       {5, 10, "0.5"},        // table nodes
        {7.5, 10, "0.464518"},                                               // below the band
        {8, 10, "0.46"},        {8.5, 10, "0.46"},    {9, 10, "0.46"},       // flat band, both
        {10, 10, "0.46"},                                                    // limits included
        {10.5, 10, "0.459211"}, {11, 10, "0.458072"}, {12, 10, "0.456027"},  // above the band
        {15, 10, "0.47"},       {20, 10, "0.5"},                             //
        {30, 1, "0.34"},        {45, 1, "0.526"},     {50, 1, "0.58"},       // up to the last
        {100, 2, "1.16"},                                                    // node
        {3.25, 10, "0.584707"},  // between nodes: H at L/D 0.15 to 0.5
        {42.5, 10, "0.745366"},  // H at L/D 2.5 to 7
        {12.5, 1, "0.158671"},   // H at L/D 7 to 25
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(SelfCapacitance(c.L, c.D)), c.expected)
            << "L=" << c.L << " D=" << c.D;
    }
}

TEST(SelfResonanceTest, ShowsReferenceTexts) {
    const struct {
        double Lnh, Cpf;
        const char* expected;
    } cases[] = {
        {1000, 1, "159.155"},
        {1000, 0.5, "225.079"},
        {100, 0.46, "742.064"},
        {10, 0.1, "5032.92"},
        // 2π: 527.593 with the true value
        {100, 0.91, "527.594"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(SelfResonance(c.Lnh, c.Cpf)), c.expected)
            << c.Lnh << " nH, " << c.Cpf << " pF";
    }
}

TEST(SelfResonanceTest, TakesUnroundedFormulaResults) {
    const struct {
        float L, D, N;
        const char* expected;
    } coils[] = {
        {10, 10, 10, "284.684"},
        {100, 2, 10, "2361.85"},
        {40, 3, 12, "1274.13"},  // 4π, 2π: 1274.12 with either true value
        {3, 4, 10, "644.751"},   // 2π: 644.75 with the true value
    };
    for (const auto& c : coils) {
        const double f = SelfResonance(Inductance(c.L, c.D, c.N), SelfCapacitance(c.L, c.D));
        EXPECT_EQ(FormatNumber(f), c.expected) << "L=" << c.L << " D=" << c.D;
    }
}

}  // namespace
