#include "chart/chart_image.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>
#include <memory>

#include "chart/chart_builder.h"

namespace {

void Draw(const std::vector<ChartPlan>& plans, QPainter& painter, QSize each) {
    for (std::size_t i = 0; i < plans.size(); ++i) {
        QGraphicsScene scene;
        QChart* chart = BuildChart(plans[i]);
        scene.addItem(chart);  // the scene owns it
        const QRectF area(0, 0, each.width(), each.height());
        chart->setGeometry(area);
        scene.setSceneRect(area);
        const QRectF target(0, static_cast<double>(each.height()) * static_cast<double>(i),
                            each.width(), each.height());
        scene.render(&painter, target, area);
    }
}

}  // namespace

QString WriteProblem(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) return {};
    return QStringLiteral("无法写入文件 %1:%2。")
        .arg(QDir::toNativeSeparators(path), file.errorString());
}

QString SaveCharts(const std::vector<ChartPlan>& plans, const QString& path, QSize each) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Checked first: the writers would only warn on stderr and fail.
    if ((suffix == "svg" || suffix == "png")) {
        if (QString problem = WriteProblem(path); !problem.isEmpty()) return problem;
    }
    const QSize whole(each.width(), each.height() * static_cast<int>(plans.size()));
    if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(whole);
        // The size is written in millimetres; at the 96 per inch of CSS it
        // comes back as these pixels.
        svg.setResolution(96);
        svg.setViewBox(QRect(QPoint(0, 0), whole));
        svg.setTitle(QStringLiteral("Lumivex"));
        // The drawn titles become paths; the description keeps them as text.
        QStringList titles;
        for (const ChartPlan& plan : plans) {
            if (!plan.title.empty()) titles << QString::fromStdString(plan.title);
        }
        svg.setDescription(titles.join('\n'));
        QPainter painter;
        if (!painter.begin(&svg)) return QStringLiteral("无法写入文件。");
        Draw(plans, painter, each);
        painter.end();
        return {};
    }
    if (suffix == "png") {
        QImage image(whole, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(plans, painter, each);
        painter.end();
        if (!image.save(path, "PNG")) return QStringLiteral("无法写入文件。");
        return {};
    }
    return QStringLiteral("图表只能保存为 PNG 或 SVG 文件。");
}
