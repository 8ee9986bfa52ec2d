#include "design/design_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/input_range.h"

namespace {

DesignTexts Turns(Spacing spacing) {
    DesignTexts t;
    t.unknown = Unknown::Turns;
    t.spacing = spacing;
    t.target = "1.5";
    t.coil.D = "10";
    t.coil.d = "0.5";
    t.coil.L = "20";
    t.coil.N = "junk";  // the unknown is never read
    t.pitch = "0.75";
    t.coil.f = "7.1";
    return t;
}

TEST(ReadDesignInputs, ReadsOnlyWhatTheProblemUses) {
    DesignTexts texts = Turns(Spacing::FixedLength);
    texts.pitch = "junk";
    texts.unit = TargetUnit::Microhenry;
    const DesignReading inLength = ReadDesignInputs(texts);
    ASSERT_FALSE(inLength.failure.has_value()) << inLength.failure->message;
    EXPECT_EQ(inLength.problem.target, 1500.0);
    EXPECT_EQ(inLength.problem.known.L, 20.0f);
    EXPECT_EQ(inLength.problem.known.D, 10.0f);
    EXPECT_EQ(inLength.problem.known.d, 0.5f);
    EXPECT_EQ(inLength.problem.known.f, 7.1f);

    texts = Turns(Spacing::Pitch);
    texts.coil.L = "junk";
    texts.target = " 1D3\t";  // the calculator's number forms
    const DesignReading atPitch = ReadDesignInputs(texts);
    ASSERT_FALSE(atPitch.failure.has_value()) << atPitch.failure->message;
    EXPECT_EQ(atPitch.problem.target, 1000.0);
    EXPECT_EQ(atPitch.problem.pitch, 0.75f);

    texts = Turns(Spacing::Pitch);
    texts.unknown = Unknown::Length;
    texts.coil.L = texts.pitch = "junk";
    texts.coil.N = "12";
    const DesignReading length = ReadDesignInputs(texts);
    ASSERT_FALSE(length.failure.has_value()) << length.failure->message;
    EXPECT_EQ(length.problem.known.N, 12.0f);
}

TEST(ReadDesignInputs, TheFirstTextThatFailsIsReported) {
    struct Case {
        const char* name;
        void (*spoil)(DesignTexts&);
        DesignField field;
        DesignInputFault fault;
        std::string message;
    };
    const Case cases[] = {
        {"target", [](DesignTexts& t) { t.target = "1 nH"; }, DesignField::Target,
         DesignInputFault::NotANumber, kNotANumberMessage},
        {"D before d", [](DesignTexts& t) { t.coil.D = "0.05", t.coil.d = "x"; }, DesignField::D,
         DesignInputFault::OutOfRange, RangeMessage(kRangeDiameter)},
        {"d", [](DesignTexts& t) { t.coil.d = ""; }, DesignField::d, DesignInputFault::NotANumber,
         kNotANumberMessage},
        {"pitch below d", [](DesignTexts& t) { t.pitch = "0.4"; }, DesignField::Pitch,
         DesignInputFault::PitchBelowWire, kPitchBelowWireMessage},
        {"pitch before f", [](DesignTexts& t) { t.pitch = "200", t.coil.f = "x"; },
         DesignField::Pitch, DesignInputFault::OutOfRange, RangeMessage(kRangePitch)},
        {"f", [](DesignTexts& t) { t.coil.f = "-1"; }, DesignField::f, DesignInputFault::OutOfRange,
         RangeMessage(kRangeFrequency)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignTexts texts = Turns(Spacing::Pitch);
        c.spoil(texts);
        const DesignReading reading = ReadDesignInputs(texts);
        ASSERT_TRUE(reading.failure.has_value());
        EXPECT_EQ(reading.failure->field, c.field);
        EXPECT_EQ(reading.failure->fault, c.fault);
        EXPECT_EQ(reading.failure->message, c.message);
    }
}

// The physical target reads the physical model's spans and refuses a wire
// as thick as the coil; the calculator's target keeps the window's spans.
TEST(ReadDesignInputs, ThePhysicalTargetReadsTheWideSpans) {
    struct Case {
        const char* name;
        void (*set)(DesignTexts&);
        TargetModel model;
        std::optional<DesignField> field;  // none: read
        std::string message;
    };
    const Case cases[] = {
        {"HF coil",
         [](DesignTexts& t) {
             t.coil.D = "60";
             t.coil.d = "2";
             t.coil.L = "158.8";
         },
         TargetModel::Physical, std::nullopt, ""},
        {"HF coil, classic",
         [](DesignTexts& t) {
             t.coil.D = "60";
             t.coil.d = "2";
             t.coil.L = "158.8";
         },
         TargetModel::Classic, DesignField::D, "“请填入一个在0.1和50之间的数字。”"},
        {"longest coil",
         [](DesignTexts& t) {
             t.coil.D = "2000";
             t.coil.L = "10000";
         },
         TargetModel::Physical, std::nullopt, ""},
        {"beyond the longest", [](DesignTexts& t) { t.coil.L = "10001"; }, TargetModel::Physical,
         DesignField::L, "“请填入一个在0.01和10000之间的数字。”"},
        {"thinnest wire", [](DesignTexts& t) { t.coil.d = "0.005"; }, TargetModel::Physical,
         std::nullopt, ""},
        {"wire as thick as the coil",
         [](DesignTexts& t) {
             t.coil.D = "6";
             t.coil.d = "6";
         },
         TargetModel::Physical, DesignField::d, kWireAsThickAsCoilDesignMessage},
        {"wire as thick as the coil, classic",
         [](DesignTexts& t) {
             t.coil.D = "2";
             t.coil.d = "2";
         },
         TargetModel::Classic, std::nullopt, ""},
        {"6 mm tube",
         [](DesignTexts& t) {
             t.coil.D = "80";
             t.coil.d = "6";
         },
         TargetModel::Physical, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignTexts texts = Turns(Spacing::FixedLength);
        c.set(texts);
        texts.model = c.model;
        const DesignReading reading = ReadDesignInputs(texts);
        EXPECT_EQ(reading.problem.model, c.model);
        if (!c.field) {
            EXPECT_FALSE(reading.failure.has_value()) << reading.failure->message;
            continue;
        }
        ASSERT_TRUE(reading.failure.has_value());
        EXPECT_EQ(reading.failure->field, *c.field);
        EXPECT_EQ(reading.failure->message, c.message);
    }
}

}  // namespace
