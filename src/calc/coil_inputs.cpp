#include "calc/coil_inputs.h"

std::optional<CoilField> FieldNamed(std::string_view name) {
    for (const CoilInputFacts& facts : kCoilInputFacts) {
        if (name == facts.key) return facts.field;
    }
    return std::nullopt;
}

std::string FieldNameList() {
    std::string list;
    for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
        if (i > 0) list += i + 1 == kColumnOrder.size() ? " or " : ", ";
        list += FieldName(kColumnOrder[i]);
    }
    return list;
}
