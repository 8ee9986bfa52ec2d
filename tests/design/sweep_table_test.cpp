#include "design/sweep_table.h"

#include <gtest/gtest.h>

namespace {

TEST(SweepTableCsv, WritesEveryInputExactlyAndTheResultsUnrounded) {
    const SweepSpec spec{CoilField::N,
                         10,
                         30,
                         2,
                         SweepScale::Linear,
                         {.L = 10, .D = 10, .d = 0.5f, .N = 0, .f = 10}};
    // From coil_reference.py; at 30 turns the wire does not fit.
    EXPECT_EQ(SweepTableCsv(Sweep(spec)),
              "L (mm),D (mm),d (mm),N,f (MHz),电感 (nH),自分布电容 (pF),空载Q值,自谐振频率 "
              "(MHz),调谐电容 (pF)\n"
              "10,10,0.5,10,10,679.4458708701592,0.45999999999999996,154.16103593320852,"
              "284.684476234363,372.34815464063456\n"
              "10,10,0.5,30,10,,,,,\n");
}

TEST(SweepTableCsv, GivesTheInductanceAndItsHeaderInTheChosenUnit) {
    const SweepSpec spec{CoilField::N,
                         10,
                         30,
                         2,
                         SweepScale::Linear,
                         {.L = 10, .D = 10, .d = 0.5f, .N = 0, .f = 10}};
    // 679.4458708701592 nH from coil_reference.py, in µH; the rest as in nH.
    EXPECT_EQ(SweepTableCsv(Sweep(spec), TargetUnit::Microhenry),
              "L (mm),D (mm),d (mm),N,f (MHz),电感 (µH),自分布电容 (pF),空载Q值,自谐振频率 "
              "(MHz),调谐电容 (pF)\n"
              "10,10,0.5,10,10,0.6794458708701592,0.45999999999999996,154.16103593320852,"
              "284.684476234363,372.34815464063456\n"
              "10,10,0.5,30,10,,,,,\n");
}

}  // namespace
