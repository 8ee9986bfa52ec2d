#include "dialogkit/application_name.h"

std::string ApplicationName(std::string_view executablePath) {
    std::string_view name = executablePath;
    const auto separator = name.find_last_of("\\/:");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    const auto dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}
