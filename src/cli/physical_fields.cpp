#include "cli/physical_fields.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "cli/json_text.h"

namespace {

using physics::ModelFlag;
using physics::PhysicalResult;

// The values in kPhysicalNames order, the flags left out.
// The impedance's parts are absent at DC.
std::array<std::optional<double>, 14> Values(const PhysicalResult& r) {
    const auto part = [&r](double physics::CoilImpedance::*member) -> std::optional<double> {
        if (!r.impedance) return std::nullopt;
        return (*r.impedance).*member;
    };
    return {r.inductance,
            r.capacitance,
            r.resistance,
            r.q,
            r.resonance,
            r.effective_inductance,
            r.effective_q,
            part(&physics::CoilImpedance::magnitude),
            part(&physics::CoilImpedance::phase),
            part(&physics::CoilImpedance::series_resistance),
            part(&physics::CoilImpedance::series_reactance),
            part(&physics::CoilImpedance::apparent_inductance),
            r.wire_length,
            r.skin_depth};
}

}  // namespace

std::string PhysicalNumberText(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string(buffer, end.ptr);
}

std::string PhysicalFlagsText(const PhysicalResult& result) {
    std::string text;
    for (const auto& [flag, key, reason] : physics::kModelFlags) {
        if (!result.Has(flag)) continue;
        if (!text.empty()) text += ' ';
        text += key;
    }
    return text;
}

PhysicalCsvTexts PhysicalCsvFields(const PhysicalResult& result) {
    PhysicalCsvTexts texts;
    const auto values = Values(result);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i]) texts[i] = PhysicalNumberText(*values[i]);
    }
    texts.back() = PhysicalFlagsText(result);
    return texts;
}

void AppendPhysicalJson(std::string& out, const PhysicalResult& result) {
    out += '"';
    out += kPhysicalKey;
    out += "\":{";
    const auto values = Values(result);
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += '"';
        out += kPhysicalNames[i];
        out += "\":";
        if (values[i] && std::isfinite(*values[i])) {
            out += PhysicalNumberText(*values[i]);
        } else {
            out += "null";
        }
        out += ',';
    }
    out += "\"flags\":[";
    bool first = true;
    for (const auto& [flag, key, reason] : physics::kModelFlags) {
        if (!result.Has(flag)) continue;
        if (!first) out += ',';
        AppendJsonString(out, key);
        first = false;
    }
    out += "]}";
}

void AppendPhysicalLines(std::string& out, const PhysicalResult& r) {
    const auto line = [&out](const char* label, const std::optional<double>& value,
                             const char* unit) {
        out += label;
        if (!value) {
            out += "none\n";
            return;
        }
        out += PhysicalNumberText(*value);
        if (*unit) {
            out += ' ';
            out += unit;
        }
        out += '\n';
    };
    out += "physical model\n";
    line("inductance          ", r.inductance, "nH");
    line("self-capacitance    ", r.capacitance, "pF");
    line("resistance          ", r.resistance, "ohm");
    line("Q                   ", r.q, "");
    line("self-resonance      ", r.resonance, "MHz");
    line("effective L         ", r.effective_inductance, "nH");
    line("effective Q         ", r.effective_q, "");
    const auto values = Values(r);
    line("impedance           ", values[7], "ohm");
    line("phase               ", values[8], "deg");
    line("series R            ", values[9], "ohm");
    line("series X            ", values[10], "ohm");
    line("apparent L          ", values[11], "nH");
    line("wire length         ", r.wire_length, "mm");
    line("skin depth          ", r.skin_depth, "mm");
    for (const auto& [flag, key, reason] : physics::kModelFlags) {
        if (!r.Has(flag)) continue;
        out += "flag                ";
        out += key;
        out += ": ";
        out += reason;
        out += '\n';
    }
}
