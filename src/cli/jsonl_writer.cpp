#include "cli/jsonl_writer.h"

#include <algorithm>
#include <optional>

#include "calc/exact_text.h"
#include "calc/number_text.h"
#include "cli/json_text.h"
#include "cli/physical_fields.h"
#include "cli/record.h"
#include "cli/result_names.h"

bool IsJsonlResultKey(std::string_view key) {
    return key == kPhysicalKey ||
           std::find(kResultNames.begin(), kResultNames.end(), key) != kResultNames.end() ||
           std::find(kJsonExtraNames.begin(), kJsonExtraNames.end(), key) != kJsonExtraNames.end();
}

std::string KeepResultNamedMembers(JsonObject& object) {
    std::vector<JsonMember>& members = object.members;
    const auto named = [](const JsonMember& m) { return IsJsonlResultKey(m.key); };
    if (std::none_of(members.begin(), members.end(), named)) return {};
    const bool earlierOutput = std::any_of(members.begin(), members.end(), [](const JsonMember& m) {
        return m.key == "error" || m.key == "values" || m.key == kPhysicalKey;
    });
    std::string listed, kept;
    for (JsonMember& member : members) {
        if (!IsJsonlResultKey(member.key)) continue;
        listed += listed.empty() ? "" : ", ";
        listed += member.key;
        if (earlierOutput) continue;
        std::string name = "input_" + member.key;
        const auto taken = [&](const std::string& key) {
            return std::any_of(members.begin(), members.end(),
                               [&](const JsonMember& m) { return m.key == key; });
        };
        while (taken(name)) name = "input_" + name;
        member.key = name;
        kept += kept.empty() ? "" : ", ";
        kept += name;
    }
    if (earlierOutput)
        return "key(s) " + listed + " hold an earlier output's results; they are replaced";
    return "key(s) " + listed + " are named like results; kept as " + kept;
}

namespace {

void AppendKey(std::string& out, std::string_view key) {
    AppendJsonString(out, key);
    out += ':';
}

// The input a design solved for, exactly: "N":9.75278.
void AppendSolved(std::string& out, const CoilRecord& coil) {
    out += '"';
    out += FieldName(coil.solved->first);
    out += "\":";
    out += ExactFloatText(coil.solved->second);
}

void AppendValues(std::string& out, const CoilRecord& coil) {
    const CoilValues& values = coil.calculation.outcome.values;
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
        AppendSolved(out, coil);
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
    const CoilResults& results = coil.calculation.outcome.results;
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
    out += coil.calculation.outcome.aboveResonance ? "\"above_resonance\":true,"
                                                   : "\"above_resonance\":false,";
    out += "\"tuning_capacitance\":";
    AppendJsonString(out, coil.tuning ? FormatNumber(*coil.tuning) : std::string());
    out += ',';
    AppendValues(out, coil);
}

void AppendError(std::string& out, const RecordError& error) {
    out += "\"error\":{";
    if (const std::string field = ErrorFieldName(error); !field.empty()) {
        out += "\"field\":";
        AppendJsonString(out, field);
        out += ',';
    }
    out += "\"kind\":";
    AppendJsonString(out, ErrorKindName(error.kind));
    out += ",\"message\":";
    AppendJsonString(out, error.message);
    out += '}';
}

}  // namespace

void AppendJsonlRecord(std::string& out, const JsonObject& object, const CoilRecord& coil,
                       const ModelChoice& model) {
    const bool computed = !coil.error;
    // Both models beyond the window's spans: the physical results beside the error.
    const bool physicalOnly = coil.error && coil.physical;
    out += '{';
    for (const JsonMember& member : object.members) {
        if (IsJsonlResultKey(member.key)) continue;
        AppendKey(out, member.key);
        const std::optional<CoilField> field = FieldNamed(member.key);
        if (field && (computed || physicalOnly)) {
            AppendJsonString(out, coil.calculation.WrittenBack(*field));
        } else if (field && member.kind != JsonMember::Kind::Other) {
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
        // Without the classic values the solved input keeps a values object of its own.
        if (!model.Classic() && coil.solved) {
            out += ",\"values\":{";
            AppendSolved(out, coil);
            out += '}';
        }
    } else {
        if (physicalOnly) {
            AppendPhysicalJson(out, *coil.physical);
            out += ',';
        }
        AppendError(out, *coil.error);
    }
    out += "}\n";
}
