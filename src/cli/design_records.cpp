#include "cli/design_records.h"

#include "cli/batch_format.h"
#include "cli/coil_record.h"
#include "cli/json_text.h"
#include "design/exact_text.h"

namespace {

// The coils as a batch would hold them, in the format's own layout.
std::string AsInput(BatchFormat format, const std::vector<CoilInputs>& coils) {
    std::string in;
    if (format == BatchFormat::Csv) in = "L,D,d,N,f\n";
    for (const CoilInputs& coil : coils) {
        const char* separator = format == BatchFormat::Csv ? "" : "{";
        for (const CoilField field : kColumnOrder) {
            in += separator;
            const std::string text = ExactFloatText(ValueOf(coil, field));
            if (format == BatchFormat::Csv) {
                in += text;
            } else {
                AppendJsonString(in, FieldName(field));
                in += ':';
                AppendJsonString(in, text);
            }
            separator = ",";
        }
        in += format == BatchFormat::Csv ? "\n" : "}\n";
    }
    return in;
}

class Collect : public RecordSink {
  public:
    Collect(const RecordFormat& format, std::optional<CoilField> solved,
            const std::vector<CoilInputs>& coils, DesignRecords& out)
        : format_(format), coils_(coils), solved_(solved), out_(out) {}

    // Records arrive in the order of the coils.
    void Record(const RecordView& record) override {
        if (solved_) scratch_.coil.solved = std::pair{*solved_, ValueOf(coils_[next_], *solved_)};
        ++next_;
        bool error = false;
        format_.Write(body_, record, scratch_, error);
        out_.anyError = out_.anyError || error;
    }

    std::string body_;

  private:
    const RecordFormat& format_;
    const std::vector<CoilInputs>& coils_;
    std::optional<CoilField> solved_;
    DesignRecords& out_;
    RecordScratch scratch_;
    std::size_t next_ = 0;
};

}  // namespace

DesignRecords WriteDesignRecords(BatchFormat format, const std::vector<CoilInputs>& coils,
                                 std::optional<CoilField> solved, const ModelChoice& model) {
    DesignRecords out;
    const std::unique_ptr<RecordFormat> records =
        MakeRecordFormat({.format = format, .model = model});
    Collect sink(*records, solved, coils, out);
    records->Feed(AsInput(format, coils), sink);
    records->Finish(sink);
    out.text = records->Preamble() + sink.body_;
    return out;
}
