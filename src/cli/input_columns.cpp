#include "cli/input_columns.h"

#include <array>

#include "calc/coil_input_reading.h"
#include "calc/number_text.h"

namespace {

struct InputColumn {
    CoilField field;
    std::string_view label;    // the window's, beside the field
    std::string_view unit;     // empty: none
    std::string_view option;   // the long option
    std::string_view meaning;  // what the number is
};

// In kColumnOrder order.
constexpr std::array<InputColumn, 5> kInputColumns{{
    {CoilField::L, "线圈长度L", "mm", "--length", "winding length"},
    {CoilField::D, "线圈直径D", "mm", "--diameter", "coil diameter measured to the wire centres"},
    {CoilField::d, "导线直径d", "mm", "--wire", "wire diameter"},
    {CoilField::N, "线圈匝数N", "", "--turns", "number of turns"},
    {CoilField::f, "工作频率f", "MHz", "--frequency", "working frequency"},
}};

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

std::optional<std::size_t> InputColumnOfHeader(std::string_view header) {
    header = Trimmed(header);
    for (std::size_t i = 0; i < kInputColumns.size(); ++i) {
        const InputColumn& column = kInputColumns[i];
        if (Names(header, FieldName(column.field), column.unit) ||
            Names(header, column.label, column.unit)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string InputColumnNamesText() {
    std::string text;
    for (const InputColumn& column : kInputColumns) {
        if (!text.empty()) text += ", ";
        text += FieldName(column.field);
        text += " or ";
        text += column.label;
        if (!column.unit.empty()) {
            text += " (";
            text += column.unit;
            text += ')';
        }
    }
    return text + ", the unit in brackets, after a blank, or left out";
}

InputOptionText InputOption(std::size_t column) {
    const InputColumn& input = kInputColumns[column];
    const InputRange& range = RangeOf(input.field);
    std::string help(input.meaning);
    if (!input.unit.empty()) {
        help += " in ";
        help += input.unit;
    }
    help += " (";
    help += FormatNumber(range.min);
    help += " to ";
    help += FormatNumber(range.max);
    help += ')';
    std::string names = "-";
    names += FieldName(input.field);
    names += ',';
    names += input.option;
    return {names, help};
}

std::string InputsHelpText() {
    std::string text = "Inputs:\n";
    for (std::size_t i = 0; i < kInputColumns.size(); ++i) {
        text += "  ";
        text += FieldName(kInputColumns[i].field);
        text += "  " + InputOption(i).help + "\n";
    }
    return text + "\n";
}
