#!/usr/bin/env bash
# Runs the layering check on a tree with known violations: it must fail and
# name each of them.
set -uo pipefail
check=$1
tree=$2
output=$("$check" "$tree" 2>&1)
status=$?
echo "$output"
[ "$status" -ne 0 ] || { echo "the check passed a tree with violations"; exit 1; }
for expected in "src/calc/qt_in_calc.h: Qt header <QString>" \
                "src/window/reaches_up.h: includes app/solenoid_app.h" \
                "src/numeric/reaches_up.cpp: includes coil/coil_formulas.h" \
                "src/cli/draws_charts.cpp: Qt header <QImage>" \
                "src/cli/draws_charts.cpp: includes chart/chart_image.h" \
                "src/web/uses_chart.cpp: includes chart/chart_image.h"; do
  grep -qF "$expected" <<<"$output" || { echo "missed: $expected"; exit 1; }
done
