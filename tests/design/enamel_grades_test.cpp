#include "design/enamel_grades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/wire_sizes.h"

namespace {

// Maximum overall diameters of IEC 60317-0-1, Table 1, as the catalogue
// (OpenMagnetics MAS wires.ndjson, "Round 0.1 / 0.5 / 1.00 / 2.80 - Grade 1|2")
// lists them.
TEST(EnamelledDiameter, GivesTheStandardsLargestOverallDiameter) {
    struct Case {
        double bare, grade1, grade2;
    };
    for (const Case& c : {Case{0.100, 0.117, 0.125}, Case{0.500, 0.544, 0.566},
                          Case{1.00, 1.062, 1.094}, Case{2.80, 2.880, 2.922}}) {
        SCOPED_TRACE(c.bare);
        EXPECT_EQ(EnamelledDiameter(c.bare, EnamelGrade::Grade1), c.grade1);
        EXPECT_EQ(EnamelledDiameter(c.bare, EnamelGrade::Grade2), c.grade2);
        EXPECT_EQ(EnamelledDiameter(c.bare, EnamelGrade::Bare), c.bare);
    }
    // A size the standard's R 20 series does not hold.
    EXPECT_EQ(EnamelledDiameter(0.51, EnamelGrade::Grade1), std::nullopt);
}

// Every metric size the picker offers has both grades; the enamel adds to
// the bare wire, grade 2 more than grade 1, and a thicker wire is thicker
// enamelled too.
TEST(EnamelledDiameter, CoversEveryMetricSizeInOrder) {
    double last1 = 1e9, last2 = 1e9;
    for (const WireSize& size : WireSizes(WireGauge::Metric)) {  // thickest first
        SCOPED_TRACE(size.name);
        const auto grade1 = EnamelledDiameter(size.diameter, EnamelGrade::Grade1);
        const auto grade2 = EnamelledDiameter(size.diameter, EnamelGrade::Grade2);
        ASSERT_TRUE(grade1 && grade2);
        EXPECT_GT(*grade1, size.diameter);
        EXPECT_GT(*grade2, *grade1);
        // Enamel is a thin coat: at most a third of the wire over the bare.
        EXPECT_LT(*grade2, size.diameter * 1.4);
        EXPECT_LT(*grade1, last1);
        EXPECT_LT(*grade2, last2);
        last1 = *grade1;
        last2 = *grade2;
    }
}

}  // namespace

namespace {

// NEMA MW 1000's maximum overall diameters are set in inches: single build
// AWG 24 0.0217, AWG 30 0.0112; heavy build AWG 25 0.0203, AWG 40 0.0040.
// The table's millimetres are those to the micrometre.
TEST(EnamelledDiameter, GivesNemasSingleAndHeavyBuildForAwgSizes) {
    struct Case {
        int awg;
        EnamelGrade grade;
        double inches;
    };
    const Case cases[] = {
        {24, EnamelGrade::Grade1, 0.0217},
        {30, EnamelGrade::Grade1, 0.0112},
        {25, EnamelGrade::Grade2, 0.0203},
        {40, EnamelGrade::Grade2, 0.0040},
    };
    const std::vector<WireSize>& awg = WireSizes(WireGauge::Awg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awg);
        const std::string name = "AWG " + std::to_string(c.awg);
        const auto size =
            std::find_if(awg.begin(), awg.end(), [&](const WireSize& s) { return s.name == name; });
        ASSERT_NE(size, awg.end());
        const auto enamelled = EnamelledDiameter(WireGauge::Awg, size->diameter, c.grade);
        ASSERT_TRUE(enamelled);
        EXPECT_NEAR(*enamelled, c.inches * 25.4, 0.0006);
    }
}

// AWG 24 to 40 have both builds, each thinner with the gauge;
// the thicker AWG sizes and SWG have none, and metric sizes keep IEC's.
TEST(EnamelledDiameter, CoversAwg24To40AndNoOtherImperialSize) {
    double last1 = 1e9, last2 = 1e9;
    for (const WireSize& size : WireSizes(WireGauge::Awg)) {  // thickest first
        SCOPED_TRACE(size.name);
        const int n = std::stoi(size.name.substr(4));
        const auto grade1 = EnamelledDiameter(WireGauge::Awg, size.diameter, EnamelGrade::Grade1);
        const auto grade2 = EnamelledDiameter(WireGauge::Awg, size.diameter, EnamelGrade::Grade2);
        EXPECT_EQ(EnamelledDiameter(WireGauge::Awg, size.diameter, EnamelGrade::Bare),
                  size.diameter);
        if (n < 24) {
            EXPECT_FALSE(grade1 || grade2);
            continue;
        }
        ASSERT_TRUE(grade1 && grade2);
        EXPECT_GT(*grade1, size.diameter);
        EXPECT_GT(*grade2, *grade1);
        EXPECT_LT(*grade2, size.diameter * 1.4);
        EXPECT_LT(*grade1, last1);
        EXPECT_LT(*grade2, last2);
        last1 = *grade1;
        last2 = *grade2;
    }
    for (const WireSize& size : WireSizes(WireGauge::Swg))
        EXPECT_EQ(EnamelledDiameter(WireGauge::Swg, size.diameter, EnamelGrade::Grade1),
                  std::nullopt)
            << size.name;
    EXPECT_EQ(EnamelledDiameter(WireGauge::Metric, 0.5, EnamelGrade::Grade2), 0.566);
}

}  // namespace
