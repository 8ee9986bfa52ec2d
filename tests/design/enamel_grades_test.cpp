#include "design/enamel_grades.h"

#include <gtest/gtest.h>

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
