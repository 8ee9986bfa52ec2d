#include "physics/physical_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>

#include "physics/helix_network.h"
#include "physics/helix_resonance.h"

namespace {

using physics::CoilSpec;
using physics::ModelFlag;
using physics::PhysicalResult;

// The helix's quarter-wave resonance (MHz); rows from physics_reference.py
// (the velocity factor's condition solved by brentq).
TEST(HelixResonance, MatchesTheReference) {
    struct Row {
        double L, D, N, f0;
    };
    const Row rows[] = {
        {20, 20, 10, 149.09240577411222}, {30, 10, 30, 123.77609078788743},
        {12, 40, 6, 97.70824215778242},   {100, 10, 100, 47.213908448249114},
        {5, 10, 20, 129.87084792774914},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(physics::HelixQuarterWaveResonanceMhz(r.L, r.D, r.N), r.f0, 1e-10 * r.f0)
            << r.L << " " << r.D << " " << r.N;
    }
}

struct Expected {
    double inductance, capacitance, resistance, dc_resistance, q, resonance, effective_inductance,
        effective_q, wire_length, skin_depth;
};

struct CoilRow {
    CoilSpec coil;
    Expected want;
};

// Whole coils from physics_reference.py: a typical coil, a short wide one,
// thin wire on polystyrene, another resistivity at low frequency, and two
// turns near resonance.
const CoilRow kCoils[] = {
    {{20, 10, 1.0, 20, 10, 1.0, 1.7241e-08},
     {1536.5068921728703, 0.38709588303046344, 0.6912199724640216, 0.013799785745046811,
      139.6683821919404, 255.95990420936823, 1538.855735392945, 139.45519837943272,
      628.6367600161275, 0.02089783796937823}},
    {{10, 30, 0.8, 5, 3.5, 1.0, 1.7241e-08},
     {985.8424539491202, 1.009948972188721, 0.12601986043937208, 0.016167076420644674,
      172.03485070430267, 210.03672951130997, 986.1162793439938, 171.98707995767484,
      471.34498939153957, 0.03532379334889431}},
    {{50, 5, 0.3, 60, 30, 2.56, 1.7241e-08},
     {1770.008715757193, 0.6682018179993242, 2.217496738183054, 0.23020326872524638,
      150.45739502017716, 271.16652832674646, 1791.9415208891578, 148.61584344766646,
      943.8031553761845, 0.012065372377101702}},
    {{30, 20, 1.5, 15, 0.5, 1.0, 2.65e-08},
     {2207.590017896574, 0.6883659881637951, 0.1324154030911508, 0.014140491550905422,
      52.37569361615696, 154.4044435529103, 2207.6131674914564, 52.37514439127157,
      942.9551400241913, 0.11586654751311853}},
    {{2, 20, 0.2, 2, 100, 1.0, 1.7241e-08},
     {189.58789568814427, 1.0888441599510243, 0.579983577336949, 0.06897273383959406,
      205.38786392477314, 774.6140825088806, 192.80110293350785, 201.96488676109772,
      125.67962063016809, 0.00660847661563833}},
};

TEST(PhysicalModel, MatchesTheReference) {
    for (const CoilRow& row : kCoils) {
        const PhysicalResult r = physics::EvaluatePhysical(row.coil);
        const Expected& w = row.want;
        auto near = [](double got, double want) { return std::abs(got / want - 1) < 1e-10; };
        SCOPED_TRACE(testing::Message() << "L " << row.coil.length << " D " << row.coil.diameter);
        EXPECT_PRED2(near, r.inductance, w.inductance);
        EXPECT_PRED2(near, r.capacitance, w.capacitance);
        EXPECT_PRED2(near, r.resistance, w.resistance);
        EXPECT_PRED2(near, r.dc_resistance, w.dc_resistance);
        EXPECT_PRED2(near, r.q, w.q);
        EXPECT_PRED2(near, r.resonance, w.resonance);
        ASSERT_TRUE(r.effective_inductance && r.effective_q);
        EXPECT_PRED2(near, *r.effective_inductance, w.effective_inductance);
        EXPECT_PRED2(near, *r.effective_q, w.effective_q);
        EXPECT_PRED2(near, r.wire_length, w.wire_length);
        EXPECT_PRED2(near, r.skin_depth, w.skin_depth);
    }
}

unsigned Bits(std::initializer_list<ModelFlag> flags) {
    unsigned bits = 0;
    for (ModelFlag f : flags) bits |= static_cast<unsigned>(f);
    return bits;
}

// Each flag at its boundary: d/delta against 3 (delta = 0.0660848 mm at 1 MHz),
// f against f0/2, d/p against 1, L/D against 10.
TEST(PhysicalModel, FlagsMarkWhereTheModelsStop) {
    const double f0 = physics::EvaluatePhysical({20, 10, 0.5, 20, 1.0}).resonance;
    struct Case {
        CoilSpec coil;
        unsigned flags;
    };
    const Case cases[] = {
        {{20, 10, 0.5, 20, 1.0}, 0},
        {{20, 10, 0.198, 20, 1.0}, Bits({ModelFlag::kThinWire})},
        {{20, 10, 0.199, 20, 1.0}, 0},
        {{20, 10, 0.5, 20, 0.0}, Bits({ModelFlag::kThinWire})},
        {{20, 10, 0.5, 20, f0 / 2 * 0.999}, 0},
        {{20, 10, 0.5, 20, f0 / 2}, Bits({ModelFlag::kNearResonance})},
        {{20, 10, 1.0, 20, 1.0}, 0},
        {{20, 10, 1.01, 20, 1.0}, Bits({ModelFlag::kPitchOutside})},
        {{100, 10, 1.0, 100, 1.0}, 0},
        {{101, 10, 1.0, 100, 1.0}, Bits({ModelFlag::kShapeOutside})},
        {{200, 10, 0.1, 2500, 0.1},
         Bits({ModelFlag::kThinWire, ModelFlag::kPitchOutside, ModelFlag::kShapeOutside})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(physics::EvaluatePhysical(c.coil).flags, c.flags)
            << "L " << c.coil.length << " d " << c.coil.wire << " N " << c.coil.turns << " f "
            << c.coil.frequency;
    }
    // Each bit once in the table, with a key of its own, so records name every flag set.
    unsigned seen = 0;
    std::set<std::string_view> keys;
    for (const auto& [flag, key, reason] : physics::kModelFlags) {
        EXPECT_EQ(seen & static_cast<unsigned>(flag), 0u) << key;
        seen |= static_cast<unsigned>(flag);
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_FALSE(reason.empty()) << key;
    }
    EXPECT_EQ(seen, Bits({ModelFlag::kThinWire, ModelFlag::kNearResonance, ModelFlag::kPitchOutside,
                          ModelFlag::kShapeOutside}));
}

// At and above the self-resonance the effective values do not exist; at DC
// the resistance is the DC resistance times Phi and Q is 0.
TEST(PhysicalModel, EffectiveValuesOnlyBelowResonanceAndDc) {
    const double f0 = physics::EvaluatePhysical({20, 10, 0.5, 20, 1.0}).resonance;
    const PhysicalResult above = physics::EvaluatePhysical({20, 10, 0.5, 20, f0 * 1.01});
    EXPECT_FALSE(above.effective_inductance.has_value());
    EXPECT_FALSE(above.effective_q.has_value());
    const PhysicalResult dc = physics::EvaluatePhysical({20, 10, 0.5, 20, 0.0});
    EXPECT_EQ(dc.q, 0.0);
    EXPECT_TRUE(std::isinf(dc.skin_depth));
    EXPECT_NEAR(dc.resistance / dc.dc_resistance, 1.74, 1e-12);  // Phi(L/D 2, d/p 0.5)
}

}  // namespace
