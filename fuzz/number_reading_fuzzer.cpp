// The reading of an input field on arbitrary bytes, held to the C library's
// strtod under the same rule, and the round trip through the written-back text.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "c_library.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "fuzz_check.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The rule over strtod: the first 31 bytes up to a NUL, nothing outside
// ASCII, a zero only when the text starts with 0 after blanks and tabs, and
// only blanks and tabs after the number.
std::optional<float> ReferenceReading(std::string_view text) {
    std::string field(text.substr(0, kFieldBytes));
    field.resize(std::strlen(field.c_str()));
    if (std::any_of(field.begin(), field.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return std::nullopt;
    }
    const std::size_t start = field.find_first_not_of(" \t");
    const char noted = start == std::string::npos ? '\0' : field[start];

    // strtod knows only e for the exponent; d has no other use in a number.
    std::replace(field.begin(), field.end(), 'd', 'e');
    std::replace(field.begin(), field.end(), 'D', 'E');
    // strtod also takes hexadecimal numbers, inf and nan; the rule takes
    // digits and a point after the sign, and stops a 0x at the x.
    std::size_t at = field.find_first_not_of(" \t\n\r\v\f");
    if (at == std::string::npos) return std::nullopt;
    if (field[at] == '+' || field[at] == '-') ++at;
    if (at == field.size() || !(IsDigit(field[at]) || field[at] == '.')) return std::nullopt;
    if (field.compare(at, 2, "0x") == 0 || field.compare(at, 2, "0X") == 0) return std::nullopt;

    char* end = nullptr;
    const double value = CReadDouble(field.c_str(), &end);
    if (end == field.c_str()) return std::nullopt;
    if (value == 0 && noted != '0') return std::nullopt;
    if (std::string_view(end).find_first_not_of(" \t") != std::string_view::npos) {
        return std::nullopt;
    }
    // IEEE conversion: beyond the largest float it rounds to infinity.
    const float single = static_cast<float>(value);
    return single == 0 ? 0.0f : single;
}

bool SameReading(const std::optional<float>& a, const std::optional<float>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b);
}

std::string Shown(const std::optional<float>& value) {
    return value ? CPrint("%a", *value) : std::string("not a number");
}

// Bytes outside printable ASCII as \xNN, so that a report stays on one line.
std::string Escaped(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += "0123456789abcdef"[byte >> 4];
            out += "0123456789abcdef"[byte & 15];
        }
    }
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseDecimalCommaLocale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<float> read = ReadNumber(text);

    Require(SameReading(read, ReadNumber(text.substr(0, kFieldBytes))),
            "bytes after the 31st change nothing", Escaped(text));
    const std::optional<float> reference = ReferenceReading(text);
    Require(SameReading(read, reference), "reads as strtod under the field's rule",
            Escaped(text) + ": " + Shown(read) + ", expected " + Shown(reference));

    if (read && std::isfinite(*read)) {
        const std::string written = FormatNumber(*read);
        const std::optional<float> again = ReadNumber(written);
        Require(again && FormatNumber(*again) == written,
                "the written-back text reads to a value that writes it again",
                Escaped(text) + " is written " + written);
    }
    return 0;
}
