#include "cli/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace {

// The temporary file's name as the signal handler sees it: a string built
// before the file exists and freed only after it is gone.
std::atomic<const char*> gTemporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

extern "C" void RemoveTemporaryAndDie(int signal) {
    if (const char* path = gTemporary.load()) unlink(path);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

OutputError Failure(const std::string& what) {
    return OutputError(errno, std::generic_category(), what);
}

std::string Directory(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

OutputTarget::OutputTarget(int fd, std::string path, std::string temporary)
    : fd_(fd), path_(std::move(path)), temporary_(std::move(temporary)) {}

std::unique_ptr<OutputTarget> OutputTarget::StandardOutput() {
    return std::unique_ptr<OutputTarget>(new OutputTarget(STDOUT_FILENO, {}, {}));
}

std::unique_ptr<OutputTarget> OutputTarget::File(const std::string& path) {
    const std::string pattern = Directory(path) + "/." + BaseName(path) + ".XXXXXX";
    auto* name = new char[pattern.size() + 1];
    pattern.copy(name, pattern.size());
    name[pattern.size()] = '\0';
    // The handler learns the name together with the file: a signal that
    // comes in between waits until both are there.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    const int fd = mkstemp(name);
    const int error = errno;
    if (fd >= 0) gTemporary.store(name);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (fd < 0) {
        delete[] name;
        throw OutputError(error, std::generic_category(), "cannot create a file beside it");
    }
    // mkstemp makes the file private; the result gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return std::unique_ptr<OutputTarget>(new OutputTarget(fd, path, name));
}

OutputTarget::~OutputTarget() {
    if (temporary_.empty()) return;
    if (!committed_) {
        close(fd_);
        unlink(temporary_.c_str());
    }
    const char* name = gTemporary.exchange(nullptr);
    delete[] name;
}

void OutputTarget::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw Failure("write error");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void OutputTarget::Commit() {
    if (temporary_.empty()) return;
    if (close(fd_) != 0) {
        committed_ = true;  // closed: the destructor only removes it
        unlink(temporary_.c_str());
        throw Failure("write error");
    }
    committed_ = true;
    if (rename(temporary_.c_str(), path_.c_str()) != 0) {
        const auto failure = Failure("cannot rename the finished file to it");
        unlink(temporary_.c_str());
        throw failure;
    }
}

void InstallCleanupOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndDie;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored by whoever started us (nohup, a background job) stays ignored.
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}
