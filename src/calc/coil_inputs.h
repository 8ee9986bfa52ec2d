#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/input_range.h"

// The five inputs, named as every front end names them.
enum class CoilField { L, D, N, d, f };

struct CoilInputs {
    float L = 0;  // winding length, mm
    float D = 0;  // coil diameter, mm
    float d = 0;  // wire diameter, mm
    float N = 0;  // number of turns
    float f = 0;  // working frequency, MHz
};

// The texts as typed (UTF-8).
struct CoilInputTexts {
    std::string_view L, D, d, N, f;
};

// What every front end knows of one input.
struct CoilInputFacts {
    CoilField field;
    const char* key;      // field, option letter, column and JSON key
    const char* option;   // the command line's long option
    const char* name;     // its Chinese name
    const char* label;    // the window's label: the name, then the key
    const char* unit;     // empty for the turns
    const char* meaning;  // in English, for the command line's help
    InputRange range;
    std::size_t reading;  // position in the order of reading, checked and failing first
    std::size_t column;   // position in the order of records, files and commands
    float CoilInputs::*value;
    std::string_view CoilInputTexts::*text;
};

// By CoilField.
inline constexpr std::array<CoilInputFacts, 5> kCoilInputFacts{{
    {CoilField::L, "L", "length", "线圈长度", "线圈长度L", "mm", "winding length", kRangeLength, 0,
     0, &CoilInputs::L, &CoilInputTexts::L},
    {CoilField::D, "D", "diameter", "线圈直径", "线圈直径D", "mm",
     "coil diameter measured to the wire centres", kRangeDiameter, 1, 1, &CoilInputs::D,
     &CoilInputTexts::D},
    {CoilField::N, "N", "turns", "线圈匝数", "线圈匝数N", "", "number of turns", kRangeTurns, 2, 3,
     &CoilInputs::N, &CoilInputTexts::N},
    {CoilField::d, "d", "wire", "导线直径", "导线直径d", "mm", "wire diameter", kRangeWire, 3, 2,
     &CoilInputs::d, &CoilInputTexts::d},
    {CoilField::f, "f", "frequency", "工作频率", "工作频率f", "MHz", "working frequency",
     kRangeFrequency, 4, 4, &CoilInputs::f, &CoilInputTexts::f},
}};

constexpr const CoilInputFacts& FactsOf(CoilField field) {
    return kCoilInputFacts[static_cast<std::size_t>(field)];
}

namespace coil_inputs_detail {

template <std::size_t CoilInputFacts::*Position>
constexpr std::array<CoilField, 5> OrderBy() {
    std::array<CoilField, 5> order{};
    for (const CoilInputFacts& facts : kCoilInputFacts) order[facts.*Position] = facts.field;
    return order;
}

constexpr bool SameText(const char* a, const char* b) {
    for (; *a || *b; ++a, ++b) {
        if (*a != *b) return false;
    }
    return true;
}

constexpr bool LabelIsNameAndKey(const CoilInputFacts& facts) {
    const char* label = facts.label;
    for (const char* name = facts.name; *name; ++name, ++label) {
        if (*label != *name) return false;
    }
    return SameText(label, facts.key);
}

}  // namespace coil_inputs_detail

// The order in which the inputs are read and checked: L, D, N, d, f.
inline constexpr std::array<CoilField, 5> kReadingOrder =
    coil_inputs_detail::OrderBy<&CoilInputFacts::reading>();

// The order in which records, files and commands list the inputs: L, D, d, N, f.
inline constexpr std::array<CoilField, 5> kColumnOrder =
    coil_inputs_detail::OrderBy<&CoilInputFacts::column>();

static_assert([] {
    for (std::size_t i = 0; i < kCoilInputFacts.size(); ++i) {
        const CoilInputFacts& facts = kCoilInputFacts[i];
        if (static_cast<std::size_t>(facts.field) != i) return false;
        if (!coil_inputs_detail::LabelIsNameAndKey(facts)) return false;
    }
    return true;
}());

// "L", "D", "N", "d" or "f".
constexpr const char* FieldName(CoilField field) { return FactsOf(field).key; }
// The field of that name, if any.
std::optional<CoilField> FieldNamed(std::string_view name);
// "L, D, d, N or f": the names in column order.
std::string FieldNameList();
// Its position in kColumnOrder.
constexpr std::size_t ColumnOf(CoilField field) { return FactsOf(field).column; }
constexpr const InputRange& RangeOf(CoilField field) { return FactsOf(field).range; }

constexpr float& ValueOf(CoilInputs& inputs, CoilField field) {
    return inputs.*FactsOf(field).value;
}
constexpr float ValueOf(const CoilInputs& inputs, CoilField field) {
    return inputs.*FactsOf(field).value;
}
constexpr std::string_view& TextOf(CoilInputTexts& texts, CoilField field) {
    return texts.*FactsOf(field).text;
}
constexpr std::string_view TextOf(const CoilInputTexts& texts, CoilField field) {
    return texts.*FactsOf(field).text;
}
