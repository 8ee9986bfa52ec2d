#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/coil_inputs.h"
#include "design/measured_curve.h"
#include "design/sweep_chart.h"
#include "physics/physical_model.h"

// The charts of a measured coil against f: |Z| on logarithmic axes and Q,
// the measured curve beside the models' of the coil given.

// The coil the measurement is compared with, and its physical model's spec.
struct ModelledCoil {
    CoilInputs coil;  // its f is swept
    std::function<physics::CoilSpec(const CoilInputs&)> spec;
};

// Points the models are evaluated at across the measured band.
inline constexpr int kMeasuredChartSteps = 200;

// The sweep of f over the measured band, within the range of f, in
// logarithmic steps; at the coil's other inputs (defaults without a coil).
SweepSpec MeasuredBand(const std::vector<MeasuredPoint>& points, const CoilInputs& coil);

// Two plans: |Z| (the measured curve and the physical model's) and Q (the
// measured, the classic model's and the physical model's), each model's
// self-resonance and the measured one (MHz) marked where they lie in the
// band. A plan with no point anywhere carries why in its empty text.
std::vector<ChartPlan> MeasuredCharts(const std::vector<MeasuredPoint>& points,
                                      std::optional<double> resonance,
                                      const std::optional<ModelledCoil>& model);
