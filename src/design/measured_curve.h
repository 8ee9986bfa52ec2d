#pragma once

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "design/inductance_unit.h"
#include "design/sweep_chart.h"

// A coil's impedance as a network analyser measured it, beside the models.

struct MeasuredPoint {
    double f;                // MHz
    std::complex<double> z;  // ohm
};

// The measured curve of a result against f: the impedance's parts and Q =
// X/R (where R > 0); none for the results a measurement does not give
// (the inductance, the self-resonance and the tuning capacitance, which
// are figures of a model's coil at its f).
std::optional<ChartCurve> MeasuredCurve(const std::vector<MeasuredPoint>& points,
                                        ChartResult result,
                                        TargetUnit unit = TargetUnit::Nanohenry);

// A measured figure beside each model's: its name ("自谐振频率"), unit, the
// measured value and the models' (none where one gives none).
struct MeasuredFigure {
    std::string name;
    std::string unit;
    double measured;
    std::optional<double> classic;
    std::optional<double> physical;
};

// "测量 自谐振频率 159.155 MHz: 经典模型 284.684 MHz (+78.9%), 物理模型 ..."
// with each model's difference from the measurement in per cent, to a tenth.
std::string MeasuredDifference(const MeasuredFigure& figure);
