#include "chart/chart_view.h"

#include <QMouseEvent>

#include "chart/chart_builder.h"

CoilChartView::CoilChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setMinimumSize(360, 240);
}

void CoilChartView::ShowPlan(const ChartPlan& plan) {
    m_plan = plan;
    QChart* old = chart();
    setChart(BuildChart(plan));
    // setChart leaves the old chart to its caller.
    delete old;
}

void CoilChartView::ShowEmpty(const QString& text) {
    m_plan = ChartPlan{};
    auto* empty = new QChart;
    empty->setTitle(text);
    empty->legend()->hide();
    QChart* old = chart();
    setChart(empty);
    delete old;
}

void CoilChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    if (!m_hover) return;
    const QList<QAbstractSeries*> series = chart()->series();
    const QPointF scenePos = mapToScene(event->position().toPoint());
    const QPointF chartPos = chart()->mapFromScene(scenePos);
    if (series.isEmpty() || !chart()->plotArea().contains(chartPos)) {
        m_hover(nullptr);
        return;
    }
    const QPointF value = PlanValueOf(m_plan, chart()->mapToValue(chartPos, series.front()));
    m_hover(&value);
}

void CoilChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    if (m_hover) m_hover(nullptr);
}
