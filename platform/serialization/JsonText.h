#pragma once

#include <string>
#include <string_view>

// Number and text forms shared by the JSON views of streams.
namespace Platform::Nrbf {

// The platform's round-trip text of a float: the 7-digit general form when it
// reads back as the same value, else 9 digits ("1.5", "77.1604156",
// "3.40282347E+38"); "NaN", "Infinity", "-Infinity".
[[nodiscard]] std::string roundTripText(float value);

// The same for a double, with 15 and 17 digits.
[[nodiscard]] std::string roundTripText(double value);

// The shortest text that reads back as the same value, in the general
// layout of 7 (float) or 15 (double) digits: "0.1", "3.4028235E+38",
// "1E-45"; negative zero is "-0.0".
[[nodiscard]] std::string shortestText(float value);
[[nodiscard]] std::string shortestText(double value);

// Appends one code point as JSON: printable ASCII as itself (quotes and
// backslashes escaped), everything else as \uXXXX UTF-16 units.
void appendJsonCodePoint(std::string& out, char32_t code);

// Appends well-formed UTF-8 `text` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace Platform::Nrbf
