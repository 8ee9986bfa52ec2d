#include "cli/input_options.h"

#include "calc/number_text.h"

std::string InputOptionNames(CoilField field) {
    const CoilInputFacts& facts = FactsOf(field);
    return std::string("-") + facts.key + ",--" + facts.option;
}

std::string InputOptionHelp(CoilField field) {
    const CoilInputFacts& facts = FactsOf(field);
    std::string help = facts.meaning;
    if (*facts.unit) help += std::string(" in ") + facts.unit;
    return help + " (" + FormatNumber(static_cast<double>(facts.range.min)) + " to " +
           FormatNumber(static_cast<double>(facts.range.max)) + ")";
}
