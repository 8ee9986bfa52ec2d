// CSV records from arbitrary bytes: the same records wherever the input is
// cut and whatever the record limit allows, and good records written by the
// writer read back field for field.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "fuzz_check.h"
#include "record_pieces.h"

namespace {

std::string Written(const std::vector<KeptRecord>& records, std::vector<KeptRecord>& kept) {
    // A mark first, so that a first field that starts like one stays data.
    std::string out(kUtf8Bom);
    for (const KeptRecord& r : records) {
        // Fields all empty are a blank row, which is no record; no output
        // row of the program is one.
        bool blank = true;
        for (const std::string& field : r.fields) blank = blank && field.empty();
        if (!r.problem.empty() || blank) continue;
        for (std::size_t i = 0; i < r.fields.size(); ++i) {
            if (i) out += ',';
            AppendCsvField(out, r.fields[i]);
        }
        out += "\n";
        kept.push_back(r);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::vector<KeptRecord> whole = ReadWholeAndInPieces<CsvReader>(in);
    for (const KeptRecord& r : whole) {
        bool blank = true;
        for (const std::string& field : r.fields) blank = blank && field.empty();
        Require(!r.problem.empty() || !blank, "a good record has a field that is not empty");
    }

    std::vector<KeptRecord> kept;
    const std::string written = Written(whole, kept);
    const std::vector<KeptRecord> again = ReadInPieces<CsvReader>(written, {}, kMaxRecordBytes);
    Require(again.size() == kept.size(), "every written record reads back", written);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Require(again[i].problem.empty() && again[i].fields == kept[i].fields,
                "written fields read back as they were", written);
    }
    return 0;
}
