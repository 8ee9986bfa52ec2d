#pragma once

// A seam for tests and benchmarks: the elliptic integrals of CCoilMath,
// computed by the very same code, with a probe told of every integrand
// evaluation and of the pass in which each core call returns. CCoilMath's
// own operations instantiate that code with a probe that does nothing and
// is compiled away, so they pay nothing for it. The results are those of
// CCoilMath bit for bit.
class EllipticProbe {
  public:
    // One evaluation of an integrand: the argument of its sine and the
    // argument of its square root, 1 - ((s*s)*k)*k with s = sin(t).
    virtual void Integrand(double /*t*/, double /*radicand*/) {}
    // The sine of the first-kind singular-end test, sin(phi), whenever that
    // test reaches it (only for a modulus of 1).
    virtual void SingularEndSine(double /*phi*/) {}
    // A core call returns in pass `pass`; 0 when it returns before its first
    // pass (singular end, amplitude not finite).
    virtual void CoreReturned(int /*pass*/) {}

  protected:
    ~EllipticProbe() = default;
};

double ProbedEllipticF(double k, double phi, EllipticProbe& probe);
double ProbedEllipticE(double k, double phi, EllipticProbe& probe);
double ProbedEllipticFCore(double k, double phi, EllipticProbe& probe);
double ProbedEllipticECore(double k, double phi, EllipticProbe& probe);
