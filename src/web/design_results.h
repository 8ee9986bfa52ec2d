#pragma once

#include <emscripten/val.h>

// A design solved as the design window and `lumivex solve` solve it, from a
// JS object of texts: unknown ("turns" or "length"), spacing ("length",
// "pitch" or "close": close-wound, the pitch is d), unit ("nH" or "uH"),
// model ("classic" or "physical": whose inductance meets the target),
// rounding ("exact", "whole", "half" or "quarter": the solved turns as they
// are wound; at a pitch the length follows them), and
// the texts target, pitch, L, D, d, N, f (those the problem does not read
// are ignored). Answers
//   {failure: {field, message}} when an input fails to read (field: "target",
//   "pitch", or the coil input's key) or the rounded turns need a length out
//   of range (field "L"), or {failure: {message}} when no coil meets the
//   target or the rounded turns do not fit;
//   otherwise {coil: {L, D, d, N, f}, inductance, inductanceText, shown}: the five
//   inputs of the coil found as their shortest exact texts, and its
//   inductance in nH (of the target's model) as a double and as its
//   shortest text; shown: {L, N, inductance} as the calculator writes
//   numbers, the inductance in the target's unit.
emscripten::val SolveDesign(const emscripten::val& texts);

// The standard wire sizes the calculator accepts for d, by gauge, thickest
// first: [{gauge, sizes: [{name, d}]}], d the shortest text that the
// calculator reads as the bare diameter in mm (in single precision).
emscripten::val WireSizeList();
