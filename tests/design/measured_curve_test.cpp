#include "design/measured_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Two points worked by hand: 3 + 4j ohm at 1 MHz (|Z| 5, 53.130102°,
// X/(2πf) 636.61977 nH, Q 4/3) and -5j ohm at 2 MHz (no Q, R being 0).
TEST(MeasuredCurve, GivesTheImpedancesPartsAndQAgainstF) {
    const std::vector<MeasuredPoint> points{{1, {3, 4}}, {2, {0, -5}}};
    struct Case {
        ChartResult result;
        std::vector<std::vector<double>> runs;  // y of each run
    };
    const Case cases[] = {
        {ChartResult::Impedance, {{5, 5}}},
        {ChartResult::Phase, {{53.13010235, -90}}},
        {ChartResult::SeriesResistance, {{3, 0}}},
        {ChartResult::SeriesReactance, {{4, -5}}},
        {ChartResult::ApparentInductance, {{636.6197724, -397.8873577}}},
        {ChartResult::Q, {{4.0 / 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ResultName(c.result));
        const std::optional<ChartCurve> curve = MeasuredCurve(points, c.result);
        ASSERT_TRUE(curve.has_value());
        ASSERT_EQ(curve->runs.size(), c.runs.size());
        for (std::size_t r = 0; r < c.runs.size(); ++r) {
            ASSERT_EQ(curve->runs[r].size(), c.runs[r].size());
            for (std::size_t i = 0; i < c.runs[r].size(); ++i) {
                EXPECT_EQ(curve->runs[r][i].x, points[i].f);
                EXPECT_NEAR(curve->runs[r][i].y, c.runs[r][i], 1e-7 * std::fabs(c.runs[r][i]));
            }
        }
    }
    EXPECT_NEAR(MeasuredCurve(points, ChartResult::ApparentInductance, TargetUnit::Microhenry)
                    ->runs[0][0]
                    .y,
                0.6366197724, 1e-10);
    for (const ChartResult none :
         {ChartResult::Inductance, ChartResult::Resonance, ChartResult::TuningCapacitance})
        EXPECT_FALSE(MeasuredCurve(points, none).has_value()) << ResultName(none);
}

TEST(MeasuredDifference, GivesEachModelsDifferenceInPerCent) {
    EXPECT_EQ(MeasuredDifference({"自谐振频率", "MHz", 200, 250, std::nullopt}),
              "测量 自谐振频率 200 MHz: 经典模型 250 MHz (+25.0%), 物理模型 无");
    EXPECT_EQ(MeasuredDifference({"低频电感", "nH", 1000, 679.446, 1000}),
              "测量 低频电感 1000 nH: 经典模型 679.446 nH (-32.1%), 物理模型 1000 nH (+0.0%)");
}

}  // namespace
