#include "cli/jsonl_writer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calc/number_text.h"
#include "cli/json_text.h"
#include "cli/physical_fields.h"
#include "cli/record.h"
#include "cli/result_names.h"
#include "design/exact_text.h"

namespace {

bool IsDroppedName(std::string_view key) {
    return key == kPhysicalKey ||
           std::find(kResultNames.begin(), kResultNames.end(), key) != kResultNames.end() ||
           std::find(kJsonExtraNames.begin(), kJsonExtraNames.end(), key) != kJsonExtraNames.end();
}

// The member of each input field, or the problem with them.
std::string FindFields(const JsonObject& object, std::uint64_t line,
                       std::array<const JsonMember*, 5>& found) {
    found.fill(nullptr);
    for (const JsonMember& member : object.members) {
        const std::optional<std::size_t> i = FieldColumnNamed(member.key);
        if (!i) continue;
        if (found[*i]) return LineText(line) + ": key " + member.key + " more than once";
        found[*i] = &member;
    }
    std::string missing;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!found[i])
            missing += std::string(missing.empty() ? "" : ", ") + FieldName(kColumnOrder[i]);
    }
    if (!missing.empty()) return LineText(line) + ": no key(s) " + missing;
    for (const JsonMember* member : found) {
        if (member->kind == JsonMember::Kind::Other) {
            return LineText(line) + ": " + member->key + " is neither a text nor a number";
        }
        if (member->text.find('\0') != std::string::npos) {
            return LineText(line) + ": " + member->key + " holds a NUL character";
        }
    }
    return {};
}

void AppendKey(std::string& out, std::string_view key) {
    AppendJsonString(out, key);
    out += ':';
}

void AppendValues(std::string& out, const CoilRecord& coil) {
    const CoilValues& values = coil.outcome.values;
    // Keys are plain names, written as they are.
    const auto number = [&out](std::string_view key, const std::optional<double>& value) {
        out += '"';
        out += key;
        out += "\":";
        if (value) {
            AppendJsonNumber(out, *value);
        } else {
            out += "null";
        }
    };
    out += "\"values\":{";
    if (coil.solved) {
        out += '"';
        out += FieldName(coil.solved->first);
        out += "\":";
        out += ExactFloatText(coil.solved->second);
        out += ',';
    }
    number("inductance", values.inductance);
    out += ',';
    number("capacitance", values.capacitance);
    out += ',';
    number("q", values.q);
    out += ',';
    number("resonance", values.resonance);
    out += ',';
    number("tuning_capacitance", coil.tuning);
    out += '}';
}

void AppendResults(std::string& out, const CoilRecord& coil) {
    const CoilResults& results = coil.outcome.results;
    const std::pair<std::string_view, const std::string*> texts[] = {
        {"inductance", &results.inductance},
        {"capacitance", &results.capacitance},
        {"q", &results.q},
        {"resonance", &results.resonance}};
    for (const auto& [key, text] : texts) {
        out += '"';
        out += key;
        out += "\":";
        AppendJsonString(out, *text);
        out += ',';
    }
    out += coil.outcome.aboveResonance ? "\"above_resonance\":true," : "\"above_resonance\":false,";
    out += "\"tuning_capacitance\":";
    AppendJsonString(out, coil.tuning ? FormatNumber(*coil.tuning) : std::string());
    out += ',';
    AppendValues(out, coil);
}

void AppendError(std::string& out, const RecordError& error) {
    out += "\"error\":{";
    if (error.field) {
        out += "\"field\":";
        AppendJsonString(out, FieldName(*error.field));
        out += ',';
    }
    out += "\"kind\":";
    AppendJsonString(out, ErrorKindName(error.kind));
    out += ",\"message\":";
    AppendJsonString(out, error.message);
    out += '}';
}

}  // namespace

void AppendJsonlRecord(std::string& out, const RecordView& record, JsonObject& object,
                       CoilRecord& coil, bool& error, const ModelChoice& model) {
    std::string problem(record.problem);
    object.members.clear();
    if (problem.empty()) {
        ParseJsonObject(record.fields.empty() ? std::string_view() : record.fields[0], object);
        if (!object.problem.empty()) problem = ObjectProblemText(record.line, object);
    }
    std::array<const JsonMember*, 5> found{};
    if (problem.empty()) problem = FindFields(object, record.line, found);
    if (problem.empty()) {
        // kColumnOrder order: L, D, d, N, f.
        EvaluateCoil({.L = found[0]->text,
                      .D = found[1]->text,
                      .d = found[2]->text,
                      .N = found[3]->text,
                      .f = found[4]->text},
                     coil, model);
    } else {
        coil.error = RecordError{std::nullopt, ErrorKind::Record, std::move(problem)};
    }
    const bool computed = !coil.error;

    out += '{';
    for (const JsonMember& member : object.members) {
        if (IsDroppedName(member.key)) continue;
        AppendKey(out, member.key);
        const std::optional<std::size_t> i = FieldColumnNamed(member.key);
        if (i && computed) {
            AppendJsonString(out, coil.writtenBack[*i]);
        } else if (i && member.kind != JsonMember::Kind::Other) {
            AppendJsonString(out, member.text);
        } else {
            out += member.raw;
        }
        out += ',';
    }
    if (computed) {
        if (model.Classic()) AppendResults(out, coil);
        if (model.Both()) out += ',';
        if (model.Physical()) AppendPhysicalJson(out, *coil.physical);
    } else {
        AppendError(out, *coil.error);
        error = true;
    }
    out += "}\n";
}
