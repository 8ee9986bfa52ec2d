// JSON Lines from arbitrary bytes: the same lines wherever the input is cut,
// and each line read as an object exactly when nlohmann takes it for one,
// with every member's value text cut out where it was written.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "cli/jsonl_reader.h"
#include "fuzz_check.h"
#include "record_pieces.h"

namespace {

// A JSON number as the grammar writes it.
const std::regex& JsonNumber() {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    return number;
}

// The line with each number outside a string written as 0: nlohmann refuses a
// number beyond the double range, which the reader takes as a number and
// leaves to the range check, as a CSV field's.
std::string NumbersAsZero(std::string_view line) {
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < line.size()) {
                out += line[++i];
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out += c;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i + 1;
            while (end < line.size() &&
                   std::string_view("0123456789.eE+-").find(line[end]) != std::string_view::npos) {
                ++end;
            }
            const std::string token(line.substr(i, end - i));
            out += std::regex_match(token, JsonNumber()) ? std::string("0") : token;
            i = end - 1;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsObject(std::string_view line) {
    const std::string masked = NumbersAsZero(line);
    if (!nlohmann::json::accept(masked)) return false;
    return nlohmann::json::parse(masked).is_object();
}

bool Within(std::string_view part, std::string_view whole) {
    return std::greater_equal<>()(part.data(), whole.data()) &&
           std::less_equal<>()(part.data() + part.size(), whole.data() + whole.size());
}

// The value text of a member agrees with its kind.
bool RawFitsKind(const JsonMember& member) {
    const std::string raw(member.raw);
    switch (member.kind) {
        case JsonMember::Kind::Number:
            return member.text == raw && std::regex_match(raw, JsonNumber());
        case JsonMember::Kind::String:
            return raw.size() >= 2 && raw.front() == '"' && raw.back() == '"';
        case JsonMember::Kind::Other:
            break;
    }
    return raw == "true" || raw == "false" || raw == "null" ||
           (!raw.empty() && (raw.front() == '{' || raw.front() == '['));
}

void CheckLine(std::string_view line) {
    JsonObject object;
    ParseJsonObject(line, object);
    const std::string shown(line);
    Require(object.problem.empty() == IsObject(line),
            "a line is an object exactly when nlohmann reads one", shown + " | " + object.problem);
    // A refused line keeps only members whose values end before its fault.
    const std::size_t fault =
        object.problem.empty() || object.column == 0 ? line.size() : object.column - 1;
    for (const JsonMember& member : object.members) {
        Require(Within(member.raw, line), "a member's value text lies in its line", shown);
        Require(
            static_cast<std::size_t>(member.raw.data() - line.data()) + member.raw.size() <= fault,
            "a member kept from a refused line ends before its fault", shown);
        Require(RawFitsKind(member), "a member's value text fits its kind",
                shown + " | " + member.key + " = " + std::string(member.raw));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::vector<KeptRecord> whole = ReadWholeAndInPieces<JsonlLineReader>(in);
    for (const KeptRecord& r : whole) {
        if (!r.problem.empty()) continue;
        Require(r.fields.size() == 1, "a line is one field");
        CheckLine(r.fields[0]);
    }
    return 0;
}
