// lumivex-plot: draws the charts of a sweep into a PNG or SVG file without a
// display. Started by lumivex sweep --plot with the arguments of
// PlotArguments; not meant to be run by hand.
#include <QApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "chart/chart_image.h"
#include "design/plot_request.h"

namespace {

// One chart's size in the image.
const QSize kChartSize(800, 450);

// Qt's own notices (no runtime directory and the like) would only muddle
// what lumivex prints; real failures reach the exit status.
void QuietNotices(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "lumivex-plot: %s\n", text.toLocal8Bit().constData());
    }
}

int Fail(int status, const std::string& problem) {
    std::fprintf(stderr, "lumivex-plot: %s\n", problem.c_str());
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietNotices);
    QApplication app(argc, argv);

    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const PlotParse parse = ParsePlotArguments(args);
    if (!parse.request) return Fail(2, parse.problem);
    const PlotRequest& request = *parse.request;
    if (const auto failure = CheckSweep(request.sweep)) return Fail(2, failure->message);

    const std::vector<SweepRecord> records = Sweep(request.sweep);
    std::vector<ChartPlan> plans;
    for (const ChartResult result : request.results) {
        plans.push_back(PlanChart(request.sweep, records, result));
    }
    const QString problem = SaveCharts(plans, QString::fromStdString(request.output), kChartSize);
    if (!problem.isEmpty()) return Fail(1, problem.toStdString());
    return 0;
}
