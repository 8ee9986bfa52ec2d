// Whole-process start-up cost: wall time from the spawn of a probe program to
// the first paint and flush of its window, and the peak resident memory of
// that process. Each repetition starts the probe once; run with repetitions
// and random interleaving and read the medians, since one start is noisy.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

// The descriptor on which a probe reports the time of its first paint.
constexpr int kReportFd = 3;
constexpr int kTimeoutMs = 30'000;

struct Start {
    std::string error;  // empty on success
    double secondsToPaint = 0;
    long peakRssKb = 0;
    double cpuSeconds = 0;  // user and system time of the whole process
};

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; }

std::vector<char*> ProbeEnvironment(std::string& fdSetting) {
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string_view(*e).starts_with("LUMIVEX_PROBE_FD=")) continue;
        env.push_back(*e);
    }
    fdSetting = "LUMIVEX_PROBE_FD=" + std::to_string(kReportFd);
    env.push_back(fdSetting.data());
    env.push_back(nullptr);
    return env;
}

// Reads the probe's report, or gives up after the timeout (a probe that never
// paints) or at end of file (a probe that ended without painting).
bool ReadReport(int fd, std::int64_t& paintNs) {
    char* out = reinterpret_cast<char*>(&paintNs);
    std::size_t got = 0;
    while (got < sizeof paintNs) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, kTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, out + got, sizeof paintNs - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

Start StartOnce(const char* program) {
    Start result;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {.error = "cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy only.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kReportFd);
    std::string fdSetting;
    std::vector<char*> env = ProbeEnvironment(fdSetting);
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t pid = 0;
    const std::int64_t startNs = MonotonicNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return {.error = std::string("cannot start ") + program};
    }

    std::int64_t paintNs = 0;
    const bool painted = ReadReport(pipeFds[0], paintNs);
    close(pipeFds[0]);
    if (!painted) kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {.error = std::string(program) + " did not reach its first paint"};
    }
    result.secondsToPaint = static_cast<double>(paintNs - startNs) * 1e-9;
    result.peakRssKb = usage.ru_maxrss;
    result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    return result;
}

void BM_StartToFirstPaint(benchmark::State& state, const char* program) {
    double peakKb = 0;
    double cpu = 0;
    for (auto _ : state) {
        const Start start = StartOnce(program);
        if (!start.error.empty()) {
            state.SkipWithError(start.error.c_str());
            break;
        }
        state.SetIterationTime(start.secondsToPaint);
        peakKb += static_cast<double>(start.peakRssKb);
        cpu += start.cpuSeconds;
    }
    state.counters["peak_rss_kb"] = benchmark::Counter(peakKb, benchmark::Counter::kAvgIterations);
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1e3, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_StartToFirstPaint, calculator, LUMIVEX_STARTUP_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, bare_dialog, BARE_DIALOG_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_StartToFirstPaint, chinese_label, CHINESE_LABEL_PROBE)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Defaults that the command line may override: many single starts,
// interleaved, summed up by their median.
std::vector<char*> WithDefaults(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=15";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, {repetitions, interleave, aggregates});
    args.push_back(nullptr);
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = WithDefaults(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    // The first start of each reads its libraries and fonts from disk.
    for (const char* program : {LUMIVEX_STARTUP_PROBE, BARE_DIALOG_PROBE, CHINESE_LABEL_PROBE}) {
        const Start warmUp = StartOnce(program);
        if (!warmUp.error.empty()) {
            std::fprintf(stderr, "%s\n", warmUp.error.c_str());
            return 1;
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
