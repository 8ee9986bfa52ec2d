#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/coil_calculation.h"
#include "design/coil_solver.h"
#include "design/design_problem.h"
#include "design/turn_rounding.h"
#include "physics/physical_model.h"

// Everything a front end shows of a solved design, for the coil to be
// wound: the solved coil, its turns rounded as chosen, and of that coil its
// winding, the capacitance that tunes it and each chosen model's results.

struct DesignReportChoices {
    TurnStep rounding = TurnStep::Exact;
    // The wire added for both ends together, mm; none: no wire length.
    std::optional<double> lead = 0;
    // The former's relative permittivity; none when it was not read, and the
    // physical model then evaluates an air core and its capacitance is not
    // shown.
    std::optional<double> permittivity = 1.0;
    // The models whose results are shown.
    bool classic = true;
    bool physical = true;
};

struct DesignReport {
    Unknown unknown = Unknown::Turns;
    Design solved;         // the coil as solved, the unknown exactly
    CoilInputs coil;       // the coil to be wound: solved, its turns rounded
    bool rounded = false;  // the turns were rounded (a step chosen, turns solved)
    // Why the coil to be wound cannot be wound (its length out of range,
    // its turns do not fit); then none of the values below are given.
    std::optional<std::string> windingProblem;
    double inductance = 0;        // nH, of the target's model, for coil
    double pitch = 0;             // mm, the given pitch; L/N where the length is given or solved
    double lengthToDiameter = 0;  // L/D
    std::optional<double> wireLength;                 // mm, with the lead; none without a lead
    std::optional<double> tuning;                     // pF at f, where some capacitance tunes it
    std::optional<CoilOutcome> classic;               // when chosen
    std::optional<physics::PhysicalResult> physical;  // when chosen
    bool capacitanceShown = true;  // the physical capacitance: the permittivity was read
    bool aboveResonance = false;   // the classic calculator's warning, for coil

    bool CanBeWound() const { return !windingProblem.has_value(); }
};

// The report of a design solved for the problem.
DesignReport ReportDesign(const DesignProblem& problem, const Design& design,
                          const DesignReportChoices& choices = {});

// One shown row of a report: its key (snake_case, as the page's fields are
// named after it) and its text, numbers as the calculator writes them
// (FormatNumber), inductances in the unit; empty where the report gives no
// value.
struct ReportText {
    std::string key;
    std::string text;
};

// The rows, in the order shown: solved_N and solved_L (the coil as solved),
// N and L (the coil to be wound), inductance (the target's model), pitch,
// length_to_diameter, wire_length, tuning; then per chosen model its
// inductance, capacitance, q and resonance (classic_…, physical_…; the
// classic texts as the calculator words them, "*****" for a Q not computed).
std::vector<ReportText> ReportTexts(const DesignReport& report, TargetUnit unit);
