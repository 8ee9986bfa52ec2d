// The six-digit texts of arbitrary doubles, and of floats as inputs are
// written back, held to the C library's exact decimal expansion.
#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "c_library.h"
#include "calc/number_text.h"
#include "fuzz_check.h"
#include "number_text_parts.h"

namespace {

// |value| to six digits, rounded by the seventh digit of its exact decimal
// expansion (5 or more rounds up).
NumberTextParts RoundedBySeventhDigit(double value) {
    // 800 digits after the point hold every digit of a double: d.ddd...e±x.
    const std::string exact = CPrint("%.800e", std::fabs(value));
    std::string digits = exact.substr(0, 1) + exact.substr(2, 5);
    int exponent = std::stoi(exact.substr(exact.find('e') + 1));
    if (exact[7] >= '5') {
        int i = 5;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {std::signbit(value), digits, exponent};
}

void CheckText(double value) {
    const std::string text = FormatNumber(value);
    const std::string detail = text + " for " + CPrint("%a", value);
    if (std::isnan(value)) {
        Require(text == "nan", "NaN is written nan", detail);
        return;
    }
    if (std::isinf(value)) {
        Require(text == (value < 0 ? "-inf" : "inf"), "an infinity is written inf", detail);
        return;
    }
    const auto parts = ParseNumberText(text);
    Require(parts.has_value(), "the six-digit %g layout with a three-digit exponent", detail);
    Require(parts->negative == std::signbit(value), "a minus sign exactly when negative", detail);
    if (value == 0) {
        Require(parts->digits == "0", "zero is written 0", detail);
        return;
    }
    const NumberTextParts expected = RoundedBySeventhDigit(value);
    Require(parts->digits == expected.digits && parts->exponent == expected.exponent,
            "six digits rounded by the seventh of the exact value",
            detail + ", expected digits " + expected.digits + " exponent " +
                std::to_string(expected.exponent));

    // Below the smallest normal double fewer than six digits are held, and
    // the double nearest a text may lie across a power of ten.
    if (std::fabs(value) < DBL_MIN) return;
    char* end = nullptr;
    const double back = CReadDouble(text.c_str(), &end);
    Require(*end == '\0' && FormatNumber(back) == text,
            "read back by strtod, the text writes itself again", detail);
}

// Values a few units in the last place from a tie (six digits and then a
// 5), where the seventh digit is hardest to get right; as doubles and as
// floats.
void CheckNearTies(FuzzedDataProvider& in) {
    const std::uint32_t digits = in.ConsumeIntegralInRange<std::uint32_t>(100000, 999999);
    const int exponent = in.ConsumeIntegralInRange(-330, 310);
    const int nudge = in.ConsumeIntegralInRange(-4, 4);
    const std::string tie = std::to_string(digits) + "5e" + std::to_string(exponent);
    double value = CReadDouble(tie.c_str(), nullptr);
    float single = static_cast<float>(value);
    for (int i = 0; i < std::abs(nudge); ++i) {
        value = std::nextafter(value, nudge * HUGE_VAL);
        single = std::nextafter(single, nudge * HUGE_VALF);
    }
    CheckText(value);
    CheckText(single);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseDecimalCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        CheckText(value);
    } else if (size >= sizeof(float)) {
        float value;
        std::memcpy(&value, data, sizeof value);
        CheckText(value);
    }
    FuzzedDataProvider in(data, size);
    CheckNearTies(in);
    return 0;
}
