#pragma once

#include <optional>
#include <string>

#include "design/design_problem.h"

// The inductance a design can reach with its given values, nH.
struct InductanceReach {
    double low;
    double high;
};

// "目标电感无法达到:在给定条件下,可达到的电感为 low 至 high nH。", in the
// unit given.
std::string OutOfReachMessage(const InductanceReach& reach,
                              TargetUnit unit = TargetUnit::Nanohenry);
// Added when more turns, or a shorter coil, would no longer fit.
std::string TurnsStopFittingNote(Unknown unknown);
// No accepted value of the unknown lets the turns fit at all.
std::string NothingFitsMessage(Unknown unknown);
// The target needs a coil shorter than the ratio below which the computed
// inductance jumps; reach is what can be reached above it, if anything.
std::string ShortCoilMessage(double minRatio, const std::optional<InductanceReach>& reach,
                             TargetUnit unit = TargetUnit::Nanohenry);
// Near the target the inductance turns back as the unknown grows.
std::string NotMonotoneMessage(Unknown unknown);
// The target falls where the computed inductance steps from one value to the
// other between neighbouring values of the unknown.
// from and to are in nH.
std::string JumpMessage(Unknown unknown, double from, double to,
                        TargetUnit unit = TargetUnit::Nanohenry);
