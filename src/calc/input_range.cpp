#include "calc/input_range.h"

#include <string_view>

#include "calc/number_text.h"

namespace {

constexpr std::string_view kRangeTemplate = "“请填入一个在%1和%2之间的数字。”";

void ReplaceMarker(std::string& text, std::string_view marker, const std::string& value) {
    const auto at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

std::string RangeMessage(const InputRange& range) {
    std::string text(kRangeTemplate);
    ReplaceMarker(text, "%1", FormatNumber(static_cast<double>(range.min)));
    ReplaceMarker(text, "%2", FormatNumber(static_cast<double>(range.max)));
    return text;
}
