#pragma once

#include <string>
#include <string_view>

#include "cli/record.h"

// Passes a byte stream on without the byte-order mark it may start with,
// wherever the pieces are cut.
class BomStripper {
  public:
    template <class Pass>
    void Feed(std::string_view bytes, Pass&& pass) {
        if (state_ == State::Unknown) {
            while (!bytes.empty() && prefix_.size() < kUtf8Bom.size()) {
                prefix_ += bytes.front();
                bytes.remove_prefix(1);
                if (!kUtf8Bom.starts_with(prefix_)) {
                    state_ = State::Absent;
                    const std::string prefix = std::move(prefix_);
                    pass(std::string_view(prefix));
                    break;
                }
            }
            if (state_ == State::Unknown) {
                if (prefix_.size() < kUtf8Bom.size()) return;
                state_ = State::Seen;
            }
        }
        if (!bytes.empty()) pass(bytes);
    }

    // The start of a mark that the input ended in is data.
    template <class Pass>
    void Finish(Pass&& pass) {
        if (state_ != State::Unknown) return;
        state_ = State::Absent;
        const std::string prefix = std::move(prefix_);
        if (!prefix.empty()) pass(std::string_view(prefix));
    }

    bool Seen() const { return state_ == State::Seen; }

  private:
    enum class State { Unknown, Seen, Absent };
    State state_ = State::Unknown;
    std::string prefix_;
};
