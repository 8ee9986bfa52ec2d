#pragma once

#include <functional>
#include <string>
#include <vector>

#include "design/coil_sweep.h"
#include "design/inductance_unit.h"
#include "design/sweep_chart.h"
#include "physics/physical_model.h"

// A physical model's result at a coil's working frequency f; nothing where
// the model gives none (a tuning capacitance that is not positive, or at f =
// 0; no impedance at f = 0).
std::optional<double> PhysicalResultOf(const physics::PhysicalResult& result, float f,
                                       ChartResult chart);

// The physical model's curve of one result over the swept coils, each
// evaluated on the spec given for it; inductances in the unit given.
ChartCurve PhysicalCurve(const SweepSpec& spec, const std::vector<SweepRecord>& records,
                         ChartResult result,
                         const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                         TargetUnit unit = TargetUnit::Nanohenry);

// The plan of a result that the physical model alone gives: its curve as
// the plan's own, the value axis spanning it, and against f the model's
// self-resonance marked (the same at every f, taken at the sweep's fixed
// coil).
ChartPlan PhysicalPlan(const SweepSpec& spec, const std::vector<SweepRecord>& records,
                       ChartResult result,
                       const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                       TargetUnit unit = TargetUnit::Nanohenry);

// Adds the curve to the plan under the names given, the plan's own curve
// named first; the value axis then spans both, logarithmic where all values
// are positive and the largest is 100 times the least.
void AddCurve(ChartPlan& plan, const std::string& planName, ChartCurve curve);

// The sweep's table (SweepTableCsv) with the physical model's inductance (in
// the unit), self-capacitance, Q, self-resonance and tuning capacitance after
// the classic ones, under "物理模型 " and the same names; a coil whose turns do
// not fit, or a result the model gives none of, is left empty.
std::string BothModelsTableCsv(const std::vector<SweepRecord>& records,
                               const std::function<physics::CoilSpec(const CoilInputs&)>& coilSpec,
                               TargetUnit unit = TargetUnit::Nanohenry);
