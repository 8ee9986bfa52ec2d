#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <vector>

namespace touchstone {

// The parameters a file holds, as its option line names them.
enum class ParameterKind { S, Y, Z, H, G };
enum class NumberFormat { MA, DB, RI };

// One frequency: the S parameters, row-major (s[i * ports + j] is S(i+1)(j+1)),
// for the file's reference resistances whatever parameters the file held.
struct NetworkPoint {
    double frequency;  // Hz
    std::vector<std::complex<double>> s;
};

struct Network {
    int version = 1;  // 1 or 2, by the file's [Version]
    int ports = 0;
    ParameterKind kind = ParameterKind::S;
    NumberFormat format = NumberFormat::MA;
    std::vector<double> reference;     // ohm, one for each port
    std::vector<NetworkPoint> points;  // frequencies rising

    std::complex<double> S(const NetworkPoint& point, int row, int column) const {
        return point.s[static_cast<std::size_t>(row * ports + column)];
    }
};

}  // namespace touchstone
