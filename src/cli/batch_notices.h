#pragma once

#include <mutex>
#include <string>
#include <vector>

// What a batch says on standard error beside its records, each text once,
// in the order first said; any thread may say one.
class BatchNotices {
  public:
    void Say(const std::string& text) {
        std::lock_guard lock(mutex_);
        for (const std::string& said : texts_) {
            if (said == text) return;
        }
        texts_.push_back(text);
    }

    std::vector<std::string> Texts() const {
        std::lock_guard lock(mutex_);
        return texts_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};
