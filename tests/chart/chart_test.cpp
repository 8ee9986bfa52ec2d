#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMap>
#include <QPen>
#include <QProcess>
#include <QScatterSeries>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QValueAxis>
#include <cmath>
#include <memory>
#include <ostream>

#include "chart/chart_builder.h"
#include "chart/chart_image.h"
#include "design/model_curves.h"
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
        const ChartPlan plan = TwoRuns(log);
        const std::unique_ptr<QChart> chart(BuildChart(plan));
        ASSERT_EQ(chart->series().size(), 3);  // two runs, the mark
        auto* mark = qobject_cast<QScatterSeries*>(chart->series().back());
        ASSERT_NE(mark, nullptr);
        ASSERT_EQ(mark->points().size(), 1);
        // A logarithmic axis holds log10 of the values.
        const QPointF expected = log ? QPointF(std::log10(2.0), std::log10(4.0)) : QPointF(2, 4);
        EXPECT_EQ(mark->points()[0], expected);
        EXPECT_EQ(PlanValueOf(plan, mark->points()[0]).x(), log ? std::pow(10.0, expected.x()) : 2);
        const QList<QAbstractAxis*> x = chart->axes(Qt::Horizontal);
        const QList<QAbstractAxis*> y = chart->axes(Qt::Vertical);
        ASSERT_EQ(x.size(), 1);
        ASSERT_EQ(y.size(), 1);
        EXPECT_EQ(x[0]->titleText(), "线圈匝数 N");
        EXPECT_EQ(y[0]->titleText(), "电感 (nH)");
        EXPECT_EQ(qobject_cast<QCategoryAxis*>(x[0]) != nullptr, log);
        EXPECT_EQ(qobject_cast<QCategoryAxis*>(y[0]) != nullptr, log);
        auto* linearX = qobject_cast<QValueAxis*>(x[0]);
        ASSERT_NE(linearX, nullptr);
        // Every point lies within the axes.
        EXPECT_GE(linearX->max(), log ? 1.0 : 10.0);
        // Positive values keep a linear axis at zero or above.
        if (!log) {
            EXPECT_EQ(qobject_cast<QValueAxis*>(y[0])->min(), 0);
        }
    }
}

// Between the powers of ten the logarithmic axis is labelled 2 and 5 too.
TEST(BuildChart, LabelsALogarithmicAxisBetweenThePowersOfTen) {
    const std::unique_ptr<QChart> chart(BuildChart(TwoRuns(true)));
    auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal)[0]);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categoriesLabels(), (QStringList{"1", "2", "5", "10", "20", "50", "100"}));
    EXPECT_DOUBLE_EQ(x->endValue("20"), std::log10(20.0));
    EXPECT_LE(x->min(), 0);
    EXPECT_GE(x->max(), 2);
}

TEST(BuildChart, DrawsTheSelfResonanceAsAnUprightLineAcrossThePlot) {
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log);
        ChartPlan plan = TwoRuns(log);
        plan.lines = {ResonanceLine(7.5)};
        const std::unique_ptr<QChart> chart(BuildChart(plan));
        const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical)[0]);
        ASSERT_NE(y, nullptr);
        const QString name = "自谐振频率 7.5 MHz";
        int named = 0;
        for (QAbstractSeries* series : chart->series()) {
            if (series->name() != name) continue;
            ++named;
            auto* xy = qobject_cast<QXYSeries*>(series);
            ASSERT_NE(xy, nullptr);
            for (const QPointF& p : xy->points()) {
                EXPECT_DOUBLE_EQ(p.x(), log ? std::log10(7.5) : 7.5);
                EXPECT_TRUE(p.y() == y->min() || p.y() == y->max());
            }
        }
        EXPECT_EQ(named, 1);  // named in the legend, not by a label on the plot
        EXPECT_TRUE(chart->legend()->isVisible());
    }
}

// The pen of each series, by name.
QMap<QString, QList<QPen>> PensByName(const QChart& chart) {
    QMap<QString, QList<QPen>> pens;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series)) pens[line->name()] << line->pen();
    }
    return pens;
}

// Two models and their two self-resonances 454.378 and 444.892 MHz, 2 % apart:
// each model in a colour and a dash of its own, its resonance line in its
// colour, every name once in the legend and no label on the plot.
TEST(BuildChart, DrawsEachModelInItsOwnStyleNamedInALegend) {
    ChartPlan plan = TwoRuns(false);
    plan.xMax = 500;
    plan.lines = {ResonanceLine(454.378), ResonanceLine(444.892, "物理模型")};
    AddCurve(plan, "经典模型", ChartCurve{"物理模型", {{{1, 2}, {3, 5}}}});
    QGraphicsScene scene;  // owns the chart, laid out as it is drawn
    QChart* chart = BuildChart(plan);
    scene.addItem(chart);
    chart->setGeometry(QRectF(0, 0, 800, 450));
    QApplication::processEvents();
    const auto pens = PensByName(*chart);
    ASSERT_EQ(pens.value("经典模型").size(), 2);  // its two runs
    ASSERT_EQ(pens.value("物理模型").size(), 1);
    const QPen classic = pens["经典模型"][0];
    const QPen physical = pens["物理模型"][0];
    EXPECT_EQ(pens["经典模型"][1], classic);
    EXPECT_NE(classic.color(), physical.color());
    EXPECT_NE(classic.style(), physical.style());
    const QList<QPen> classicLine = pens.value("自谐振频率 454.378 MHz");
    const QList<QPen> physicalLine = pens.value("自谐振频率(物理模型) 444.892 MHz");
    ASSERT_EQ(classicLine.size(), 1);
    ASSERT_EQ(physicalLine.size(), 1);
    EXPECT_EQ(classicLine[0].color(), classic.color());
    EXPECT_EQ(physicalLine[0].color(), physical.color());

    ASSERT_TRUE(chart->legend()->isVisible());
    QStringList shown;
    for (QLegendMarker* marker : chart->legend()->markers()) {
        if (marker->isVisible()) shown << marker->label();
    }
    EXPECT_EQ(shown, (QStringList{"经典模型", "物理模型", "自谐振频率 454.378 MHz",
                                  "自谐振频率(物理模型) 444.892 MHz", "设计点"}));
    for (QAbstractSeries* series : chart->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        ASSERT_NE(xy, nullptr);
        EXPECT_FALSE(xy->pointLabelsVisible()) << series->name().toStdString();
    }
    // The value axis spans both models.
    EXPECT_EQ(plan.yMin, 1);
    EXPECT_EQ(plan.yMax, 100);
}

// With nothing to draw, the chart says why in its plot area.
TEST(BuildChart, SaysWhyThereIsNothingToDraw) {
    ChartPlan plan;
    plan.empty = "没有可画的点";
    const std::unique_ptr<QChart> chart(BuildChart(plan));
    QStringList texts;
    for (QGraphicsItem* item : chart->childItems()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            text != nullptr && text->objectName() == kEmptyReasonName)
            texts << text->toPlainText();
    }
    EXPECT_EQ(texts, QStringList{"没有可画的点"});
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
    const PlotRequest request{
        {CoilField::N,
         1,
         100,
         60,
         SweepScale::Logarithmic,
         {.L = 100, .D = 10, .d = 0.5f, .N = 0, .f = 10}},
        {ChartResult::Inductance, ChartResult::Q, ChartResult::Resonance, ChartResult::Impedance},
        dir.filePath("sweep.png").toStdString(),
        {physics::Mounting::kGrounded, 2.1, 1.7241e-8}};
    QStringList args;
    for (const std::string& arg : PlotArguments(request)) args << QString::fromStdString(arg);
    ASSERT_EQ(Run(args), 0) << error.toStdString();
    // Every chart has points: a chart without one says so on stderr.
    EXPECT_EQ(error, "");
    EXPECT_EQ(QImage(dir.filePath("sweep.png")).size(), QSize(800, 4 * 450));
}

TEST_F(PlotProgram, RefusesWhatItCannotDraw) {
    const QString out = dir.filePath("x.png");
    EXPECT_EQ(Run({out, "N", "1", "9", "5", "lin", "10", "10", "0.5", "0", "10", "free", "1",
                   "1.7241e-08", "Q"}),
              2);
    EXPECT_EQ(error, "lumivex-plot: no result named Q\n");
    EXPECT_EQ(Run({out, "N", "1", "900", "5", "lin", "10", "10", "0.5", "0", "10", "free", "1",
                   "1.7241e-08", "q"}),
              2);
    EXPECT_EQ(error, "lumivex-plot: “请填入一个在0.1和100之间的数字。”\n");
    EXPECT_EQ(Run({dir.filePath("x.gif"), "N", "1", "9", "5", "lin", "10", "10", "0.5", "0", "10",
                   "free", "1", "1.7241e-08", "q"}),
              1);
    EXPECT_EQ(error, "lumivex-plot: 图表只能保存为 PNG 或 SVG 文件。\n");
    EXPECT_FALSE(QFile::exists(out));
}

// A measurement's file that cannot be read: the reader's message, no image.
TEST_F(PlotProgram, DrawsNoMeasurementItCannotRead) {
    const QString out = dir.filePath("m.svg");
    const QString bad = dir.filePath("bad.s1p");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# MHz S RI\n1 0.1 0.2\n2 0.1 x\n");
    file.close();
    EXPECT_EQ(Run({"--measured", out, bad, "reflection"}), 2);
    EXPECT_EQ(error, "lumivex-plot: " + bad + ":3: not a number: 'x'\n");
    EXPECT_EQ(Run({"--measured", out, bad, "sideways"}), 2);
    EXPECT_EQ(error, "lumivex-plot: no fixture named sideways\n");
    EXPECT_FALSE(QFile::exists(out));
}

// Q of 0.2 to 1 turn in 10 mm is out of the calculator's table: every point
// is refused (Q *****, as lumivex sweep writes it). The chart is still drawn,
// titled with the fixed inputs, and says why, as stderr does.
TEST_F(PlotProgram, SaysWhyAChartHasNoPoint) {
    const QString out = dir.filePath("q.svg");
    ASSERT_EQ(Run({out, "N", "0.2", "1", "3", "lin", "10", "10", "0.5", "0", "10", "free", "1",
                   "1.7241e-08", "q", "inductance"}),
              0)
        << error.toStdString();
    EXPECT_EQ(
        error,
        "lumivex-plot: 空载Q值: 没有可画的点:线圈匝数 N 从 0.2 到 1 的每个线圈都算不出空载Q值。\n");
    QFile svg(out);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString whole = QString::fromUtf8(svg.readAll());
    const QString title = "L = 10 mm  D = 10 mm  d = 0.5 mm  f = 10 MHz";
    EXPECT_TRUE(whole.contains("<desc>" + title + "\n" + title + "</desc>"))
        << whole.left(600).toStdString();
}

}  // namespace
