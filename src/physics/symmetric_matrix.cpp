#include "physics/symmetric_matrix.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace physics {

std::vector<double> Cholesky(std::vector<double> g, int n) {
    // Right-looking: row j of G^T is finished, then taken off the rows below
    // it, so every inner loop runs along a row. Each entry sees the same
    // subtractions in the same order as the inner-product form.
    for (int i = 0; i < n; ++i) {
        for (int k = i + 1; k < n; ++k) g[i * n + k] = g[k * n + i];
    }
    for (int j = 0; j < n; ++j) {
        double* row = &g[j * n];
        const double pivot = std::sqrt(row[j]);
        row[j] = pivot;
        for (int k = j + 1; k < n; ++k) row[k] /= pivot;
        for (int i = j + 1; i < n; ++i) {
            const double gij = row[i];
            double* target = &g[i * n];
            for (int k = i; k < n; ++k) target[k] -= gij * row[k];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) g[i * n + j] = g[j * n + i];
    }
    return g;
}

void CholeskySolve(const std::vector<double>& g, int n, std::vector<double>& x) {
    // G y = x, then G^T x = y, each a column of G at a time (a row of g);
    // the diagonal's reciprocals keep the divisions out of the chain of
    // dependent steps.
    std::vector<double> inverse(n);
    for (int i = 0; i < n; ++i) inverse[i] = 1 / g[i * n + i];
    for (int i = 0; i < n; ++i) {
        const double xi = x[i] * inverse[i];
        x[i] = xi;
        const double* row = &g[i * n];
        for (int k = i + 1; k < n; ++k) x[k] -= row[k] * xi;
    }
    for (int i = n - 1; i >= 0; --i) {
        const double xi = x[i] * inverse[i];
        x[i] = xi;
        const double* row = &g[i * n];
        for (int k = 0; k < i; ++k) x[k] -= row[k] * xi;
    }
}

SymmetricEigen JacobiEigen(std::vector<double> a, int n) {
    std::vector<double> v(static_cast<size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) v[i * n + i] = 1;
    double total = 0;
    for (double x : a) total += x * x;
    for (int sweep = 0; sweep < 100; ++sweep) {
        double off = 0;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (i != j) off += a[i * n + j] * a[i * n + j];
        if (off <= 1e-30 * total) break;
        for (int p = 0; p < n - 1; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                if (apq == 0) continue;
                // The rotation that zeroes a_pq (Golub and Van Loan, alg. 8.5.1).
                const double tau = (a[q * n + q] - a[p * n + p]) / (2 * apq);
                const double t = (tau >= 0 ? 1 : -1) / (std::fabs(tau) + std::sqrt(1 + tau * tau));
                const double c = 1 / std::sqrt(1 + t * t);
                const double s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = a[k * n + p];
                    const double akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = a[p * n + k];
                    const double aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
                for (int k = 0; k < n; ++k) {
                    const double vkp = v[k * n + p];
                    const double vkq = v[k * n + q];
                    v[k * n + p] = c * vkp - s * vkq;
                    v[k * n + q] = s * vkp + c * vkq;
                }
            }
        }
    }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return a[x * n + x] < a[y * n + y]; });
    SymmetricEigen out{std::vector<double>(n), std::vector<double>(static_cast<size_t>(n) * n)};
    for (int j = 0; j < n; ++j) {
        out.values[j] = a[order[j] * n + order[j]];
        for (int k = 0; k < n; ++k) out.vectors[k * n + j] = v[k * n + order[j]];
    }
    return out;
}

}  // namespace physics
