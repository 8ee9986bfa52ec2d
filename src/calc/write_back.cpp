#include "calc/write_back.h"

#include "calc/number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsOwnWriteBack(std::string_view t) {
    if (t == "0") return true;
    std::size_t i = 0;
    int exponent = 0;     // of the first significant digit
    int significant = 0;  // digits from the first nonzero one on
    if (!t.empty() && t[0] == '0') {
        // 0.000ddd: at most three zeros after the point, as %g writes 1e-4.
        if (t.size() < 3 || t[1] != '.') return false;
        i = 2;
        exponent = -1;
        while (i < t.size() && t[i] == '0') {
            ++i;
            --exponent;
        }
        if (exponent < -4) return false;
    } else {
        if (t.empty() || t[0] < '1' || t[0] > '9') return false;
        while (i < t.size() && IsDigit(t[i])) ++i;
        exponent = static_cast<int>(i) - 1;
        significant = static_cast<int>(i);
        if (exponent >= 6) return false;
        if (i == t.size()) return true;
        if (t[i] != '.') return false;
        ++i;
    }
    // The fraction: digits ending in a nonzero one.
    const std::size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i != t.size() || i == start || t.back() == '0') return false;
    significant += static_cast<int>(i - start);
    return significant <= 6;
}

void WriteBackTextInto(std::string_view typed, float value, std::string& out) {
    if (IsOwnWriteBack(typed)) {
        out.assign(typed);
    } else {
        FormatNumberInto(value, out);
    }
}

std::string WriteBackText(std::string_view typed, float value) {
    std::string out;
    WriteBackTextInto(typed, value, out);
    return out;
}
