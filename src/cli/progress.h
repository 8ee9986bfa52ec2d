#pragma once

#include <chrono>
#include <cstdint>

#include "cli/batch.h"

// A line on standard error counting the records written, shown once the
// batch has run for a second and redrawn at most five times a second.
class TerminalProgress final : public BatchProgress {
  public:
    TerminalProgress();
    void Update(std::uint64_t records) override;
    // Ends the line if one was shown, with the final count.
    void Finish(std::uint64_t records);
    // Ends the line as it stands, before a message that must not join it.
    void EndLine();

  private:
    void Draw(std::uint64_t records);

    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    bool shown_ = false;
};
