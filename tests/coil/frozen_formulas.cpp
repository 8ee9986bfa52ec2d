// A frozen copy of the coil formulas' elliptic integrals and Q-table
// interpolation in their plain form: one integral at a time, every term of
// every Lagrange sum. The quicker forms in src/numeric and src/coil must give
// the same bits (equivalence_sweep.cpp).
#include "frozen_formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "coil/coil_constants.h"
#include "coil/q_table.h"
#include "numeric/coil_math.h"
#include "numeric/sine.h"

namespace frozen {
namespace {

// The program's own period and half period; not pi and pi/2.
constexpr double kPeriod = 3.1415926;
constexpr double kHalfPeriod = 1.5707963;

// A folded amplitude ends every refinement by pass 12 (the second kind's
// step limit); the bound only stops a core handed a huge amplitude directly,
// and keeps the number of new points (2^19 in pass 20) within an int.
constexpr int kMaxPasses = 20;

// Below this amplitude the folding reproduces, bit for bit, the loop that
// subtracted one period at a time.
constexpr double kStepwiseFoldLimit = 16777216.0;  // 2^24

struct FirstKind {
    static constexpr bool kHasSingularEnd = true;
    static constexpr double kStepLimit = 0.01;

    static double Value(double radicand) {
        const double c = std::sqrt(radicand);
        // Written so that a NaN root also takes the cap.
        if (c > 1e-35) return 1.0 / c;
        return 1e35;
    }

    static bool Converged(double s, double previous) {
        return std::fabs(s) * 1e-7 > std::fabs(s - previous);
    }
};

struct SecondKind {
    static constexpr bool kHasSingularEnd = false;
    static constexpr double kStepLimit = 0.001;

    static double Value(double radicand) { return std::sqrt(radicand); }

    static bool Converged(double s, double previous) { return std::fabs(s - previous) < 1e-7; }
};

template <class Kind>
double Integrand(double k, double t) {
    const double s = Sine(t);
    const double radicand = 1.0 - ((s * s) * k) * k;
    return Kind::Value(radicand);
}

// Trapezoid sums on ever halved intervals, combined into Simpson sums, until
// the test holds, the spacing just refined falls below the step limit, or
// the pass bound is reached.
template <class Kind>
double Refine(double k, double phi) {
    double h = phi;
    int n = 1;
    double t = (Integrand<Kind>(k, phi) + 1.0) * phi * 0.5;
    double previous = t;
    for (int pass = 1;; ++pass) {
        // The integrand at the midpoints of the n intervals of width h;
        // i + 0.5 is carried as a double and stays exact.
        double m = 0.0;
        double i = 0.5;
        for (int count = 0; count < n; ++count) {
            m = m + Integrand<Kind>(k, i * h);
            i = i + 1.0;
        }
        const double refined = (m * h + t) * 0.5;
        const double s = (4.0 * refined - t) * 0.3333333333333333;
        if (Kind::Converged(s, previous) || h < Kind::kStepLimit || pass == kMaxPasses) {
            return s;
        }
        t = refined;
        h = h * 0.5;
        previous = s;
        n = 2 * n;
    }
}

template <class Kind>
double Core(double k, double phi) {
    if (!std::isfinite(phi)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if constexpr (Kind::kHasSingularEnd) {
        if (1.0 - k < 1e-20) {
            if (std::fabs(Sine(phi) - 1.0) < 1e-20) {
                return 1e10;
            }
        }
    }
    return Refine<Kind>(k, phi);
}

// Removes whole periods from 0 <= a < 2^24 exactly as the loop
//     while (a >= kPeriod) { a = a - kPeriod; m = m + 1; }
// does, with that loop's rounding in every subtraction, but in a few steps
// per binade instead of one step per period. In a binade [2^e, 2^(e+1)),
// whose doubles are the multiples of u = 2^(e-52), a subtraction of kPeriod
// whose exact result stays in the binade gives exactly a - q, q being the
// multiple of u nearest to kPeriod (unique unless kPeriod lies halfway
// between two, as it does for e = 3). So all but the last few steps of a
// binade can be taken at once.
void RemovePeriodsStepwise(double& a, double& m) {
    while (a >= kPeriod) {
        double next = a - kPeriod;  // one step as the loop takes it
        m = m + 1.0;
        const int e = std::ilogb(a);
        if (std::ilogb(next) == e) {
            // Within one binade a - next is exact (Sterbenz) and is that q
            // (or kPeriod lies halfway); q - kPeriod is exact too.
            const double q = a - next;
            const double u = std::ldexp(1.0, e - 52);
            if (std::fabs(q - kPeriod) * 2.0 < u) {
                // j more steps from next. The exact result of the last,
                // next - (j - 1)*q - kPeriod, is at least next - j*q - u/2,
                // and the floor, less 2 for the rounding of the quotient,
                // keeps that at least low + q - u/2: every step stays in the
                // binade. j*q and next - j*q are multiples of u below
                // 2^(e+1), so both are exact.
                const double low = std::ldexp(1.0, e);
                const double j = std::floor((next - low) / q) - 2.0;
                if (j > 0.0) {
                    next = next - j * q;
                    m = m + j;
                }
            }
        }
        a = next;
    }
}

// Removes whole periods from a >= 2^24 in one step: the exact remainder,
// and the period count as a double (exact below about 2^50 periods).
void RemovePeriodsAtOnce(double& a, double& m) {
    const double r = std::fmod(a, kPeriod);
    m = std::round((a - r) / kPeriod);
    a = r;
}

template <class Kind>
double Fold(double k, double phi) {
    if (k < 0) k = -k;
    if (k > 1) k = 1.0 / k;

    if (std::isnan(phi)) return phi;
    if (std::isinf(phi)) return std::isnan(k) ? k : phi;

    double a = std::fabs(phi);
    double m = 0.0;
    if (a < kStepwiseFoldLimit) {
        RemovePeriodsStepwise(a, m);
    } else {
        RemovePeriodsAtOnce(a, m);
    }
    double sign = 1.0;
    if (a >= kHalfPeriod) {
        a = kPeriod - a;
        m = m + 1.0;
        sign = -1.0;
    }

    double r;
    if (m == 0.0) {
        r = Core<Kind>(k, a);
    } else {
        const double halfPeriodValue = Core<Kind>(k, kHalfPeriod);
        r = Core<Kind>(k, a) * sign + (m * halfPeriodValue) * 2.0;
    }
    if (phi < 0) r = -r;
    return r;
}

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

double QCoefficient(double x, double y) {
    return Interpolate2D(QPitchNodes, QShapeNodes, QCoefficients, kQPitchCount, kQShapeCount, x, y);
}

}  // namespace

double EllipticF(double k, double phi) { return Fold<FirstKind>(k, phi); }

double EllipticE(double k, double phi) { return Fold<SecondKind>(k, phi); }

double Interpolate2D(const double* xs, const double* ys, const double* z, int nx, int ny, double x,
                     double y) {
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

double Inductance(float L, float D, float N) {
    const float D2 = D * D;
    const double h = std::sqrt(static_cast<double>(L) * L + D2);
    const double k = D / h;
    const double K = EllipticF(k, kCompleteAmplitude);
    const double E = EllipticE(k, kCompleteAmplitude);
    const double B = (K - E) * L * h / D2 + (E * h - D) / L;
    return static_cast<double>(N) * N * D * D * B * kInductanceFourPi /
           (static_cast<double>(L) * 30);
}

double UnloadedQ(float L, float D, float d, float N, float f) {
    const double y = static_cast<double>(L) / D;
    const double x = static_cast<double>(d) * N / L;
    constexpr int kFirstLinear = 4;
    constexpr int kLast = kQShapeCount - 1;
    double Qc;
    if (y < QShapeNodes[kFirstLinear]) {
        Qc = QCoefficient(x, y);
    } else if (y >= QShapeNodes[kLast]) {
        Qc = QCoefficient(x, QShapeNodes[kLast]);
    } else {
        int i = kFirstLinear;
        while (i + 1 < kLast && y >= QShapeNodes[i + 1]) ++i;
        const double a = QShapeNodes[i];
        const double b = QShapeNodes[i + 1];
        const double Qa = QCoefficient(x, a);
        const double Qb = QCoefficient(x, b);
        const double w = (y - a) / (b - a);
        Qc = Qa + w * (Qb - Qa);
    }
    return Qc * std::sqrt(static_cast<double>(f)) * D * 7.5;
}

}  // namespace frozen
