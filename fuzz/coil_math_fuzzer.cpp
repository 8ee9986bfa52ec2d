// The numerical routines on arbitrary doubles, NaN and infinities included:
// every call must return (the run's -timeout) without undefined behaviour.
// The cores on amplitudes outside the fold's range, slow by design, have a
// target of their own (elliptic_core) so as not to starve these.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "c_library.h"
#include "fuzz_check.h"
#include "numeric/coil_math.h"

namespace {

constexpr double kHalfPeriod = 1.5707963;

double AnyDouble(FuzzedDataProvider& in) {
    return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
}

// Every double of [lo, hi], lo >= 0, can come out: the bit patterns of the
// non-negative doubles are consecutive.
double DoubleIn(FuzzedDataProvider& in, double lo, double hi) {
    return std::bit_cast<double>(in.ConsumeIntegralInRange(std::bit_cast<std::uint64_t>(lo),
                                                           std::bit_cast<std::uint64_t>(hi)));
}

std::vector<double> AnyDoubles(FuzzedDataProvider& in, int count) {
    std::vector<double> values(static_cast<std::size_t>(std::max(count, 0)));
    for (double& v : values) v = AnyDouble(in);
    return values;
}

bool Same(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

std::string Args(double a, double b) { return CPrint("%a", a) + ", " + CPrint("%a", b); }

void Elliptic(FuzzedDataProvider& in) {
    const double k = AnyDouble(in);
    const double phi = AnyDouble(in);
    const CCoilMath math;
    const double f = math.EllipticF(k, phi);
    const double e = math.EllipticE(k, phi);
    Require(Same(math.EllipticF(k, -phi), -f) && Same(math.EllipticE(k, -phi), -e),
            "odd in the amplitude", Args(k, phi));
    Require(Same(math.EllipticF(-k, phi), f) && Same(math.EllipticE(-k, phi), e),
            "even in the modulus", Args(k, phi));
    if (std::isfinite(k) && std::fabs(phi) <= 1e6) {
        Require(std::isfinite(f) && std::isfinite(e), "finite for finite arguments", Args(k, phi));
    }
}

// On the folded domain the first-kind integrand is at least 1 and the
// second-kind one lies in [0, 1]; Simpson's weights are positive and add up
// to phi, so the sums bracket phi up to rounding.
void Cores(FuzzedDataProvider& in) {
    const double k = DoubleIn(in, 0.0, 1.0);
    const double phi = DoubleIn(in, 0.0, kHalfPeriod);
    const double f = CCoilMath::EllipticFCore(k, phi);
    const double e = CCoilMath::EllipticECore(k, phi);
    const double slack = phi * 1e-9 + 1e-300;
    Require(f >= phi - slack && std::isfinite(f), "the first kind is finite and at least phi",
            Args(k, phi));
    Require(e >= 0 && e <= phi + slack, "the second kind lies between 0 and phi", Args(k, phi));
}

void RawInterpolate1D(FuzzedDataProvider& in) {
    const int n = in.ConsumeIntegralInRange(-1, 20);
    const std::vector<double> xs = AnyDoubles(in, n);
    const std::vector<double> ys = AnyDoubles(in, n);
    CCoilMath().Interpolate1D(xs.data(), ys.data(), n, AnyDouble(in));
}

void RawInterpolate2D(FuzzedDataProvider& in) {
    const int nx = in.ConsumeIntegralInRange(-1, 12);
    const int ny = in.ConsumeIntegralInRange(-1, 12);
    const std::vector<double> xs = AnyDoubles(in, nx);
    const std::vector<double> ys = AnyDoubles(in, ny);
    const std::vector<double> z = AnyDoubles(in, std::max(nx, 0) * std::max(ny, 0));
    const double x = AnyDouble(in);
    const double y = AnyDouble(in);
    CCoilMath().Interpolate2D(xs.data(), ys.data(), z.data(), nx, ny, x, y);
}

// A cubic with small integer coefficients, exact in double at the arguments used.
struct Cubic {
    double a[4];
    double operator()(double x) const { return ((a[3] * x + a[2]) * x + a[1]) * x + a[0]; }
};

Cubic AnyCubic(FuzzedDataProvider& in) {
    Cubic c{};
    for (double& a : c.a) a = in.ConsumeIntegralInRange(-4, 4);
    return c;
}

// Ascending integer nodes, one to four apart.
std::vector<double> Nodes(FuzzedDataProvider& in, int count) {
    std::vector<double> nodes{static_cast<double>(in.ConsumeIntegralInRange(-8, 8))};
    while (static_cast<int>(nodes.size()) < count) {
        nodes.push_back(nodes.back() + in.ConsumeIntegralInRange(1, 4));
    }
    return nodes;
}

// A quarter step from a little below the first node to a little above the last.
double ArgumentNear(FuzzedDataProvider& in, const std::vector<double>& nodes) {
    const int quarters = static_cast<int>(nodes.back() - nodes.front()) * 4 + 16;
    return nodes.front() - 2 + in.ConsumeIntegralInRange(0, quarters) * 0.25;
}

double Largest(const std::vector<double>& values) {
    double m = 1;
    for (const double v : values) m = std::max(m, std::fabs(v));
    return m;
}

// Every window holds at least four nodes, so a cubic is reproduced.
void CubicInterpolate1D(FuzzedDataProvider& in) {
    const Cubic p = AnyCubic(in);
    const std::vector<double> xs = Nodes(in, in.ConsumeIntegralInRange(4, 20));
    std::vector<double> ys;
    for (const double x : xs) ys.push_back(p(x));
    const double x = ArgumentNear(in, xs);
    const double got =
        CCoilMath().Interpolate1D(xs.data(), ys.data(), static_cast<int>(xs.size()), x);
    Require(std::fabs(got - p(x)) <= 1e-6 * std::max(Largest(ys), std::fabs(p(x))),
            "a cubic table is reproduced in one dimension",
            "x=" + CPrint("%g", x) + " got " + CPrint("%.17g", got));
}

void CubicInterpolate2D(FuzzedDataProvider& in) {
    const Cubic p = AnyCubic(in);
    const Cubic q = AnyCubic(in);
    const std::vector<double> xs = Nodes(in, in.ConsumeIntegralInRange(4, 10));
    const std::vector<double> ys = Nodes(in, in.ConsumeIntegralInRange(4, 10));
    std::vector<double> z;
    for (const double x : xs) {
        for (const double y : ys) z.push_back(p(x) * q(y));
    }
    const double x = ArgumentNear(in, xs);
    const double y = ArgumentNear(in, ys);
    const double got =
        CCoilMath().Interpolate2D(xs.data(), ys.data(), z.data(), static_cast<int>(xs.size()),
                                  static_cast<int>(ys.size()), x, y);
    const double expected = p(x) * q(y);
    Require(std::fabs(got - expected) <= 1e-6 * std::max(Largest(z), std::fabs(expected)),
            "a product of cubics is reproduced in two dimensions",
            "x=" + CPrint("%g", x) + " y=" + CPrint("%g", y) + " got " + CPrint("%.17g", got));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            Elliptic(in);
            break;
        case 1:
            Cores(in);
            break;
        case 2:
            RawInterpolate1D(in);
            break;
        case 3:
            RawInterpolate2D(in);
            break;
        case 4:
            CubicInterpolate1D(in);
            break;
        default:
            CubicInterpolate2D(in);
            break;
    }
    return 0;
}
