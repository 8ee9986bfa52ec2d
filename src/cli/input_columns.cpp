#include "cli/input_columns.h"

#include <array>

#include "calc/coil_input_reading.h"

namespace {

struct InputColumn {
    CoilField field;
    std::string_view label;  // the window's, beside the field
    std::string_view unit;   // empty: none
};

// In kColumnOrder order.
constexpr std::array<InputColumn, 5> kInputColumns{{
    {CoilField::L, "线圈长度L", "mm"},
    {CoilField::D, "线圈直径D", "mm"},
    {CoilField::d, "导线直径d", "mm"},
    {CoilField::N, "线圈匝数N", ""},
    {CoilField::f, "工作频率f", "MHz"},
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
