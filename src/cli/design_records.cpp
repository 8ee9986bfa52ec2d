#include "cli/design_records.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "calc/exact_text.h"
#include "cli/coil_record.h"
#include "cli/csv_header.h"
#include "cli/csv_writer.h"
#include "cli/jsonl_reader.h"
#include "cli/jsonl_writer.h"

namespace {

// Each input as the texts that read back as exactly its value, in column order.
std::array<std::string, 5> ExactTexts(const CoilInputs& coil) {
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
        texts[i] = ExactFloatText(ValueOf(coil, kColumnOrder[i]));
    }
    return texts;
}

}  // namespace

DesignRecords WriteDesignRecords(BatchFormat format, const std::vector<SweepRecord>& coils,
                                 std::optional<CoilField> solved, const ModelChoice& model) {
    DesignRecords out;
    const bool csv = format == BatchFormat::Csv;
    CsvHeader header;
    std::optional<CsvLayout> layout;
    if (csv) {
        std::array<std::string_view, 5> names;
        for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
            names[i] = FieldName(kColumnOrder[i]);
        }
        header.Read(names);
        layout.emplace(header, model);
        layout->AppendHeader(out.text, "\n");
    }
    JsonObject object;
    object.members.resize(kColumnOrder.size());
    CoilRecord record;
    for (const SweepRecord& coil : coils) {
        const std::array<std::string, 5> texts = ExactTexts(coil.inputs);
        RecordOfCoil(coil.inputs, coil.outcome, record, model);
        out.anyError = out.anyError || record.error;
        if (csv) {
            const std::array<std::string_view, 5> fields{texts[0], texts[1], texts[2], texts[3],
                                                         texts[4]};
            layout->AppendRecord(out.text, fields, record, "\n");
            continue;
        }
        for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
            object.members[i] = {
                FieldName(kColumnOrder[i]), JsonMember::Kind::String, texts[i], {}};
        }
        if (solved) record.solved = std::pair{*solved, ValueOf(coil.inputs, *solved)};
        AppendJsonlRecord(out.text, object, record, model);
    }
    return out;
}
