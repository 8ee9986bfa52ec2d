#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/coil_calculation.h"
#include "calc/coil_input_reading.h"
#include "calc/input_range.h"
#include "design/design_problem.h"

enum class SweepScale { Linear, Logarithmic };

// Points a sweep may have, both ends included.
inline constexpr InputRange kRangeSweepSteps{2, 10000};
inline constexpr const char* kLogSweepAtZeroMessage = "对数刻度的起止值必须大于0。";

struct SweepSpec {
    CoilField field = CoilField::L;  // the input varied
    float from = 0;
    float to = 0;
    int steps = 2;  // points, the ends included
    SweepScale scale = SweepScale::Linear;
    CoilInputs fixed;  // the other inputs; the varied one is ignored
    // Set, a sweep of N winds at this pitch (mm): L is LengthAtPitch(N, pitch)
    // at each point, as a design at a pitch is wound.
    std::optional<float> pitch = std::nullopt;
    RangeSet ranges = RangeSet::Classic;  // the spans every input is checked in
};

// The values of the varied input, for a spec that passes CheckSweep, from
// first to last; the ends are exactly from and to. Linear steps are from·(1−t) + to·t, logarithmic
// ones exp((1−t)·ln from + t·ln to), with t = i/(steps−1), in double, rounded to single precision
// as a typed input would be.
std::vector<float> SweepValues(const SweepSpec& spec);

// Where a sweep cannot be run: the first input out of its range, in the
// calculator's order, then the ends and the steps; at a pitch, an end whose
// length is out of range.
enum class SweepField { Input, From, To, Steps };
struct SweepFailure {
    SweepField what;
    CoilField field;  // Input: which one
    std::string message;
};
std::optional<SweepFailure> CheckSweep(const SweepSpec& spec);

struct SweepRecord {
    CoilInputs inputs;
    CoilOutcome outcome;  // the calculator's for these inputs
};

// The coil of each value of the varied input; nothing when the sweep fails
// its check.
std::vector<CoilInputs> SweepInputs(const SweepSpec& spec);

// One calculator record per value of the varied input; nothing when the
// sweep fails its check.
std::vector<SweepRecord> Sweep(const SweepSpec& spec);
