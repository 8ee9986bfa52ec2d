#pragma once

#include <QChart>

#include "design/sweep_chart.h"

// The chart of a plan: one line, broken where the calculator computes
// nothing, the design point marked, both axes titled with their units and
// logarithmic where the plan says. The caller owns it.
QChart* BuildChart(const ChartPlan& plan);
