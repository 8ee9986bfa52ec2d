#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "files/replacing_file.h"

// Writing the output failed; what() names the failure, not the file.
using OutputError = files::FileError;
using files::InstallCleanupOnSignals;
using files::WriteAll;

// Where a batch writes: standard output, or a file replaced whole or not at
// all (files::ReplacingFile).
class OutputTarget final : public ByteOutput {
  public:
    static std::unique_ptr<OutputTarget> StandardOutput();
    // "-" is standard output; throws OutputError.
    static std::unique_ptr<OutputTarget> File(const std::string& path);

    void Write(std::string_view bytes) override { file_->Write(bytes); }  // throws OutputError
    void Commit() { file_->Commit(); }                                    // throws OutputError

  private:
    explicit OutputTarget(std::unique_ptr<files::ReplacingFile> file) : file_(std::move(file)) {}

    std::unique_ptr<files::ReplacingFile> file_;
};
