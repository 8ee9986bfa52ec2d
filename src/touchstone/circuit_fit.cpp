#include "touchstone/circuit_fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>

namespace touchstone {

namespace {

using Complex = std::complex<double>;

// The parameters as the solver sees them, each near 1 at the start:
// L = L0 x0, C = C0 x1, R0 = Rs x2, k = Rs x3 / sqrt(f0).
struct Scales {
    double l, c, r, sqrtF;
};

EquivalentCircuit CircuitOf(const gsl_vector* x, const Scales& s) {
    return {gsl_vector_get(x, 0) * s.l,
            gsl_vector_get(x, 1) * s.c,
            gsl_vector_get(x, 2) * s.r,
            gsl_vector_get(x, 3) * s.r / s.sqrtF,
            0,
            0};
}

struct FitData {
    const std::vector<ImpedancePoint>* points;
    std::size_t count;
    Scales scales;
};

int Residuals(const gsl_vector* x, void* data, gsl_vector* f) {
    const FitData& d = *static_cast<const FitData*>(data);
    const EquivalentCircuit circuit = CircuitOf(x, d.scales);
    for (std::size_t i = 0; i < d.count; ++i) {
        const ImpedancePoint& p = (*d.points)[i];
        const Complex r = (CircuitImpedance(circuit, p.frequency) - p.z) / std::abs(p.z);
        gsl_vector_set(f, 2 * i, r.real());
        gsl_vector_set(f, 2 * i + 1, r.imag());
    }
    return GSL_SUCCESS;
}

struct WorkspaceFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};

}  // namespace

double EquivalentCircuit::Resonance() const {
    return 1 / (2 * std::numbers::pi * std::sqrt(inductance * capacitance));
}

Complex CircuitImpedance(const EquivalentCircuit& c, double frequency) {
    const double w = 2 * std::numbers::pi * frequency;
    const Complex series(c.r0 + c.k * std::sqrt(frequency), w * c.inductance);
    return series / (1.0 + Complex(0, w * c.capacitance) * series);
}

std::optional<EquivalentCircuit> FitEquivalentCircuit(const std::vector<ImpedancePoint>& points,
                                                      double inductance, double resonance) {
    constexpr std::size_t kParameters = 4;
    std::size_t count = 0;
    while (count < points.size() && points[count].frequency <= 1.25 * resonance) ++count;
    if (count < kParameters || !(inductance > 0) || !(resonance > 0)) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(std::abs(points[i].z) > 0)) return std::nullopt;
    }

    const double w0 = 2 * std::numbers::pi * resonance;
    // The resistance's scale: the reactance at resonance over a Q of 100.
    const Scales scales{inductance, 1 / (w0 * w0 * inductance), w0 * inductance / 100,
                        std::sqrt(resonance)};
    FitData data{&points, count, scales};

    gsl_set_error_handler_off();
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> w(gsl_multifit_nlinear_alloc(
        gsl_multifit_nlinear_trust, &parameters, 2 * count, kParameters));
    if (!w) return std::nullopt;
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = nullptr;  // the Jacobian by finite differences
    fdf.fvv = nullptr;
    fdf.n = 2 * count;
    fdf.p = kParameters;
    fdf.params = &data;

    // Start: L and C from the caller, R0 from the lowest point, k = 0.
    double start[kParameters] = {1, 1, points.front().z.real() / scales.r, 0};
    gsl_vector_view x0 = gsl_vector_view_array(start, kParameters);
    if (gsl_multifit_nlinear_init(&x0.vector, &fdf, w.get()) != GSL_SUCCESS) return std::nullopt;
    int info = 0;
    const int status =
        gsl_multifit_nlinear_driver(200, 1e-12, 1e-12, 1e-12, nullptr, nullptr, &info, w.get());
    if (status != GSL_SUCCESS) return std::nullopt;

    EquivalentCircuit circuit = CircuitOf(gsl_multifit_nlinear_position(w.get()), scales);
    if (!(circuit.inductance > 0) || !(circuit.capacitance > 0)) return std::nullopt;
    double chi = 0;
    gsl_blas_ddot(gsl_multifit_nlinear_residual(w.get()), gsl_multifit_nlinear_residual(w.get()),
                  &chi);
    circuit.rmsError = std::sqrt(chi / static_cast<double>(count));
    circuit.points = static_cast<int>(count);
    return circuit;
}

}  // namespace touchstone
