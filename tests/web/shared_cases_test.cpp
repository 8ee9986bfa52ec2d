// The table of cases that the WebAssembly module is held to (cases.json),
// run through the native build: both builds must give these very texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "calc/coil_input_reading.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calc/text_calculation.h"
#include "coil/coil_formulas.h"

namespace {

using nlohmann::json;

const json& Cases() {
    static const json cases = [] {
        std::ifstream in(LUMIVEX_WEB_CASES);
        return json::parse(in);
    }();
    return cases;
}

// A value string of the table: decimal, inf, -inf or nan.
double Double(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The float nearest the decimal, as a C++ f literal gives it. JavaScript has
// only Math.fround(Number(text)), a double rounded again, so the table may
// hold only values where the two agree.
float Single(const std::string& text) {
    const float direct = std::strtof(text.c_str(), nullptr);
    const auto twice = static_cast<float>(Double(text));
    EXPECT_EQ(std::memcmp(&direct, &twice, sizeof direct), 0) << text << " rounds twice otherwise";
    return direct;
}

float Single(const json& text) { return Single(text.get<std::string>()); }

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SharedCases, NumberTexts) {
    for (const json& c : Cases()["numberText"]) {
        const std::string value = c["value"];
        const double number = c.value("single", false) ? Single(value) : Double(value);
        EXPECT_EQ(FormatNumber(number), c["text"].get<std::string>()) << value;
    }
}

TEST(SharedCases, NumberReading) {
    for (const json& c : Cases()["numberReading"]) {
        const std::string text = c["text"];
        const std::optional<float> read = ReadNumber(text);
        if (c["value"].is_null()) {
            EXPECT_FALSE(read.has_value()) << '"' << text << '"';
        } else {
            ASSERT_TRUE(read.has_value()) << '"' << text << '"';
            EXPECT_TRUE(SameBits(*read, Single(c["value"]))) << '"' << text << "\" read " << *read;
        }
    }
}

TEST(SharedCases, Formulas) {
    const json& cases = Cases();
    for (const json& c : cases["inductance"]) {
        EXPECT_EQ(FormatNumber(Inductance(Single(c["L"]), Single(c["D"]), Single(c["N"]))),
                  c["text"])
            << c.dump();
    }
    for (const json& c : cases["selfCapacitance"]) {
        EXPECT_EQ(FormatNumber(SelfCapacitance(Single(c["L"]), Single(c["D"]))), c["text"])
            << c.dump();
    }
    for (const json& c : cases["selfResonance"]) {
        EXPECT_EQ(FormatNumber(SelfResonance(Double(c["Lnh"]), Double(c["Cpf"]))), c["text"])
            << c.dump();
    }
    for (const json& c : cases["selfResonanceOfCoil"]) {
        const float L = Single(c["L"]), D = Single(c["D"]), N = Single(c["N"]);
        EXPECT_EQ(FormatNumber(SelfResonance(Inductance(L, D, N), SelfCapacitance(L, D))),
                  c["text"])
            << c.dump();
    }
    for (const json& c : cases["unloadedQ"]) {
        const double q = UnloadedQ(Single(c["L"]), Single(c["D"]), Single(c["d"]), Single(c["N"]),
                                   Single(c["f"]));
        EXPECT_EQ(FormatNumber(q), c["text"]) << c.dump();
    }
}

// The five texts of a case; the strings live in the table.
CoilInputTexts Texts(const json& texts) {
    const auto view = [&](const char* name) -> std::string_view {
        return texts[name].get_ref<const std::string&>();
    };
    return {view("L"), view("D"), view("d"), view("N"), view("f")};
}

TEST(SharedCases, Calculations) {
    for (const json& c : Cases()["calculation"]) {
        SCOPED_TRACE(c["texts"].dump());
        const TextCalculation page = CalculateFromTexts(Texts(c["texts"]));
        ASSERT_FALSE(page.reading.failure.has_value());
        ASSERT_TRUE(page.outcome.turnsFit);
        const CoilResults& r = page.outcome.results;
        const json& expected = c["results"];
        for (const auto& [name, text] : {std::pair{"inductance", &r.inductance},
                                         {"capacitance", &r.capacitance},
                                         {"q", &r.q},
                                         {"resonance", &r.resonance}}) {
            if (!expected[name].is_null()) {
                EXPECT_EQ(*text, expected[name]) << name;
            }
        }
        if (!c["warning"].is_null()) {
            EXPECT_EQ(page.outcome.aboveResonance, c["warning"]);
        }
        for (const CoilField field : kReadingOrder) {
            EXPECT_EQ(page.writtenBack[static_cast<std::size_t>(field)],
                      c["writeBack"][FieldName(field)])
                << FieldName(field);
        }
    }
}

TEST(SharedCases, WindingRefusals) {
    for (const json& texts : Cases()["winding"]) {
        const TextCalculation page = CalculateFromTexts(Texts(texts));
        EXPECT_FALSE(page.reading.failure.has_value()) << texts.dump();
        EXPECT_FALSE(page.outcome.turnsFit) << texts.dump();
        EXPECT_EQ(page.writtenBack[0], "") << texts.dump();
    }
}

TEST(SharedCases, InputFailures) {
    for (const json& c : Cases()["inputFailure"]) {
        SCOPED_TRACE(c["texts"].dump());
        const TextCalculation page = CalculateFromTexts(Texts(c["texts"]));
        ASSERT_TRUE(page.reading.failure.has_value());
        EXPECT_EQ(FieldName(page.reading.failure->field), c["field"].get<std::string>());
        EXPECT_EQ(page.reading.failure->kind == InputFailureKind::Parse ? "parse" : "range",
                  c["kind"].get<std::string>());
        EXPECT_EQ(page.reading.failure->message, c["message"].get<std::string>());
        EXPECT_FALSE(page.outcome.turnsFit);
    }
}

}  // namespace
