#pragma once

#include "calc/coil_input_reading.h"
#include "design/design_problem.h"

// The controls of the design window: object names, labels and units.

// Button ids of its two choices.
enum DesignUnknownId { kSolveTurns, kSolveLength };
enum DesignSpacingId { kCloseWound, kAtPitch, kInLength };

inline constexpr CoilField kChartInputs[] = {CoilField::L, CoilField::D, CoilField::d, CoilField::N,
                                             CoilField::f};

struct DesignInputRow {
    DesignField field;
    const char* name;
    const char* label;
    const char* unit;
};

inline constexpr const char* kTargetLabel = "目标电感";

// The given inputs in the order they are shown and read.
inline constexpr DesignInputRow kDesignInputRows[] = {
    {DesignField::D, "D", "线圈直径D", "mm"},     {DesignField::d, "d", "导线直径d", "mm"},
    {DesignField::L, "L", "线圈长度L", "mm"},     {DesignField::N, "N", "线圈匝数N", ""},
    {DesignField::Pitch, "pitch", "螺距p", "mm"}, {DesignField::f, "f", "工作频率f", "MHz"},
};

struct DesignResultRow {
    const char* name;
    const char* label;
    const char* unit;
};

// The designed coil's turns and length, then the calculator's four results.
inline constexpr DesignResultRow kDesignResultRows[] = {
    {"result_N", "线圈匝数N", ""}, {"result_L", "线圈长度L", "mm"},
    {"inductance", "电感", "nH"},  {"capacitance", "自分布电容", "pF"},
    {"q", "空载Q值", ""},          {"resonance", "自谐振频率", "MHz"},
};
