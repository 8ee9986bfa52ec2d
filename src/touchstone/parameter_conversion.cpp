#include "touchstone/parameter_conversion.h"

#include <cmath>
#include <cstddef>

namespace touchstone {

namespace {

using Complex = std::complex<double>;

std::size_t At(int row, int column, int n) { return static_cast<std::size_t>(row * n + column); }

ComplexMatrix Identity(int n) {
    ComplexMatrix m(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) m[At(i, i, n)] = 1.0;
    return m;
}

// a b^-1 by Gauss-Jordan elimination on the transposed system b^T x^T = a^T,
// with partial pivoting; none when b is singular.
std::optional<ComplexMatrix> RightDivide(const ComplexMatrix& a, const ComplexMatrix& b, int n) {
    ComplexMatrix lhs(b.size()), rhs(a.size());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            lhs[At(i, j, n)] = b[At(j, i, n)];
            rhs[At(i, j, n)] = a[At(j, i, n)];
        }
    }
    double scale = 0;
    for (const Complex& v : b) scale = std::max(scale, std::abs(v));
    for (int column = 0; column < n; ++column) {
        int pivot = column;
        for (int row = column + 1; row < n; ++row) {
            if (std::abs(lhs[At(row, column, n)]) > std::abs(lhs[At(pivot, column, n)])) {
                pivot = row;
            }
        }
        const Complex p = lhs[At(pivot, column, n)];
        if (!(std::abs(p) > 1e-14 * scale)) return std::nullopt;
        for (int j = 0; j < n; ++j) {
            std::swap(lhs[At(pivot, j, n)], lhs[At(column, j, n)]);
            std::swap(rhs[At(pivot, j, n)], rhs[At(column, j, n)]);
        }
        for (int j = 0; j < n; ++j) {
            lhs[At(column, j, n)] /= p;
            rhs[At(column, j, n)] /= p;
        }
        for (int row = 0; row < n; ++row) {
            if (row == column) continue;
            const Complex factor = lhs[At(row, column, n)];
            if (factor == Complex{}) continue;
            for (int j = 0; j < n; ++j) {
                lhs[At(row, j, n)] -= factor * lhs[At(column, j, n)];
                rhs[At(row, j, n)] -= factor * rhs[At(column, j, n)];
            }
        }
    }
    ComplexMatrix x(a.size());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) x[At(i, j, n)] = rhs[At(j, i, n)];
    }
    for (const Complex& v : x) {
        if (!std::isfinite(v.real()) || !std::isfinite(v.imag())) return std::nullopt;
    }
    return x;
}

// [[p11 p12] [p21 p22]] -> [[det/p22, p12/p22], [-p21/p22, 1/p22]]: H to Z
// and G to Y (both normalised).
std::optional<ComplexMatrix> HybridToImmittance(const ComplexMatrix& p) {
    const Complex p22 = p[3];
    if (p22 == Complex{}) return std::nullopt;
    const Complex det = p[0] * p[3] - p[1] * p[2];
    return ComplexMatrix{det / p22, p[1] / p22, -p[2] / p22, 1.0 / p22};
}

// S = (z - 1)(z + 1)^-1, or for admittances S = (1 - y)(1 + y)^-1.
std::optional<ComplexMatrix> FromImmittance(const ComplexMatrix& m, int n, bool admittance) {
    const ComplexMatrix one = Identity(n);
    ComplexMatrix numerator(m.size()), denominator(m.size());
    for (std::size_t k = 0; k < m.size(); ++k) {
        numerator[k] = admittance ? one[k] - m[k] : m[k] - one[k];
        denominator[k] = m[k] + one[k];
    }
    return RightDivide(numerator, denominator, n);
}

}  // namespace

std::optional<ComplexMatrix> ToS(ParameterKind kind, const ComplexMatrix& normalised, int ports) {
    switch (kind) {
        case ParameterKind::S:
            return normalised;
        case ParameterKind::Z:
            return FromImmittance(normalised, ports, false);
        case ParameterKind::Y:
            return FromImmittance(normalised, ports, true);
        case ParameterKind::H:
        case ParameterKind::G: {
            const auto m = HybridToImmittance(normalised);
            if (!m) return std::nullopt;
            return FromImmittance(*m, 2, kind == ParameterKind::G);
        }
    }
    return std::nullopt;
}

ComplexMatrix Normalise(ParameterKind kind, const ComplexMatrix& values,
                        const std::vector<double>& reference) {
    const int n = static_cast<int>(reference.size());
    ComplexMatrix out = values;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const double ri = reference[static_cast<std::size_t>(i)];
            const double rj = reference[static_cast<std::size_t>(j)];
            double factor = 1;
            switch (kind) {
                case ParameterKind::S:
                    break;
                case ParameterKind::Z:
                    factor = 1 / std::sqrt(ri * rj);
                    break;
                case ParameterKind::Y:
                    factor = std::sqrt(ri * rj);
                    break;
                case ParameterKind::H:
                    // h11 = H11/R1, h22 = H22 R2, h12 and h21 times sqrt(R2/R1).
                    factor = i == 0 && j == 0   ? 1 / ri
                             : i == 1 && j == 1 ? ri
                                                : std::sqrt(reference[1] / reference[0]);
                    break;
                case ParameterKind::G:
                    // g11 = G11 R1, g22 = G22/R2, g12 and g21 times sqrt(R1/R2).
                    factor = i == 0 && j == 0   ? ri
                             : i == 1 && j == 1 ? 1 / ri
                                                : std::sqrt(reference[0] / reference[1]);
                    break;
            }
            out[At(i, j, n)] *= factor;
        }
    }
    return out;
}

}  // namespace touchstone
