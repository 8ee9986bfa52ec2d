#include "design/inductance_unit.h"

#include <utility>

double NanohenryPer(TargetUnit unit) { return unit == TargetUnit::Microhenry ? 1000.0 : 1.0; }

const char* UnitSymbol(TargetUnit unit) {
    return unit == TargetUnit::Microhenry ? "\xC2\xB5H" : "nH";
}

double InUnit(double nanohenry, TargetUnit unit) { return nanohenry / NanohenryPer(unit); }

namespace {

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

TargetText SplitTargetUnit(std::string_view text) {
    static constexpr std::pair<std::string_view, TargetUnit> kUnits[] = {
        {"nH", TargetUnit::Nanohenry},
        {"uH", TargetUnit::Microhenry},
        {"\u00B5H", TargetUnit::Microhenry},  // micro sign
        {"\u03BCH", TargetUnit::Microhenry},  // Greek small mu
    };
    const std::string_view trimmed = TrimEnd(text);
    for (const auto& [suffix, unit] : kUnits) {
        if (trimmed.ends_with(suffix)) {
            return {TrimEnd(trimmed.substr(0, trimmed.size() - suffix.size())), unit};
        }
    }
    return {text, TargetUnit::Nanohenry};
}
