#pragma once

#include <string>
#include <vector>

// The chart renderer, looked for beside this program, then where an install
// puts it (../libexec/lumivex/); empty when it is in neither place.
std::string FindPlotProgram();

// Runs program with the arguments (no shell between) and waits for it.
// Answers an empty text, or why the image was not made.
std::string RunPlotProgram(const std::string& program, const std::vector<std::string>& args);
