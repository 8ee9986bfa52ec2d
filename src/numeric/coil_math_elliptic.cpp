#include <cmath>
#include <limits>

#include "numeric/coil_math.h"
#include "numeric/coil_math_probe.h"
#include "numeric/sine_inline.h"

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

// The probe of CCoilMath's own operations: does nothing, and inlines away.
struct NoProbe {
    void Integrand(double, double) {}
    void SingularEndSine(double) {}
    void CoreReturned(int) {}
};

struct FirstKind {
    static constexpr bool kHasSingularEnd = true;
    static constexpr double kStepLimit = 0.01;

    static double Value(double radicand) { return FromRoot(std::sqrt(radicand)); }

    static double FromRoot(double c) {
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

template <class Kind, class Probe>
double Integrand(double k, double t, Probe& probe) {
    const double s = InlineSine(t);
    const double radicand = 1.0 - ((s * s) * k) * k;
    probe.Integrand(t, radicand);
    return Kind::Value(radicand);
}

// Trapezoid sums on ever halved intervals, combined into Simpson sums, until
// the test holds, the spacing just refined falls below the step limit, or
// the pass bound is reached.
template <class Kind, class Probe>
double Refine(double k, double phi, Probe& probe) {
    double h = phi;
    int n = 1;
    double t = (Integrand<Kind>(k, phi, probe) + 1.0) * phi * 0.5;
    double previous = t;
    for (int pass = 1;; ++pass) {
        // The integrand at the midpoints of the n intervals of width h;
        // i + 0.5 is carried as a double and stays exact.
        double m = 0.0;
        double i = 0.5;
        for (int count = 0; count < n; ++count) {
            m = m + Integrand<Kind>(k, i * h, probe);
            i = i + 1.0;
        }
        const double refined = (m * h + t) * 0.5;
        const double s = (4.0 * refined - t) * 0.3333333333333333;
        if (Kind::Converged(s, previous) || h < Kind::kStepLimit || pass == kMaxPasses) {
            probe.CoreReturned(pass);
            return s;
        }
        t = refined;
        h = h * 0.5;
        previous = s;
        n = 2 * n;
    }
}

template <class Kind, class Probe>
double Core(double k, double phi, Probe& probe) {
    if (!std::isfinite(phi)) {
        probe.CoreReturned(0);
        return std::numeric_limits<double>::quiet_NaN();
    }
    if constexpr (Kind::kHasSingularEnd) {
        if (1.0 - k < 1e-20) {
            probe.SingularEndSine(phi);
            if (std::fabs(InlineSine(phi) - 1.0) < 1e-20) {
                probe.CoreReturned(0);
                return 1e10;
            }
        }
    }
    return Refine<Kind>(k, phi, probe);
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

// An amplitude folded into [0, kHalfPeriod]: phi's value is
// Core(a) * sign + (m * Core(kHalfPeriod)) * 2, negated for a negative phi;
// when m is 0 it is Core(a), negated likewise. A NaN or infinite phi has its
// value at once.
struct Folded {
    double k;
    bool immediate;
    double value;  // when immediate
    double a, m, sign;
};

Folded FoldAmplitude(double k, double phi) {
    if (k < 0) k = -k;
    if (k > 1) k = 1.0 / k;

    if (std::isnan(phi)) return {k, true, phi, 0, 0, 0};
    if (std::isinf(phi)) return {k, true, std::isnan(k) ? k : phi, 0, 0, 0};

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
    return {k, false, 0, a, m, sign};
}

double Unfold(const Folded& f, double phi, double atA, double atHalfPeriod) {
    double r;
    if (f.m == 0.0) {
        r = atA;
    } else {
        r = atA * f.sign + (f.m * atHalfPeriod) * 2.0;
    }
    if (phi < 0) r = -r;
    return r;
}

template <class Kind, class Probe>
double Fold(double k, double phi, Probe& probe) {
    const Folded f = FoldAmplitude(k, phi);
    if (f.immediate) return f.value;
    if (f.m == 0.0) return Unfold(f, phi, Core<Kind>(f.k, f.a, probe), 0.0);
    const double halfPeriodValue = Core<Kind>(f.k, kHalfPeriod, probe);
    return Unfold(f, phi, Core<Kind>(f.k, f.a, probe), halfPeriodValue);
}

// One kind's refinement, taken a pass at a time by RefineBoth: Refine's
// arithmetic and end tests, with the midpoint sum handed in.
template <class Kind>
struct Stepper {
    double t = 0, previous = 0, result = 0;
    bool done = false;

    void Start(double first, double phi) {
        t = (first + 1.0) * phi * 0.5;
        previous = t;
    }

    void Pass(double m, double h, int pass) {
        const double refined = (m * h + t) * 0.5;
        const double s = (4.0 * refined - t) * 0.3333333333333333;
        if (Kind::Converged(s, previous) || h < Kind::kStepLimit || pass == kMaxPasses) {
            result = s;
            done = true;
            return;
        }
        t = refined;
        previous = s;
    }
};

// Refine of both kinds on the amplitudes phis[0..count), in lockstep: the
// kinds share the sine and the square root of every point, the amplitudes
// share each pass's loop. Each sum is taken in Refine's order, so each
// result is Refine's bit for bit.
template <int count>
void RefineBoth(double k, const double (&phis)[count], double (&F)[count], double (&E)[count]) {
    Stepper<FirstKind> first[count];
    Stepper<SecondKind> second[count];
    double h[count];
    for (int j = 0; j < count; ++j) {
        h[j] = phis[j];
        const double s = InlineSine(phis[j]);
        const double c = std::sqrt(1.0 - ((s * s) * k) * k);
        first[j].Start(FirstKind::FromRoot(c), phis[j]);
        second[j].Start(c, phis[j]);
    }
    int n = 1;
    for (int pass = 1;; ++pass) {
        // Each amplitude's midpoint sums, the points of all amplitudes in
        // one loop.
        bool wantFirst[count], wantSecond[count];
        double mFirst[count], mSecond[count];
        for (int j = 0; j < count; ++j) {
            wantFirst[j] = !first[j].done;
            wantSecond[j] = !second[j].done;
            mFirst[j] = 0.0;
            mSecond[j] = 0.0;
        }
        double i = 0.5;
        for (int point = 0; point < n; ++point) {
            for (int j = 0; j < count; ++j) {
                if (!wantFirst[j] && !wantSecond[j]) continue;
                const double s = InlineSine(i * h[j]);
                const double c = std::sqrt(1.0 - ((s * s) * k) * k);
                if (wantFirst[j]) mFirst[j] = mFirst[j] + FirstKind::FromRoot(c);
                if (wantSecond[j]) mSecond[j] = mSecond[j] + c;
            }
            i = i + 1.0;
        }
        bool allDone = true;
        for (int j = 0; j < count; ++j) {
            if (wantFirst[j]) first[j].Pass(mFirst[j], h[j], pass);
            if (wantSecond[j]) second[j].Pass(mSecond[j], h[j], pass);
            h[j] = h[j] * 0.5;
            allDone = allDone && first[j].done && second[j].done;
        }
        if (allDone) break;
        n = 2 * n;
    }
    for (int j = 0; j < count; ++j) {
        F[j] = first[j].result;
        E[j] = second[j].result;
    }
}

}  // namespace

double CCoilMath::EllipticFCore(double k, double phi) {
    NoProbe probe;
    return Core<FirstKind>(k, phi, probe);
}

double CCoilMath::EllipticECore(double k, double phi) {
    NoProbe probe;
    return Core<SecondKind>(k, phi, probe);
}

double CCoilMath::EllipticF(double k, double phi) const {
    NoProbe probe;
    return Fold<FirstKind>(k, phi, probe);
}

double CCoilMath::EllipticE(double k, double phi) const {
    NoProbe probe;
    return Fold<SecondKind>(k, phi, probe);
}

void CCoilMath::EllipticFE(double k, double phi, double& F, double& E) const {
    const Folded f = FoldAmplitude(k, phi);
    if (f.immediate) {
        F = E = f.value;
        return;
    }
    if (1.0 - f.k < 1e-20) {
        // The first kind's singular end: each kind on its own.
        F = EllipticF(k, phi);
        E = EllipticE(k, phi);
        return;
    }
    if (f.m == 0.0) {
        double first[1], second[1];
        RefineBoth(f.k, {f.a}, first, second);
        F = Unfold(f, phi, first[0], 0.0);
        E = Unfold(f, phi, second[0], 0.0);
        return;
    }
    double first[2], second[2];
    RefineBoth(f.k, {kHalfPeriod, f.a}, first, second);
    F = Unfold(f, phi, first[1], first[0]);
    E = Unfold(f, phi, second[1], second[0]);
}

double ProbedEllipticF(double k, double phi, EllipticProbe& probe) {
    return Fold<FirstKind>(k, phi, probe);
}

double ProbedEllipticE(double k, double phi, EllipticProbe& probe) {
    return Fold<SecondKind>(k, phi, probe);
}

double ProbedEllipticFCore(double k, double phi, EllipticProbe& probe) {
    return Core<FirstKind>(k, phi, probe);
}

double ProbedEllipticECore(double k, double phi, EllipticProbe& probe) {
    return Core<SecondKind>(k, phi, probe);
}
