#include <algorithm>
#include <limits>

#include "numeric/coil_math.h"

namespace {

// The window of 2-D interpolation on one axis. An argument equal to an inner
// node belongs to the interval that node begins (unlike the 1-D scan).
// Needs n >= 1. A NaN argument passes neither end test and bisects down to
// the first interval; with a single node the bisection has nothing to do.
void AxisWindow(const double* nodes, int n, double v, int& first, int& last) {
    if (v <= nodes[0]) {
        first = 0;
        last = std::min(3, n - 1);
    } else if (v >= nodes[n - 1]) {
        first = std::max(0, n - 4);
        last = n - 1;
    } else {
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
        first = std::max(0, lo - 3);
        last = std::min(n - 1, lo + 4);
    }
}

}  // namespace

double CCoilMath::Interpolate1D(const double* xs, const double* ys, int n, double x) const {
    if (n <= 0) return 0.0;
    if (n == 1) return ys[0];
    if (n == 2) return ((x - xs[1]) * ys[0] - (x - xs[0]) * ys[1]) / (xs[0] - xs[1]);

    int i = 0;
    if (!(x <= xs[0])) {
        i = 1;
        while (i < n && !(x <= xs[i])) ++i;
    }
    const int first = std::max(0, i - 4);
    const int last = std::min(i + 3, n - 1);

    double sum = 0.0;
    for (int j = first; j <= last; ++j) {
        double b = 1.0;
        for (int k = first; k <= last; ++k) {
            if (k == j) continue;
            b = b * (x - xs[k]);
            b = b / (xs[j] - xs[k]);
        }
        sum = sum + b * ys[j];
    }
    return sum;
}

double CCoilMath::Interpolate2D(const double* xs, const double* ys, const double* z, int nx, int ny,
                                double x, double y) const {
    if (nx < 1 || ny < 1) return std::numeric_limits<double>::quiet_NaN();
    int xFirst, xLast, yFirst, yLast;
    AxisWindow(xs, nx, x, xFirst, xLast);
    AxisWindow(ys, ny, y, yFirst, yLast);

    double rows[8];
    for (int r = xFirst; r <= xLast; ++r) {
        double t = 0.0;
        for (int m = yFirst; m <= yLast; ++m) {
            double l = z[r * ny + m];
            for (int j = yFirst; j <= yLast; ++j) {
                if (j == m) continue;
                l = l * (y - ys[j]);
                l = l / (ys[m] - ys[j]);
            }
            t = l + t;
        }
        rows[r - xFirst] = t;
    }

    double sum = 0.0;
    for (int r = xFirst; r <= xLast; ++r) {
        double l = rows[r - xFirst];
        for (int k = xFirst; k <= xLast; ++k) {
            if (k == r) continue;
            l = l * (x - xs[k]);
            l = l / (xs[r] - xs[k]);
        }
        sum = sum + l;
    }
    return sum;
}
