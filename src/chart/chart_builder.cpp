#include "chart/chart_builder.h"

#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor kLineColour(0x1f, 0x5f, 0xa8);
const QColor kMarkColour(0xc8, 0x28, 0x28);

// Axis ends with a little room, and some width where all values agree.
std::pair<double, double> Padded(double low, double high, bool log) {
    if (log) {
        if (high <= low) return {low / 2, high * 2};
        const double room = std::pow(high / low, 0.05);
        return {low / room, high * room};
    }
    if (high <= low) {
        const double half = low == 0 ? 1 : std::fabs(low) * 0.5;
        return {low - half, high + half};
    }
    const double room = (high - low) * 0.05;
    // Values that are never negative keep the axis from going below zero.
    return {low >= 0 ? std::max(0.0, low - room) : low - room, high + room};
}

QAbstractAxis* MakeAxis(const std::string& title, bool log, double low, double high, bool pad) {
    const auto [from, to] = pad ? Padded(low, high, log) : std::pair{low, high};
    QAbstractAxis* axis;
    if (log) {
        auto* logAxis = new QLogValueAxis;
        logAxis->setBase(10);
        logAxis->setLabelFormat("%g");
        logAxis->setMinorTickCount(8);
        logAxis->setRange(from, to);
        axis = logAxis;
    } else {
        auto* valueAxis = new QValueAxis;
        valueAxis->setLabelFormat("%g");
        valueAxis->setRange(from, to);
        valueAxis->applyNiceNumbers();
        axis = valueAxis;
    }
    axis->setTitleText(QString::fromStdString(title));
    return axis;
}

}  // namespace

QChart* BuildChart(const ChartPlan& plan) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromStdString(plan.title));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);

    QAbstractAxis* x =
        MakeAxis(plan.xTitle, plan.xLog, plan.xMin, plan.xMax, plan.xMin == plan.xMax);
    QAbstractAxis* y = MakeAxis(plan.yTitle, plan.yLog, plan.yMin, plan.yMax, true);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    const auto attach = [&](QXYSeries* series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    for (const auto& run : plan.runs) {
        auto* line = new QLineSeries;
        line->setPen(QPen(kLineColour, 2));
        for (const ChartPoint& p : run) line->append(p.x, p.y);
        // A lone point draws no line; show it as a dot.
        if (run.size() == 1) line->setPointsVisible(true);
        attach(line);
    }
    if (plan.mark) {
        auto* mark = new QScatterSeries;
        mark->setName(QStringLiteral("设计点"));
        mark->setColor(kMarkColour);
        mark->setBorderColor(kMarkColour);
        mark->setMarkerSize(10);
        mark->append(plan.mark->x, plan.mark->y);
        attach(mark);
    }
    return chart;
}
