#pragma once

#include <string>
#include <string_view>

// The text the window writes into a field after Calculate for the value it
// read from typed: FormatNumber(value). When typed is already such a text
// (plain, at most six significant digits, no exponent, no padding) it is the
// answer: a float keeps six decimal digits (FLT_DIG), so the value rounds
// back to the same digits, and this skips the costly formatting.
std::string WriteBackText(std::string_view typed, float value);

// The same into out, whose storage is reused.
void WriteBackTextInto(std::string_view typed, float value, std::string& out);

// Whether typed is a text that FormatNumber gives back unchanged for its float.
bool IsOwnWriteBack(std::string_view typed);
