#include "cli/input_columns.h"

#include "cli/input_options.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "(unit)", "[unit]", or the unit after at least one blank.
bool IsUnitSuffix(std::string_view rest, std::string_view unit) {
    if (unit.empty() || rest.empty()) return false;
    const bool blankBefore = IsBlank(rest.front());
    rest = Trimmed(rest);
    if (rest.size() >= 2 && ((rest.front() == '(' && rest.back() == ')') ||
                             (rest.front() == '[' && rest.back() == ']'))) {
        return Trimmed(rest.substr(1, rest.size() - 2)) == unit;
    }
    return blankBefore && rest == unit;
}

bool Names(std::string_view header, std::string_view name, std::string_view unit) {
    return header.starts_with(name) &&
           (header.size() == name.size() || IsUnitSuffix(header.substr(name.size()), unit));
}

}  // namespace

std::optional<CoilField> InputColumnOfHeader(std::string_view header) {
    header = Trimmed(header);
    for (const CoilField field : kColumnOrder) {
        const CoilInputFacts& facts = FactsOf(field);
        if (Names(header, facts.key, facts.unit) || Names(header, facts.label, facts.unit)) {
            return field;
        }
    }
    return std::nullopt;
}

std::string InputColumnNamesText() {
    std::string text;
    for (const CoilField field : kColumnOrder) {
        const CoilInputFacts& facts = FactsOf(field);
        if (!text.empty()) text += ", ";
        text += std::string(facts.key) + " or " + facts.label;
        if (*facts.unit) text += std::string(" (") + facts.unit + ')';
    }
    return text + ", the unit in brackets, after a blank, or left out";
}

std::string InputsHelpText() {
    std::string text = "Inputs:\n";
    for (const CoilField field : kColumnOrder) {
        text += std::string("  ") + FieldName(field) + "  " + InputOptionHelp(field, true) + "\n";
    }
    return text + "\n";
}
