#include "cli/batch.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The first line, and the rest.
std::pair<std::string, std::string> SplitHeader(const std::string& text) {
    const auto end = text.find('\n') + 1;
    return {text.substr(0, end), text.substr(end)};
}

// The header of the golden coils and its rows `times` over: the golden
// output is then its own rows as many times over.
std::string Repeated(const std::string& text, int times) {
    const auto [header, rows] = SplitHeader(text);
    std::string out = header;
    for (int i = 0; i < times; ++i) out += rows;
    return out;
}

int ThreadsOfProcess() {
    int count = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return count;
}

// Collects the bytes, and how many threads the process had at each write.
class Collector : public ByteOutput {
  public:
    void Write(std::string_view bytes) override {
        text.append(bytes);
        mostThreads = std::max(mostThreads, ThreadsOfProcess());
        allOnCaller = allOnCaller && std::this_thread::get_id() == caller;
    }
    std::string text;
    int mostThreads = 0;
    bool allOnCaller = true;
    std::thread::id caller = std::this_thread::get_id();
};

Collector RunOn(const std::string& input, unsigned jobs) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    std::fwrite(input.data(), 1, input.size(), file);
    std::fflush(file);
    lseek(fileno(file), 0, SEEK_SET);
    Collector output;
    BatchOptions options;
    options.jobs = jobs;
    RunBatch(fileno(file), output, options);
    std::fclose(file);
    return output;
}

const std::string kGolden = LUMIVEX_GOLDEN_DIR;

TEST(RunBatch, ManyBlocksComeOutInInputOrderWithAnyJobs) {
    // 23 rows 150 times over: four blocks of 1024 records or fewer.
    const std::string input = Repeated(ReadFile(kGolden + "/coils.csv"), 150);
    const std::string expected = Repeated(ReadFile(kGolden + "/coils.csv.expected"), 150);
    for (const unsigned jobs : {1u, 2u, 3u, 8u}) {
        const Collector output = RunOn(input, jobs);
        EXPECT_TRUE(output.text == expected) << jobs << " job(s)";
        EXPECT_GE(output.mostThreads, 2) << jobs << " job(s): a writer thread writes";
    }
}

TEST(RunBatch, OneBlockStartsNoThread) {
    const Collector output = RunOn(ReadFile(kGolden + "/coils.csv"), 8);
    EXPECT_EQ(output.text, ReadFile(kGolden + "/coils.csv.expected"));
    EXPECT_EQ(output.mostThreads, 1);
    EXPECT_TRUE(output.allOnCaller);
}

}  // namespace
