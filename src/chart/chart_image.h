#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

#include "design/sweep_chart.h"

// Draws the charts of the plans one below the other, each of the given
// size, into a PNG or SVG image chosen by the file's suffix, in memory, then
// writes it through WriteFile. Answers an empty text, or why nothing was
// written; the file then stays as it was.
QString SaveCharts(const std::vector<ChartPlan>& plans, const QString& path, QSize each);

// Replaces the file at path with the bytes, whole or not at all
// (files::ReplacingFile). Answers an empty text, or one naming the file, the
// step that failed and the system's reason
// ("无法写入文件 /x/y.png:write error: No space left on device。").
QString WriteFile(const QString& path, const QByteArray& bytes);
