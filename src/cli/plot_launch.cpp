#include "cli/plot_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace {

constexpr const char* kPlotName = "lumivex-plot";

}  // namespace

std::string FindPlotProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path here = self.parent_path();
    for (const std::filesystem::path& candidate :
         {here / kPlotName, here.parent_path() / "libexec" / "lumivex" / kPlotName}) {
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

std::string RunPlotProgram(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) return program + ": " + std::strerror(spawned);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return program + ": " + std::strerror(errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    // It has said why on standard error.
    if (WIFEXITED(status)) return "the chart was not drawn";
    return "the chart renderer ended by signal " + std::to_string(WTERMSIG(status));
}

std::string ImageSuffix(const std::string& path) {
    const auto dot = path.rfind('.');
    std::string suffix = dot == std::string::npos ? "" : path.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == "png" || suffix == "svg" ? "" : "name the chart file .png or .svg";
}

std::string DrawPlot(const std::vector<std::string>& args) {
    const std::string program = FindPlotProgram();
    if (program.empty()) return "lumivex-plot, which draws charts, is not installed";
    return RunPlotProgram(program, args);
}
