#pragma once

#include <string>
#include <string_view>

// The name every message box carries as its caption: the file name of the
// executable's path (after the last "\", "/" or ":") without its extension
// (the text from the file name's last ".").
std::string ApplicationName(std::string_view executablePath);
