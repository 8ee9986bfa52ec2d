#pragma once

#include <QChart>
#include <QPointF>

#include "design/sweep_chart.h"

// The chart of a plan: each model's curve, broken where the model computes
// nothing, in a colour and dash of its own, the design point marked, upright
// dotted lines where the plan has them, named in a legend below (where the
// labels of lines close together never cover each other), both axes titled
// with their units and logarithmic where the plan says. A logarithmic axis
// carries the decimal logarithms of the values, so that it can be labelled
// between the powers of ten. With nothing to draw, the plan's reason stands
// in the plot area, as a text item named kEmptyReasonName. The caller owns it.
QChart* BuildChart(const ChartPlan& plan);

inline constexpr const char* kEmptyReasonName = "empty_reason";

// A point in the chart's own coordinates, in the plan's values.
QPointF PlanValueOf(const ChartPlan& plan, QPointF chartValue);
