#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The bytes an input field holds: the window stops typing there.
inline constexpr std::size_t kFieldBytes = 31;

// Reads one input field's text (UTF-8) as the exchange does: the first 31
// bytes in code page 936, optional blanks and tabs, a decimal number with
// exponent letter e, E, d or D, only blanks and tabs after it. Answers the
// value rounded to single precision (a value too small for it is +0), or
// nothing when the text is not a number.
std::optional<float> ReadNumber(std::string_view text);

// Whether text (UTF-8) fits the 31 bytes that ReadNumber reads, a character
// outside ASCII taking two bytes as in code page 936. A field that refuses
// what does not fit never shows more than is read.
bool FitsField(std::string_view text);
