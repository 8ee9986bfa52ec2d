#pragma once

#include <QChart>
#include <QPointF>

#include "design/sweep_chart.h"

// The chart of a plan: one line, broken where the calculator computes
// nothing, the design point marked, upright lines where the plan has them,
// both axes titled with their units and logarithmic where the plan says. A
// logarithmic axis carries the decimal logarithms of the values, so that it
// can be labelled between the powers of ten. The caller owns it.
QChart* BuildChart(const ChartPlan& plan);

// A point in the chart's own coordinates, in the plan's values.
QPointF PlanValueOf(const ChartPlan& plan, QPointF chartValue);
