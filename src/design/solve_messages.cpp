#include "design/solve_messages.h"

#include "calc/number_text.h"

namespace {

std::string InductanceText(double nanohenry, TargetUnit unit) {
    return FormatNumber(InUnit(nanohenry, unit));
}

std::string ReachText(const InductanceReach& reach, TargetUnit unit) {
    return InductanceText(reach.low, unit) + " 至 " + InductanceText(reach.high, unit) + " " +
           UnitSymbol(unit);
}

const char* UnknownName(Unknown unknown) { return unknown == Unknown::Turns ? "匝数" : "线圈长度"; }

}  // namespace

std::string OutOfReachMessage(const InductanceReach& reach, TargetUnit unit) {
    return "目标电感无法达到:在给定条件下,可达到的电感为 " + ReachText(reach, unit) + "。";
}

std::string TurnsStopFittingNote(Unknown unknown) {
    if (unknown == Unknown::Turns) return "匝数再多,线圈长度就放不下(线圈长度<线径×匝数)。";
    return "线圈再短,就放不下这些匝(线圈长度<线径×匝数)。";
}

std::string NothingFitsMessage(Unknown unknown) {
    if (unknown == Unknown::Turns) return "线圈长度连0.1匝也放不下(线圈长度<线径×匝数)。";
    return "线圈长度最长100,也放不下这些匝(线圈长度<线径×匝数)。";
}

std::string ShortCoilMessage(double minRatio, const std::optional<InductanceReach>& reach,
                             TargetUnit unit) {
    std::string text = "线圈长度不到直径的 " + FormatNumber(minRatio) +
                       " 倍时,算出的电感随线圈长度跳变,不单调,无法求解。";
    if (reach) text += "在此之外可达到的电感为 " + ReachText(*reach, unit) + "。";
    return text;
}

std::string NotMonotoneMessage(Unknown unknown) {
    return std::string("算出的电感在目标附近随") + UnknownName(unknown) + "的变化不单调,无法求解。";
}

std::string JumpMessage(Unknown unknown, double from, double to, TargetUnit unit) {
    const std::string symbol = UnitSymbol(unit);
    return std::string("算出的电感在这里随") + UnknownName(unknown) + "从 " +
           InductanceText(from, unit) + " " + symbol + " 直接跳到 " + InductanceText(to, unit) +
           " " + symbol + ",没有更接近目标的" + UnknownName(unknown) + "。";
}
