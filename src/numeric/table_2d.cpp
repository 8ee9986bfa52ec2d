#include "numeric/table_2d.h"

#include <algorithm>
#include <cmath>

#include "numeric/coil_math.h"

namespace {

constexpr double kTameBound = 4294967296.0;  // 2^32
constexpr double kTameGap = 1.0 / kTameBound;

bool TameAxis(const double* nodes, int n) {
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(nodes[i]) <= kTameBound)) return false;
        if (i > 0 && !(nodes[i] - nodes[i - 1] >= kTameGap)) return false;
    }
    return true;
}

// The window of Interpolate2D on one axis (coil_math_interpolate.cpp), and
// the node the argument lies on, or -1.
struct Window {
    int first, last, node;
};

inline Window AxisWindow(const double* nodes, int n, double v) {
    if (v <= nodes[0]) return {0, std::min(3, n - 1), v == nodes[0] ? 0 : -1};
    if (v >= nodes[n - 1]) return {std::max(0, n - 4), n - 1, v == nodes[n - 1] ? n - 1 : -1};
    int lo = 0;
    int hi = n - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (v >= nodes[mid]) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return {std::max(0, lo - 3), std::min(n - 1, lo + 4), v == nodes[lo] ? lo : -1};
}

// One term of a Lagrange sum: the value times each factor of the window but
// its own, in Interpolate2D's order.
double Term(double value, const double* nodes, const Window& w, int own, double v) {
    double l = value;
    for (int j = w.first; j <= w.last; ++j) {
        if (j == own) continue;
        l = l * (v - nodes[j]);
        l = l / (nodes[own] - nodes[j]);
    }
    return l;
}

// The sum of one row's terms, as Interpolate2D adds them.
double FullRow(const double* row, const double* ys, const Window& w, double y) {
    double t = 0.0;
    for (int m = w.first; m <= w.last; ++m) t = Term(row[m], ys, w, m, y) + t;
    return t;
}

// A row with y on a node of a tame table.
double RowOnNode(const double* row, const double* ys, const Window& w) {
    return Term(row[w.node], ys, w, w.node, ys[w.node]) + 0.0;
}

double SumOverRows(const double* rows, const double* xs, const Window& w, double x) {
    double sum = 0.0;
    for (int r = w.first; r <= w.last; ++r) sum = sum + Term(rows[r - w.first], xs, w, r, x);
    return sum;
}

}  // namespace

Table2D::Table2D(const double* xs, const double* ys, const double* z, int nx, int ny)
    : xs_(xs), ys_(ys), z_(z), nx_(nx), ny_(ny), tame_(TameAxis(xs, nx) && TameAxis(ys, ny)) {
    for (int i = 0; tame_ && i < nx * ny; ++i) tame_ = std::fabs(z[i]) <= kTameBound;
    if (!tame_) return;
    rowsOnColumn_.resize(static_cast<std::size_t>(nx) * ny);
    onNodes_.resize(static_cast<std::size_t>(nx) * ny);
    for (int m = 0; m < ny; ++m) {
        const Window wy = AxisWindow(ys, ny, ys[m]);
        for (int r = 0; r < nx; ++r) {
            rowsOnColumn_[static_cast<std::size_t>(m) * nx + r] =
                RowOnNode(z + static_cast<std::ptrdiff_t>(r) * ny, ys, wy);
        }
    }
    for (int r = 0; r < nx; ++r) {
        const Window wx = AxisWindow(xs, nx, xs[r]);
        for (int m = 0; m < ny; ++m) {
            const double row = rowsOnColumn_[static_cast<std::size_t>(m) * nx + r];
            onNodes_[static_cast<std::size_t>(r) * ny + m] = 0.0 + Term(row, xs, wx, r, xs[r]);
        }
    }
}

double Table2D::At(double x, double y) const {
    if (!tame_) return CCoilMath().Interpolate2D(xs_, ys_, z_, nx_, ny_, x, y);
    const Window wx = AxisWindow(xs_, nx_, x);
    const Window wy = AxisWindow(ys_, ny_, y);
    if (wy.node >= 0) {
        if (wx.node >= 0) return onNodes_[static_cast<std::size_t>(wx.node) * ny_ + wy.node];
        const double* column = rowsOnColumn_.data() + static_cast<std::size_t>(wy.node) * nx_;
        return SumOverRows(column + wx.first, xs_, wx, x);
    }
    if (wx.node >= 0 && std::fabs(y) <= kTameBound) {
        const double row = FullRow(z_ + static_cast<std::ptrdiff_t>(wx.node) * ny_, ys_, wy, y);
        return 0.0 + Term(row, xs_, wx, wx.node, x);
    }
    double rows[8];
    for (int r = wx.first; r <= wx.last; ++r) {
        rows[r - wx.first] = FullRow(z_ + static_cast<std::ptrdiff_t>(r) * ny_, ys_, wy, y);
    }
    return SumOverRows(rows, xs_, wx, x);
}
