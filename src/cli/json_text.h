#pragma once

#include <string>
#include <string_view>

// A JSON string: escaped as nlohmann writes it, with every byte that is not
// valid UTF-8 replaced by U+FFFD, so the output is always valid JSON.
void AppendJsonString(std::string& out, std::string_view text);

// The shortest text that reads back as the same double (std::to_chars), or
// null for infinity and NaN, which JSON cannot write.
void AppendJsonNumber(std::string& out, double value);
