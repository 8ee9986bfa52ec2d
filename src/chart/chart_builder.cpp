#include "chart/chart_builder.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "design/log_ticks.h"

namespace {

const QColor kLineColour(0x1f, 0x5f, 0xa8);
const QColor kMarkColour(0xc8, 0x28, 0x28);
const QColor kResonanceColour(0x6a, 0x6a, 0x6a);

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

// On a logarithmic axis the chart holds log10 of the value.
double OnAxis(double value, bool log) { return log ? std::log10(value) : value; }

QAbstractAxis* MakeAxis(const std::string& title, bool log, double low, double high, bool pad) {
    const auto [from, to] = pad ? Padded(low, high, log) : std::pair{low, high};
    QAbstractAxis* axis;
    if (log) {
        auto* logAxis = new QCategoryAxis;
        logAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        logAxis->setRange(std::log10(from), std::log10(to));
        logAxis->setStartValue(std::log10(from));
        for (const AxisTick& tick : LogAxisTicks(from, to)) {
            logAxis->append(QString::fromStdString(tick.label), std::log10(tick.value));
        }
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

// The ends of an axis in the chart's coordinates.
std::pair<double, double> AxisEnds(const QAbstractAxis* axis) {
    if (const auto* value = qobject_cast<const QValueAxis*>(axis)) {
        return {value->min(), value->max()};
    }
    return {0, 0};
}

}  // namespace

QPointF PlanValueOf(const ChartPlan& plan, QPointF chartValue) {
    return {plan.xLog ? std::pow(10.0, chartValue.x()) : chartValue.x(),
            plan.yLog ? std::pow(10.0, chartValue.y()) : chartValue.y()};
}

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
    const auto point = [&plan](const ChartPoint& p) {
        return QPointF(OnAxis(p.x, plan.xLog), OnAxis(p.y, plan.yLog));
    };
    for (const auto& run : plan.runs) {
        auto* line = new QLineSeries;
        line->setPen(QPen(kLineColour, 2));
        for (const ChartPoint& p : run) line->append(point(p));
        // A lone point draws no line; show it as a dot.
        if (run.size() == 1) line->setPointsVisible(true);
        attach(line);
    }
    const auto [yLow, yHigh] = AxisEnds(y);
    for (const ChartLine& upright : plan.lines) {
        const double at = OnAxis(upright.x, plan.xLog);
        auto* line = new QLineSeries;
        line->setName(QString::fromStdString(upright.label));
        line->setPen(QPen(kResonanceColour, 1, Qt::DashLine));
        line->append(at, yLow);
        line->append(at, yHigh);
        attach(line);
        // The label at the top of the line.
        auto* label = new QScatterSeries;
        label->setName(line->name());
        label->setMarkerSize(1);
        label->setColor(kResonanceColour);
        label->setBorderColor(kResonanceColour);
        label->append(at, yHigh);
        label->setPointLabelsFormat(line->name());
        label->setPointLabelsVisible(true);
        label->setPointLabelsClipping(false);
        attach(label);
    }
    if (plan.mark) {
        auto* mark = new QScatterSeries;
        mark->setName(QStringLiteral("设计点"));
        mark->setColor(kMarkColour);
        mark->setBorderColor(kMarkColour);
        mark->setMarkerSize(10);
        mark->append(point(*plan.mark));
        attach(mark);
    }
    return chart;
}
