#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "cli/batch.h"

// Writing the output failed; what() names the failure, not the file.
class OutputError : public std::system_error {
  public:
    using std::system_error::system_error;
};

// Where a batch writes: standard output, or a file that appears under its
// name only once complete. The file is written beside it under a temporary
// name, which is removed on failure, on destruction without Commit, and on
// SIGINT, SIGTERM or SIGHUP (InstallCleanupOnSignals).
class OutputTarget final : public ByteOutput {
  public:
    static std::unique_ptr<OutputTarget> StandardOutput();
    static std::unique_ptr<OutputTarget> File(const std::string& path);  // throws OutputError

    ~OutputTarget();
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    void Write(std::string_view bytes) override;  // throws OutputError
    void Commit();                                // throws OutputError

  private:
    OutputTarget(int fd, std::string path, std::string temporary);

    int fd_;
    std::string path_;
    std::string temporary_;  // empty for standard output
    bool committed_ = false;
};

// Handlers that remove the temporary file, then end the process by the
// signal as if unhandled; a signal that is ignored stays ignored.
void InstallCleanupOnSignals();
