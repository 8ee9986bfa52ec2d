#pragma once

#include <QSize>
#include <QString>
#include <vector>

#include "design/sweep_chart.h"

// Draws the charts of the plans one below the other, each of the given
// size, into a PNG or SVG file chosen by the file's suffix. Answers an
// empty text, or why nothing was written.
QString SaveCharts(const std::vector<ChartPlan>& plans, const QString& path, QSize each);

// Why a file cannot be written at path, naming the file and the system's
// reason ("无法写入文件 /x/y.png:Permission denied。"); empty where it can. The
// file is created if missing, and left as it was otherwise.
QString WriteProblem(const QString& path);
