#include <cmath>

#include "numeric/coil_math.h"

namespace {

// The program's own period and half period; not pi and pi/2.
constexpr double kPeriod = 3.1415926;
constexpr double kHalfPeriod = 1.5707963;

double FirstKindIntegrand(double k, double t) {
    const double s = std::sin(t);
    const double c = std::sqrt(1.0 - ((s * s) * k) * k);
    // Written so that a NaN root also takes the cap.
    if (c > 1e-35) return 1.0 / c;
    return 1e35;
}

double SecondKindIntegrand(double k, double t) {
    const double s = std::sin(t);
    return std::sqrt(1.0 - ((s * s) * k) * k);
}

// One pass of the refinement: the sum of the integrand over the midpoints of
// the n intervals of width h. i + 0.5 is carried as a double; it stays exact.
template <double (*Integrand)(double, double)>
double MidpointSum(double k, double h, int n) {
    double sum = 0.0;
    double i = 0.5;
    for (int count = 0; count < n; ++count) {
        sum = sum + Integrand(k, i * h);
        i = i + 1.0;
    }
    return sum;
}

bool RelativelyConverged(double s, double previous) {
    return std::fabs(s) * 1e-7 > std::fabs(s - previous);
}

bool AbsolutelyConverged(double s, double previous) { return std::fabs(s - previous) < 1e-7; }

// Trapezoid sums on ever halved intervals, combined into Simpson sums, until
// the test holds or the spacing just refined falls below the step limit.
// The limit is an argument: clang 14 takes no floating-point template
// parameters.
template <double (*Integrand)(double, double), bool (*Converged)(double, double)>
double Refine(double k, double phi, double stepLimit) {
    double h = phi;
    int n = 1;
    double t = (Integrand(k, phi) + 1.0) * phi * 0.5;
    double previous = t;
    for (;;) {
        const double m = MidpointSum<Integrand>(k, h, n);
        const double refined = (m * h + t) * 0.5;
        const double s = (4.0 * refined - t) * 0.3333333333333333;
        if (Converged(s, previous)) return s;
        if (h < stepLimit) return s;
        t = refined;
        h = h * 0.5;
        previous = s;
        n = 2 * n;
    }
}

template <double (*Core)(double, double)>
double Fold(double k, double phi) {
    if (k < 0) k = -k;
    if (k > 1) k = 1.0 / k;

    double a = std::fabs(phi);
    int m = 0;
    while (a >= kPeriod) {
        a = a - kPeriod;
        m = m + 1;
    }
    double sign = 1.0;
    if (a >= kHalfPeriod) {
        a = kPeriod - a;
        m = m + 1;
        sign = -1.0;
    }

    double r;
    if (m == 0) {
        r = Core(k, a);
    } else {
        const double halfPeriodValue = Core(k, kHalfPeriod);
        r = Core(k, a) * sign + (m * halfPeriodValue) * 2.0;
    }
    if (phi < 0) r = -r;
    return r;
}

}  // namespace

double CCoilMath::EllipticFCore(double k, double phi) {
    if (1.0 - k < 1e-20 && std::fabs(std::sin(phi) - 1.0) < 1e-20) return 1e10;
    return Refine<FirstKindIntegrand, RelativelyConverged>(k, phi, 0.01);
}

double CCoilMath::EllipticECore(double k, double phi) {
    return Refine<SecondKindIntegrand, AbsolutelyConverged>(k, phi, 0.001);
}

double CCoilMath::EllipticF(double k, double phi) const { return Fold<EllipticFCore>(k, phi); }

double CCoilMath::EllipticE(double k, double phi) const { return Fold<EllipticECore>(k, phi); }
