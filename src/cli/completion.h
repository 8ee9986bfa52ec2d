#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

// A completion script for bash, zsh or fish, made from the commands and
// options of the app, so it offers what --help lists; nothing for another
// shell.
std::optional<std::string> CompletionScript(const CLI::App& app, std::string_view shell);
