#include "calc/coil_inputs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CoilInputFacts, TheTwoOrders) {
    using F = CoilField;
    EXPECT_EQ(kReadingOrder, (std::array{F::L, F::D, F::N, F::d, F::f}));
    EXPECT_EQ(kColumnOrder, (std::array{F::L, F::D, F::d, F::N, F::f}));
    for (std::size_t i = 0; i < kColumnOrder.size(); ++i) EXPECT_EQ(ColumnOf(kColumnOrder[i]), i);
    EXPECT_EQ(FieldNameList(), "L, D, d, N or f");
}

TEST(CoilInputFacts, NamesLabelsAndUnitsAsTheWindowShowsThem) {
    struct Row {
        CoilField field;
        std::string key, label, unit;
    };
    const Row rows[] = {{CoilField::L, "L", "线圈长度L", "mm"},
                        {CoilField::D, "D", "线圈直径D", "mm"},
                        {CoilField::d, "d", "导线直径d", "mm"},
                        {CoilField::N, "N", "线圈匝数N", ""},
                        {CoilField::f, "f", "工作频率f", "MHz"}};
    for (const Row& row : rows) {
        EXPECT_EQ(FieldName(row.field), row.key);
        EXPECT_EQ(FieldNamed(row.key), row.field);
        EXPECT_EQ(FactsOf(row.field).label, row.label);
        EXPECT_EQ(FactsOf(row.field).unit, row.unit);
    }
    for (const char* name : {"l", "n", "F", "", "LL", "inductance"}) {
        EXPECT_FALSE(FieldNamed(name).has_value()) << name;
    }
}

TEST(CoilInputFacts, EachFieldAddressesItsOwnValueAndText) {
    CoilInputs values;
    CoilInputTexts texts;
    const std::string names[] = {"L", "D", "N", "d", "f"};
    float next = 1;
    for (const CoilField field : kReadingOrder) {
        ValueOf(values, field) = next++;
        TextOf(texts, field) = names[static_cast<std::size_t>(field)];
    }
    EXPECT_EQ(values.L, 1);
    EXPECT_EQ(values.D, 2);
    EXPECT_EQ(values.N, 3);
    EXPECT_EQ(values.d, 4);
    EXPECT_EQ(values.f, 5);
    for (const CoilField field : kReadingOrder) EXPECT_EQ(TextOf(texts, field), FieldName(field));
}

}  // namespace
