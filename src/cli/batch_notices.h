#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

// What a batch says on standard error beside its records: one text of each
// kind, the one of its earliest line, whichever thread met it first.
class BatchNotices {
  public:
    enum class Kind { ResultNames, DecimalCommaHint };

    // Whether a text of that kind from that line would still be said: a
    // cheap check before the text is made.
    bool Wants(Kind kind, std::uint64_t line) const {
        return line < earliest_[Index(kind)].load(std::memory_order_relaxed);
    }

    void Say(Kind kind, std::uint64_t line, std::string text) {
        std::lock_guard lock(mutex_);
        std::atomic<std::uint64_t>& earliest = earliest_[Index(kind)];
        if (line >= earliest.load(std::memory_order_relaxed)) return;
        earliest.store(line, std::memory_order_relaxed);
        texts_[Index(kind)] = std::move(text);
    }

    // The texts said, earliest line first.
    std::vector<std::string> Texts() const {
        std::lock_guard lock(mutex_);
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < kKinds; ++i) {
            if (!texts_[i].empty()) order.push_back(i);
        }
        std::vector<std::string> texts;
        while (!order.empty()) {
            std::size_t best = 0;
            for (std::size_t k = 1; k < order.size(); ++k) {
                if (earliest_[order[k]] < earliest_[order[best]]) best = k;
            }
            texts.push_back(texts_[order[best]]);
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(best));
        }
        return texts;
    }

  private:
    static constexpr std::size_t kKinds = 2;
    static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }

    mutable std::mutex mutex_;
    std::array<std::atomic<std::uint64_t>, kKinds> earliest_{
        std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max()};
    std::array<std::string, kKinds> texts_;
};
