#pragma once

#include <complex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "touchstone/network_data.h"

namespace touchstone {

// How the coil sits in the fixture: from port 1 to ground (S11), in series
// between ports 1 and 2 (S21), or from the line between them to ground (S21).
enum class Fixture { Reflection, Series, Shunt };

std::optional<Fixture> FixtureNamed(std::string_view name);  // reflection, series, shunt
std::string_view FixtureName(Fixture fixture);

// A file's default: one port is a reflection; two or more, a series-thru.
Fixture DefaultFixture(const Network& network);

struct ImpedancePoint {
    double frequency;        // Hz
    std::complex<double> z;  // ohm
};

// A measurement the fixture cannot turn into the coil's impedance.
class MeasurementError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The coil's impedance at each point, with the ports' reference resistances
// R1, R2 from the file:
//   reflection  Z = R1 (1 + S11) / (1 - S11)
//   series      Z = 2 sqrt(R1 R2) / S21 - R1 - R2
//   shunt       P = k R1 / (1 - k), k = S21 / (2 sqrt(R1 / R2)); Z = P R2 / (R2 - P)
// (P is the coil and R2 in parallel). Throws MeasurementError for a fixture
// with more ports than the file or a point where Z is infinite.
std::vector<ImpedancePoint> CoilImpedance(const Network& network, Fixture fixture);

}  // namespace touchstone
