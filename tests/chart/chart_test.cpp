#include <gtest/gtest.h>

#include <QChart>
#include <QDir>
#include <QImage>
#include <QLogValueAxis>
#include <QProcess>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <memory>
#include <ostream>

#include "chart/chart_builder.h"
#include "chart/chart_image.h"
#include "design/plot_request.h"

// Readable failures: gtest prints QString as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

ChartPlan TwoRuns(bool log) {
    ChartPlan plan;
    plan.xTitle = "线圈匝数 N";
    plan.yTitle = "电感 (nH)";
    plan.xLog = plan.yLog = log;
    plan.runs = {{{1, 1}, {2, 4}}, {{5, 25}, {10, 100}}};
    plan.mark = ChartPoint{2, 4};
    plan.xMin = 1;
    plan.xMax = 100;
    plan.yMin = 1;
    plan.yMax = 100;
    return plan;
}

TEST(BuildChart, DrawsEachRunAndTheMarkOnTitledAxes) {
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log);
        const std::unique_ptr<QChart> chart(BuildChart(TwoRuns(log)));
        ASSERT_EQ(chart->series().size(), 3);  // two runs, the mark
        auto* mark = qobject_cast<QScatterSeries*>(chart->series().back());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->points(), QList<QPointF>{QPointF(2, 4)});
        const QList<QAbstractAxis*> x = chart->axes(Qt::Horizontal);
        const QList<QAbstractAxis*> y = chart->axes(Qt::Vertical);
        ASSERT_EQ(x.size(), 1);
        ASSERT_EQ(y.size(), 1);
        EXPECT_EQ(x[0]->titleText(), "线圈匝数 N");
        EXPECT_EQ(y[0]->titleText(), "电感 (nH)");
        EXPECT_EQ(qobject_cast<QLogValueAxis*>(x[0]) != nullptr, log);
        EXPECT_EQ(qobject_cast<QValueAxis*>(y[0]) == nullptr, log);
        // Every point lies within the axes.
        auto* logX = qobject_cast<QLogValueAxis*>(x[0]);
        auto* linearX = qobject_cast<QValueAxis*>(x[0]);
        const double xMax = logX ? logX->max() : linearX->max();
        EXPECT_GE(xMax, 10);
        // Positive values keep a linear axis at zero or above.
        if (auto* linearY = qobject_cast<QValueAxis*>(y[0])) {
            EXPECT_EQ(linearY->min(), 0);
        }
    }
}

TEST(SaveCharts, WritesPngAndSvgOfTheGivenSizeOneChartBelowTheOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<ChartPlan> plans{TwoRuns(false), TwoRuns(true)};
    ASSERT_EQ(SaveCharts(plans, dir.filePath("two.png"), QSize(300, 200)), "");
    EXPECT_EQ(QImage(dir.filePath("two.png")).size(), QSize(300, 400));
    ASSERT_EQ(SaveCharts(plans, dir.filePath("two.SVG"), QSize(300, 200)), "");
    QSvgRenderer svg(dir.filePath("two.SVG"));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 300, 400));

    EXPECT_EQ(SaveCharts(plans, dir.filePath("two.jpg"), QSize(300, 200)),
              "图表只能保存为 PNG 或 SVG 文件。");
    // Which file, and why.
    const QString missing = dir.filePath("missing/two.png");
    const QString problem = SaveCharts(plans, missing, QSize(300, 200));
    EXPECT_TRUE(problem.startsWith("无法写入文件 " + QDir::toNativeSeparators(missing) + ":"))
        << problem.toStdString();
    EXPECT_TRUE(problem.contains("No such file or directory")) << problem.toStdString();
}

// The renderer the command line starts, run as it runs it: no display.
class PlotProgram : public ::testing::Test {
  protected:
    int Run(const QStringList& args) {
        QProcess plot;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.insert("QT_QPA_PLATFORM", "xcb");  // would need a display, were it used
        plot.setProcessEnvironment(env);
        plot.start(LUMIVEX_PLOT, args);
        if (!plot.waitForFinished(60000)) return -1;
        error = QString::fromUtf8(plot.readAllStandardError());
        return plot.exitStatus() == QProcess::NormalExit ? plot.exitCode() : -1;
    }

    QTemporaryDir dir;
    QString error;
};

TEST_F(PlotProgram, DrawsOneChartPerResult) {
    const PlotRequest request{{CoilField::N,
                               1,
                               100,
                               60,
                               SweepScale::Logarithmic,
                               {.L = 100, .D = 10, .d = 0.5f, .N = 0, .f = 10}},
                              {ChartResult::Inductance, ChartResult::Q, ChartResult::Resonance},
                              dir.filePath("sweep.png").toStdString()};
    QStringList args;
    for (const std::string& arg : PlotArguments(request)) args << QString::fromStdString(arg);
    ASSERT_EQ(Run(args), 0) << error.toStdString();
    EXPECT_EQ(QImage(dir.filePath("sweep.png")).size(), QSize(800, 3 * 450));
}

TEST_F(PlotProgram, RefusesWhatItCannotDraw) {
    const QString out = dir.filePath("x.png");
    EXPECT_EQ(Run({out, "N", "1", "9", "5", "lin", "10", "10", "0.5", "0", "10", "Q"}), 2);
    EXPECT_EQ(error, "lumivex-plot: no result named Q\n");
    EXPECT_EQ(Run({out, "N", "1", "900", "5", "lin", "10", "10", "0.5", "0", "10", "q"}), 2);
    EXPECT_EQ(error, "lumivex-plot: “请填入一个在0.1和100之间的数字。”\n");
    EXPECT_EQ(
        Run({dir.filePath("x.gif"), "N", "1", "9", "5", "lin", "10", "10", "0.5", "0", "10", "q"}),
        1);
    EXPECT_EQ(error, "lumivex-plot: 图表只能保存为 PNG 或 SVG 文件。\n");
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
