#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "touchstone/network_data.h"

namespace touchstone {

using ComplexMatrix = std::vector<std::complex<double>>;  // n x n, row-major

// The S matrix of a network given by its parameters of that kind, normalised
// to the reference resistances of its ports (z = R^-1/2 Z R^-1/2,
// y = R^1/2 Y R^1/2, h and g with their impedances and admittances scaled
// likewise; H and G for two ports only). None when the matrix that the
// conversion inverts is singular.
std::optional<ComplexMatrix> ToS(ParameterKind kind, const ComplexMatrix& normalised, int ports);

// Values in ohm, siemens and ratios, normalised to the ports' references.
ComplexMatrix Normalise(ParameterKind kind, const ComplexMatrix& values,
                        const std::vector<double>& reference);

}  // namespace touchstone
