#pragma once

#include <QChartView>
#include <QPointF>
#include <functional>

#include "design/sweep_chart.h"

// A view of one plan's chart that reports the point under the mouse in the
// chart's values, and nothing once the mouse leaves it.
class CoilChartView : public QChartView {
  public:
    explicit CoilChartView(QWidget* parent = nullptr);

    void ShowPlan(const ChartPlan& plan);
    // No chart: no axes, only the text in their place.
    void ShowEmpty(const QString& text);
    const ChartPlan& Plan() const { return m_plan; }

    using HoverHandler = std::function<void(const QPointF* value)>;
    void SetHoverHandler(HoverHandler handler) { m_hover = std::move(handler); }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    ChartPlan m_plan;
    HoverHandler m_hover;
};
