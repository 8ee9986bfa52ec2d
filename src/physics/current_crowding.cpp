#include "physics/current_crowding.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace physics {

namespace {

constexpr std::array<double, 4> kPitchNodes = {0.25, 0.5, 0.75, 0.95};
constexpr std::array<double, 6> kDiameterNodes = {0.02, 0.05, 0.1, 0.2, 0.3, 0.45};
using Table = std::array<std::array<double, kDiameterNodes.size()>, kPitchNodes.size()>;

// k_c with the skin effect complete; rows d/p, columns d/D
// (helix_reference.py grid, the crowding over mu0 N D/2).
// clang-format off
constexpr Table kThreeTurns = {{
    {0.031010977152687313, 0.048442419505574028, 0.074977517273034713,
     0.11333206867256043, 0.1417054770277468, 0.17500813673532206},  // d/p 0.25
    {0.10258474702292776, 0.12557953160635765, 0.16430121732458722,
     0.22205015095625108, 0.25426138101887885, 0.27139347173999706},  // d/p 0.5
    {0.22041871229773816, 0.24484740148400061, 0.28801654717365749,
     0.35626554713419567, 0.39544975537556365, 0.40975154275989095},  // d/p 0.75
    {0.34666480996584853, 0.37065366797327887, 0.41369481194669955,
     0.48279651699408399, 0.52250548184633094, 0.53421328952999014},  // d/p 0.95
}};
constexpr Table kTenTurns = {{
    {0.066020374116472644, 0.095931300067720493, 0.1211115089840972,
     0.14508550808023182, 0.16284653402435714, 0.18702233211084085},  // d/p 0.25
    {0.21315152225418646, 0.26681479928924828, 0.32305973390699411,
     0.36358234090747871, 0.36495063947358586, 0.34372958087168881},  // d/p 0.5
    {0.50149393838983614, 0.54674036913498081, 0.59842654155352648,
     0.64552690694432713, 0.64139036924421133, 0.58781464736399125},  // d/p 0.75
    {0.95784026658703691, 0.95992762587597136, 0.94435953255645122,
     0.92696246077444711, 0.89913241195744853, 0.81864828156974057},  // d/p 0.95
}};
// At DC (helix_reference.py grid-dc).
constexpr Table kThreeTurnsDc = {{
    {0.0010575658199110038, 0.0034437905754952152, 0.0079023075735758681,
     0.017030982910742811, 0.026308365997124765, 0.041085331516778165},  // d/p 0.25
    {0.0016452394463168931, 0.0046432605293621572, 0.010839871992979028,
     0.024538794536606463, 0.037753640672460627, 0.055797733358188259},  // d/p 0.5
    {0.0024543790522667652, 0.0058227984162621815, 0.013125888140151578,
     0.030536974867790796, 0.048490153365997248, 0.073535881958190746},  // d/p 0.75
    {0.0033052759955038424, 0.0069075798959138818, 0.014897146936830714,
     0.034708394909088655, 0.05611021233482516, 0.0873027614477416},  // d/p 0.95
}};
constexpr Table kTenTurnsDc = {{
    {0.0025972410728397209, 0.0059840418707948753, 0.010943369404782986,
     0.019987956481531545, 0.028896364471770356, 0.043151335194880111},  // d/p 0.25
    {0.00418926499592049, 0.010016579160554501, 0.019268278605527874,
     0.035416608532585485, 0.049169165914324901, 0.066876059756543912},  // d/p 0.5
    {0.0057772341704544535, 0.013490289303748288, 0.026855422035090833,
     0.051310565728762116, 0.072430844167945124, 0.099229006800854433},  // d/p 0.75
    {0.0070933381063115657, 0.016148781712176066, 0.032650953209765431,
     0.064064366577338466, 0.09179532586425232, 0.127694067494217},  // d/p 0.95
}};
// clang-format on

template <std::size_t n>
void Locate(const std::array<double, n>& nodes, double v, std::size_t& i, double& t) {
    i = 0;
    while (i + 2 < n && v > nodes[i + 1]) ++i;
    t = std::clamp((v - nodes[i]) / (nodes[i + 1] - nodes[i]), 0.0, 1.0);
}

double Read(const Table& table, double dp, double dD) {
    std::size_t i = 0, j = 0;
    double u = 0, t = 0;
    Locate(kPitchNodes, dp, i, u);
    Locate(kDiameterNodes, dD, j, t);
    auto row = [&](std::size_t r) { return table[r][j] + t * (table[r][j + 1] - table[r][j]); };
    return row(i) + u * (row(i + 1) - row(i));
}

// One pair of tables read at (N, d/p, d/D).
double ReadPair(const Table& three, const Table& ten, double N, double wire_over_pitch,
                double wire_over_diameter) {
    const double first = kPitchNodes.front();
    const double dp = std::min(wire_over_pitch, kPitchNodes.back());
    const double scale = dp < first ? (dp / first) * (dp / first) : 1.0;
    const double few = Read(three, std::max(dp, first), wire_over_diameter);
    const double many = Read(ten, std::max(dp, first), wire_over_diameter);
    // Linear in 1/N: 0 at one turn, the table's values at three and ten.
    const double inverse = 1 / std::clamp(N, 1.0, 10.0);
    if (inverse > 1.0 / 3) return scale * few * (1 - inverse) / (1 - 1.0 / 3);
    return scale * (many + (inverse - 0.1) / (1.0 / 3 - 0.1) * (few - many));
}

}  // namespace

double CrowdingTermKc(double N, double wire_over_pitch, double wire_over_diameter,
                      double reactive) {
    const double dc = ReadPair(kThreeTurnsDc, kTenTurnsDc, N, wire_over_pitch, wire_over_diameter);
    const double full = ReadPair(kThreeTurns, kTenTurns, N, wire_over_pitch, wire_over_diameter);
    return dc + (full - dc) * reactive;
}

}  // namespace physics
