#pragma once

#include <string>

// The C library's own conversions under the "C" locale, whatever locale the
// process is in: the references the program's number texts are held to.
double CReadDouble(const char* text, char** end);
std::string CPrint(const char* format, double value);

// Puts the process in a decimal-comma locale when one is installed, so that
// the texts are checked under one; says on stderr whether it could.
void UseDecimalCommaLocale();
