#pragma once

#include <emscripten/val.h>

// The plan of the design's chart, as the design window draws it: one result
// ("inductance", "q", "resonance" or "tuning") against one input ("L", "D",
// "d", "N" or "f") swept from a quarter to four times its value in the coil
// {L, D, d, N, f} (texts as the calculator reads them), N at the pitch when
// one is given (texts.pitch, mm), inductances in texts.unit ("nH" or "uH").
// Answers null when the coil does not calculate; otherwise {xTitle, yTitle,
// xLog, yLog, xMin, xMax, yMin, yMax, runs: [[{x, y}]], mark: {x, y} or
// null, lines: [{x, label}], notice}: notice says in Chinese why the chart
// shows no curve (nothing computed over the sweep) or a flat one, else "".
emscripten::val ChartPlanOf(const emscripten::val& texts);
