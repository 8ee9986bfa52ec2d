#pragma once

#include <string>
#include <vector>

// The chart renderer, looked for beside this program, then where an install
// puts it (../libexec/lumivex/); empty when it is in neither place.
std::string FindPlotProgram();

// Runs program with the arguments (no shell between) and waits for it.
// Answers an empty text, or why the image was not made.
std::string RunPlotProgram(const std::string& program, const std::vector<std::string>& args);

// Why a chart file's name is refused (it must say which image it is: .png
// or .svg, in any case); empty when it is not.
std::string ImageSuffix(const std::string& path);

// Draws the charts the arguments ask for through the renderer. Answers an
// empty text, or why the image was not made.
std::string DrawPlot(const std::vector<std::string>& args);
