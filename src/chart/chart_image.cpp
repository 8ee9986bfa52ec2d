#include "chart/chart_image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgGenerator>
#include <memory>
#include <string_view>

#include "chart/chart_builder.h"
#include "files/replacing_file.h"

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

QString SaveCharts(const std::vector<ChartPlan>& plans, const QString& path, QSize each) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "svg" && suffix != "png") {
        return QStringLiteral("图表只能保存为 PNG 或 SVG 文件。");
    }
    const QSize whole(each.width(), each.height() * static_cast<int>(plans.size()));
    // Drawn in memory first, then written whole or not at all.
    QBuffer image;
    image.open(QIODevice::WriteOnly);
    if (suffix == "svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&image);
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
        if (!painter.begin(&svg)) return QStringLiteral("无法绘制 SVG 图像。");
        Draw(plans, painter, each);
        painter.end();
    } else {
        QImage picture(whole, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(plans, painter, each);
        painter.end();
        if (!picture.save(&image, "PNG")) return QStringLiteral("无法编码 PNG 图像。");
    }
    return WriteFile(path, image.data());
}

QString WriteFile(const QString& path, const QByteArray& bytes) {
    const auto problem = files::ReplaceFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!problem) return {};
    return QStringLiteral("无法写入文件 %1:%2。")
        .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(problem->c_str()));
}
