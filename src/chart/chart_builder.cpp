#include "chart/chart_builder.h"

#include <QCategoryAxis>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "design/log_ticks.h"

namespace {

const QColor kMarkColour(0xc8, 0x28, 0x28);

// Each model's curve and self-resonance line in a colour and a dash of its
// own: the plan's own curve first, then its further curves in order.
struct ModelStyle {
    QColor colour;
    Qt::PenStyle curve;
};
constexpr int kModelStyles = 3;
const ModelStyle kModelStyle[kModelStyles] = {
    {QColor(0x1f, 0x5f, 0xa8), Qt::SolidLine},
    {QColor(0x2a, 0x8a, 0x3c), Qt::DashLine},
    {QColor(0x8a, 0x3c, 0xa8), Qt::DashDotLine},
};
const ModelStyle& StyleOf(std::size_t model) { return kModelStyle[model % kModelStyles]; }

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
    chart->legend()->setAlignment(Qt::AlignBottom);
    // A legend where there is more than one curve or a line to name.
    chart->legend()->setVisible(!plan.curves.empty() || !plan.lines.empty());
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
    // One legend entry for each model, and one for each self-resonance.
    const auto addCurve = [&](const std::vector<std::vector<ChartPoint>>& runs,
                              const std::string& name, std::size_t model) {
        bool named = false;
        for (const auto& run : runs) {
            auto* line = new QLineSeries;
            line->setPen(QPen(StyleOf(model).colour, 2, StyleOf(model).curve));
            line->setName(QString::fromStdString(name));
            for (const ChartPoint& p : run) line->append(point(p));
            // A lone point draws no line; show it as a dot.
            if (run.size() == 1) line->setPointsVisible(true);
            attach(line);
            chart->legend()->markers(line).front()->setVisible(!name.empty() && !named);
            named = true;
        }
    };
    addCurve(plan.runs, plan.name, 0);
    for (std::size_t i = 0; i < plan.curves.size(); ++i)
        addCurve(plan.curves[i].runs, plan.curves[i].name, i + 1);
    const auto [yLow, yHigh] = AxisEnds(y);
    for (const ChartLine& upright : plan.lines) {
        const double at = OnAxis(upright.x, plan.xLog);
        auto* line = new QLineSeries;
        // Named in the legend, so that no two labels ever cover each other.
        line->setName(QString::fromStdString(upright.label));
        // In the colour of the model it names.
        std::size_t model = 0;
        for (std::size_t k = 0; k < plan.curves.size(); ++k) {
            if (upright.label.find("(" + plan.curves[k].name + ")") != std::string::npos)
                model = k + 1;
        }
        line->setPen(QPen(StyleOf(model).colour, 1, Qt::DotLine));
        line->append(at, yLow);
        line->append(at, yHigh);
        attach(line);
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
    // Nothing to draw: why, in the middle of the empty axes.
    if (plan.runs.empty() && plan.curves.empty() && !plan.empty.empty()) {
        auto* why = new QGraphicsTextItem(QString::fromStdString(plan.empty), chart);
        why->setObjectName(kEmptyReasonName);
        why->setDefaultTextColor(QColor(0x50, 0x50, 0x50));
        // Wrapped to the plot area, in its middle.
        QObject::connect(chart, &QChart::plotAreaChanged, why, [why](const QRectF& area) {
            why->setTextWidth(area.width() * 0.8);
            const QRectF text = why->boundingRect();
            why->setPos(area.center() - QPointF(text.width() / 2, text.height() / 2));
        });
    }
    return chart;
}
