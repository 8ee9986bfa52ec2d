#include "cli/batch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/batch_format.h"
#include "cli/text_decoder.h"

namespace {

// A block closes at this many records or bytes, whichever comes first.
constexpr std::size_t kBlockRecords = 1024;
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kReadBytes = std::size_t{1} << 20;
// A block that has waited this long for more records is written as it is.
constexpr auto kFlushAfter = std::chrono::seconds(1);
// Storage above these sizes is given back when a block is emptied: otherwise
// each reused slot could keep the largest record it ever held.
constexpr std::size_t kKeepBytes = 4096;
constexpr std::size_t kKeepFields = 256;

struct StoredRecord {
    std::uint64_t line = 0;
    std::string problem;
    std::vector<std::string> fields;  // the first fieldCount are this record's
    std::size_t fieldCount = 0;
};

// Records travel in blocks whose strings are reused, so a steady batch
// allocates nothing.
struct Block {
    std::uint64_t sequence = 0;
    std::vector<StoredRecord> records;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::string out;
    bool error = false;

    bool Full() const { return count >= kBlockRecords || bytes >= kBlockBytes; }

    void Clear() {
        for (std::size_t i = 0; i < count; ++i) Trim(records[i]);
        if (out.capacity() > 4 * kBlockBytes) std::string().swap(out);
        count = 0;
        bytes = 0;
        out.clear();
        error = false;
    }

    static void Trim(StoredRecord& r) {
        if (r.fields.size() > kKeepFields) {
            std::vector<std::string>().swap(r.fields);
        } else {
            for (std::string& field : r.fields) {
                if (field.capacity() > kKeepBytes) std::string().swap(field);
            }
        }
        if (r.problem.capacity() > kKeepBytes) std::string().swap(r.problem);
    }

    void Add(const RecordView& view) {
        if (count == records.size()) records.emplace_back();
        StoredRecord& r = records[count++];
        r.line = view.line;
        r.problem.assign(view.problem);
        r.fieldCount = view.fields.size();
        if (r.fields.size() < r.fieldCount) r.fields.resize(r.fieldCount);
        bytes += view.problem.size() + 32;
        for (std::size_t i = 0; i < r.fieldCount; ++i) {
            r.fields[i].assign(view.fields[i]);
            bytes += view.fields[i].size() + sizeof(std::string);
        }
    }
};

void Process(const RecordFormat& format, Block& block, RecordScratch& scratch,
             std::vector<std::string_view>& views) {
    for (std::size_t i = 0; i < block.count; ++i) {
        const StoredRecord& r = block.records[i];
        views.assign(r.fields.begin(),
                     r.fields.begin() + static_cast<std::ptrdiff_t>(r.fieldCount));
        format.Write(block.out, {.line = r.line, .problem = r.problem, .fields = views}, scratch,
                     block.error);
    }
}

// Whether the input can be read now, waiting at most timeoutMs (-1: for
// ever); false when the wake descriptor became readable first.
enum class Readiness { Input, TimedOut, Woken };

Readiness WaitForInput(int input, int wake, int timeoutMs) {
    pollfd fds[] = {{input, POLLIN, 0}, {wake, POLLIN, 0}};
    for (;;) {
        const int ready = poll(fds, wake >= 0 ? 2 : 1, timeoutMs);
        if (ready < 0) {
            if (errno == EINTR) continue;
            // Let read itself say what is wrong with the input.
            return Readiness::Input;
        }
        if (ready == 0) return Readiness::TimedOut;
        if (wake >= 0 && fds[1].revents != 0) return Readiness::Woken;
        return Readiness::Input;
    }
}

// Reads the whole input through the format into blocks; submit takes each
// full block and gives back an empty one. A block that has waited kFlushAfter
// for more records goes as it is, and so does the format's header alone, so
// a slow stream shows what it has. Stops early once wake is readable.
template <class Submit>
void ReadBlocks(int input, RecordFormat& format, Block* block, Submit&& submit, int wake = -1) {
    class Sink : public RecordSink {
      public:
        Sink(Block*& block, Submit& submit) : block_(block), submit_(submit) {}
        void Record(const RecordView& view) override {
            block_->Add(view);
            if (block_->Full()) {
                block_ = submit_(block_);
                submitted_ = true;
            }
        }
        bool submitted_ = false;

      private:
        Block*& block_;
        Submit& submit_;
    } sink(block, submit);

    using Clock = std::chrono::steady_clock;
    bool waiting = false;  // something waits to be shown
    Clock::time_point waitingSince;
    std::vector<char> buffer(kReadBytes);
    TextDecoder decoder;
    for (;;) {
        int timeoutMs = -1;
        if (waiting) {
            const auto left = waitingSince + kFlushAfter - Clock::now();
            timeoutMs = static_cast<int>(std::max<std::chrono::milliseconds::rep>(
                0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        const Readiness readiness = WaitForInput(input, wake, timeoutMs);
        if (readiness == Readiness::Woken) return;
        if (readiness == Readiness::TimedOut) {
            block = submit(block);
            sink.submitted_ = true;
            waiting = false;
            continue;
        }
        const ssize_t got = read(input, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            throw std::system_error(errno, std::generic_category(), "read error");
        }
        if (got == 0) break;
        const bool before = sink.submitted_;
        format.Feed(decoder.Feed({buffer.data(), static_cast<std::size_t>(got)}), sink);
        if (sink.submitted_ != before) waiting = false;
        const bool pending = block->count > 0 || (!sink.submitted_ && format.HeaderRead());
        if (pending && !waiting) waitingSince = Clock::now();
        waiting = pending;
    }
    format.Feed(decoder.Finish(), sink);
    format.Finish(sink);
    if (block->count > 0) block = submit(block);
}

// Writes processed blocks in order: the format's preamble before the first
// (or alone, for an empty input), then each block, counting as it goes.
class BlockWriter {
  public:
    BlockWriter(ByteOutput& output, const RecordFormat& format, BatchProgress* progress)
        : output_(output), format_(format), progress_(progress) {}

    void Emit(Block& block) {
        WritePreamble();
        output_.Write(block.out);
        summary_.records += block.count;
        summary_.anyError = summary_.anyError || block.error;
        block.Clear();
        if (progress_) progress_->Update(summary_.records);
    }

    BatchSummary Finish() {
        WritePreamble();
        return summary_;
    }

  private:
    void WritePreamble() {
        if (preamble_) return;
        output_.Write(format_.Preamble());
        preamble_ = true;
    }

    ByteOutput& output_;
    const RecordFormat& format_;
    BatchProgress* progress_;
    BatchSummary summary_;
    bool preamble_ = false;
};

BatchSummary RunInline(int input, RecordFormat& format, ByteOutput& output,
                       BatchProgress* progress) {
    Block block;
    RecordScratch scratch;
    std::vector<std::string_view> views;
    BlockWriter writer(output, format, progress);
    auto write = [&](Block* full) {
        Process(format, *full, scratch, views);
        writer.Emit(*full);
        return full;
    };
    ReadBlocks(input, format, &block, write);
    return writer.Finish();
}

class Pipeline {
  public:
    Pipeline(RecordFormat& format, unsigned jobs) : format_(format), jobs_(jobs) {
        if (pipe2(wake_, O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot start the threads");
        }
        // Enough blocks to keep every worker busy while one is read and one written.
        blocks_.resize(2 * static_cast<std::size_t>(jobs) + 2);
        for (auto& b : blocks_) {
            b = std::make_unique<Block>();
            free_.push_back(b.get());
        }
    }

    ~Pipeline() {
        close(wake_[0]);
        close(wake_[1]);
    }
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    BatchSummary Run(int input, ByteOutput& output, BatchProgress* progress) {
        std::thread reader([&] { Read(input); });
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < jobs_; ++i) workers.emplace_back([this] { Work(); });
        BatchSummary summary;
        try {
            summary = Write(output, progress);
        } catch (...) {
            Fail(std::current_exception());
        }
        reader.join();
        {
            std::lock_guard lock(mutex_);
            stopWorkers_ = true;
        }
        changed_.notify_all();
        for (auto& w : workers) w.join();
        if (failure_) std::rethrow_exception(failure_);
        return summary;
    }

  private:
    void Read(int input) {
        try {
            Block* first = TakeFree();
            if (!first) return;
            ReadBlocks(
                input, format_, first, [this](Block* full) { return Submit(full); }, wake_[0]);
            std::lock_guard lock(mutex_);
            readerDone_ = true;
        } catch (...) {
            Fail(std::current_exception());
        }
        changed_.notify_all();
    }

    Block* TakeFree() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return failed_ || !free_.empty(); });
        if (failed_) return nullptr;
        Block* block = free_.back();
        free_.pop_back();
        return block;
    }

    Block* Submit(Block* full) {
        {
            std::lock_guard lock(mutex_);
            full->sequence = submitted_++;
            work_.push(full);
        }
        changed_.notify_all();
        Block* next = TakeFree();
        if (!next) throw Stop();
        return next;
    }

    void Work() {
        RecordScratch scratch;
        std::vector<std::string_view> views;
        for (;;) {
            Block* block = nullptr;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return stopWorkers_ || failed_ || !work_.empty(); });
                if (work_.empty() || failed_) return;
                block = work_.front();
                work_.pop();
            }
            try {
                Process(format_, *block, scratch, views);
            } catch (...) {
                Fail(std::current_exception());
                return;
            }
            {
                std::lock_guard lock(mutex_);
                done_[block->sequence] = block;
            }
            changed_.notify_all();
        }
    }

    // What was written; nothing more once another thread has failed.
    BatchSummary Write(ByteOutput& output, BatchProgress* progress) {
        BlockWriter writer(output, format_, progress);
        for (std::uint64_t next = 0;; ++next) {
            Block* block = nullptr;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] {
                    return failed_ || done_.count(next) || (readerDone_ && next == submitted_);
                });
                if (failed_) return {};
                if (!done_.count(next)) break;
                block = done_[next];
                done_.erase(next);
            }
            writer.Emit(*block);
            {
                std::lock_guard lock(mutex_);
                free_.push_back(block);
            }
            changed_.notify_all();
        }
        return writer.Finish();
    }

    // Thrown through the reader when another thread failed.
    struct Stop {};

    void Fail(std::exception_ptr failure) {
        {
            std::lock_guard lock(mutex_);
            if (!failed_) failure_ = failure;
            failed_ = true;
        }
        changed_.notify_all();
        // The reader may wait on an input that stalls: wake it.
        [[maybe_unused]] const ssize_t woken = write(wake_[1], "", 1);
    }

    RecordFormat& format_;
    unsigned jobs_;
    std::vector<std::unique_ptr<Block>> blocks_;
    int wake_[2] = {-1, -1};

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Block*> free_;
    std::queue<Block*> work_;
    std::map<std::uint64_t, Block*> done_;
    std::uint64_t submitted_ = 0;
    bool readerDone_ = false;
    bool stopWorkers_ = false;
    bool failed_ = false;
    std::exception_ptr failure_;
};

}  // namespace

BatchSummary RunBatch(int input, ByteOutput& output, const BatchOptions& options) {
    const auto format = MakeRecordFormat(options);
    if (options.jobs <= 1) return RunInline(input, *format, output, options.progress);
    Pipeline pipeline(*format, options.jobs);
    return pipeline.Run(input, output, options.progress);
}
