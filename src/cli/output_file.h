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

// Where a batch writes. A regular file (new, or the one a symbolic link
// leads to) appears under its name only once complete: it is written beside
// it under a temporary name, synced and renamed over it, keeping the mode and,
// where the process may, the owner of the file it replaces. The temporary
// file is removed on failure, on destruction without Commit, and on the
// signals of InstallCleanupOnSignals. A character or block device, a FIFO or
// a socket is written straight, and standard output as it is.
class OutputTarget final : public ByteOutput {
  public:
    static std::unique_ptr<OutputTarget> StandardOutput();
    // "-" is standard output; throws OutputError.
    static std::unique_ptr<OutputTarget> File(const std::string& path);

    ~OutputTarget();
    OutputTarget(const OutputTarget&) = delete;
    OutputTarget& operator=(const OutputTarget&) = delete;

    void Write(std::string_view bytes) override;  // throws OutputError
    void Commit();                                // throws OutputError

  private:
    OutputTarget(int fd, bool owned, std::string path, std::string temporary);

    int fd_;
    bool owned_;  // closed by Commit
    std::string path_;
    std::string temporary_;  // empty when written straight
    bool committed_ = false;
};

// Writes all the bytes to the descriptor; false with errno set when it fails.
bool WriteAll(int fd, std::string_view bytes);

// Handlers of SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE and SIGXFSZ that
// remove the temporary file, then end the process by the signal as if
// unhandled; a signal that is ignored stays ignored.
void InstallCleanupOnSignals();
