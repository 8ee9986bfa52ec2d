#include "design/measured_comparison.h"

#include <gtest/gtest.h>

namespace {

TEST(DifferencePercent, IsTheModelsExcessOverTheMeasurement) {
    EXPECT_NEAR(*DifferencePercent(110, 100), 10, 1e-12);
    EXPECT_NEAR(*DifferencePercent(90, 100), -10, 1e-12);
    EXPECT_FALSE(DifferencePercent(1, 0));
    EXPECT_FALSE(DifferencePercent(std::nullopt, 100));
    EXPECT_FALSE(DifferencePercent(100, std::nullopt));
}

// Q and the apparent inductance at f are the physical model's effective
// values (the lumped ones describe no coil near resonance); the classic
// model has no resistance or apparent inductance.
TEST(CompareWithModels, PairsEachFigureWithTheModelsValue) {
    CoilValues classic{};
    classic.inductance = 680;
    classic.capacitance = 0.46;
    classic.q = 150;
    classic.resonance = 284;
    physics::PhysicalResult physical{};
    physical.inductance = 640;
    physical.capacitance = 0.31;
    physical.q = 170;
    physical.resistance = 0.24;
    physical.resonance = 408;
    physical.effective_q = 169;
    physical.effective_inductance = 642;
    const MeasuredComparison c = CompareWithModels(classic, physical);
    EXPECT_EQ(c.resonance.classic, 284);
    EXPECT_EQ(c.resonance.physical, 408);
    EXPECT_EQ(c.inductance.classic, 680);
    EXPECT_EQ(c.inductance.physical, 640);
    EXPECT_EQ(c.capacitance.physical, 0.31);
    EXPECT_EQ(c.q.classic, 150);
    EXPECT_EQ(c.q.physical, 169);
    EXPECT_EQ(c.resistance.classic, std::nullopt);
    EXPECT_EQ(c.resistance.physical, 0.24);
    EXPECT_EQ(c.apparentInductance.classic, std::nullopt);
    EXPECT_EQ(c.apparentInductance.physical, 642);

    const MeasuredComparison none = CompareWithModels(std::nullopt, std::nullopt);
    EXPECT_FALSE(none.resonance.classic || none.resonance.physical || none.q.physical);
}

}  // namespace
