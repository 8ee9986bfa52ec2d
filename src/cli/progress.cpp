#include "cli/progress.h"

#include <cstdio>

namespace {

constexpr auto kDelay = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(200);

}  // namespace

TerminalProgress::TerminalProgress() : start_(std::chrono::steady_clock::now()) {}

void TerminalProgress::Update(std::uint64_t records) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start_ < kDelay || (shown_ && now - last_ < kInterval)) return;
    last_ = now;
    Draw(records);
}

void TerminalProgress::Finish(std::uint64_t records) {
    if (!shown_) return;
    Draw(records);
    EndLine();
}

void TerminalProgress::EndLine() {
    if (!shown_) return;
    std::fputc('\n', stderr);
    shown_ = false;
}

void TerminalProgress::Draw(std::uint64_t records) {
    shown_ = true;
    std::fprintf(stderr, "\rlumivex: %llu records", static_cast<unsigned long long>(records));
    std::fflush(stderr);
}
