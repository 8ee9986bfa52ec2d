#include "physics/proximity_factor.h"

#include <gtest/gtest.h>

namespace {

// Nodes of Medhurst's table (1947), read back exactly, including the
// non-monotonic row d/p = 0.7 and the corners.
TEST(ProximityFactor, ReadsTheNodes) {
    struct Node {
        double ld, dp, phi;
    };
    const Node nodes[] = {
        {0, 0, 1.0},    {10, 1.0, 3.23}, {0, 1.0, 5.31},   {1, 0.7, 2.47},
        {2, 0.7, 2.32}, {8, 0.2, 1.165}, {0.6, 0.9, 4.11}, {4, 0.3, 1.32},
    };
    for (const Node& n : nodes) {
        EXPECT_DOUBLE_EQ(physics::MedhurstProximityFactor(n.ld, n.dp), n.phi)
            << "L/D " << n.ld << " d/p " << n.dp;
    }
}

// Between nodes the reading is linear in each direction (no curve through
// distant nodes); past L/D 10 it runs linearly in D/L to the long-coil
// column; d/p is held to 0..1.
TEST(ProximityFactor, InterpolatesPiecewiseLinearly) {
    struct Case {
        double ld, dp, phi;
    };
    const Case cases[] = {
        {1.5, 0.7, (2.47 + 2.32) / 2},                          // along L/D
        {3, 0.75, ((2.32 + 2.27) / 2 + (2.74 + 2.6) / 2) / 2},  // both directions
        {0.1, 0.45, ((1.2 + 1.29) / 2 + (1.44 + 1.48) / 2) / 2},
        {20, 0.5, 1.83 + 0.5 * (1.93 - 1.83)},  // D/L halfway from 0.1 to 0
        {1e12, 0.5, 1.93},
        {1, 1.4, 5.55},  // d/p held at 1
        {1, -0.1, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(physics::MedhurstProximityFactor(c.ld, c.dp), c.phi, 1e-11)
            << "L/D " << c.ld << " d/p " << c.dp;
    }
}

}  // namespace
